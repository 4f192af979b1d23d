#include "platform/parcoursdossiers.h"

#include "platform/cheminoctets.h"
#include "platform/descripteur.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Entree = ParcoursDossiers::Entree;
using Genre = ParcoursDossiers::Genre;

// The entries of the open folder `fd`. They are read in large blocks straight from the system,
// with their type, so that a folder of 100,000 entries costs a few calls: the time is mostly
// the system's.
std::vector<Entree> lit(int fd) {
    std::vector<Entree> entrees;
    alignas(dirent64) char bloc[65536];
    for (;;) {
        const ssize_t lus = ::getdents64(fd, bloc, sizeof bloc);
        if (lus <= 0)
            return entrees;
        for (ssize_t position = 0; position < lus;) {
            const auto* e = reinterpret_cast<const dirent64*>(bloc + position);
            position += e->d_reclen;
            // Hidden names, "." and ".." among them.
            if (e->d_name[0] == '.')
                continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN) {
                struct stat st {};
                if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(st.st_mode)   ? DT_DIR
                       : S_ISLNK(st.st_mode) ? DT_LNK
                       : S_ISREG(st.st_mode) ? DT_REG
                                             : DT_FIFO;
            }
            if (type == DT_DIR) {
                entrees.push_back({QByteArray(e->d_name), Genre::Dossier});
            } else if (type == DT_REG) {
                entrees.push_back({QByteArray(e->d_name), Genre::Fichier});
            } else if (type == DT_LNK) {
                struct stat st {};
                if (::fstatat(fd, e->d_name, &st, 0) != 0)
                    continue;
                if (S_ISDIR(st.st_mode))
                    entrees.push_back({QByteArray(e->d_name), Genre::LienDossier});
                else if (S_ISREG(st.st_mode))
                    entrees.push_back({QByteArray(e->d_name), Genre::Fichier});
            }
        }
    }
}

int ouvreDossier(const QByteArray& chemin) {
    if (chemin.isEmpty())
        return -1;
    // The folder named may itself be reached through a link: it is the user's own choice.
    return ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Walks the folder `fd` (owned by this call) whose full path is `chemin`. Its subfolders are
// opened by name from it, without going through their full paths again.
void descend(int fd, const QByteArray& chemin, std::vector<QByteArray>& sortie) {
    const Descripteur ici(fd);
    for (const Entree& e : lit(ici.get())) {
        if (e.genre == Genre::Fichier)
            continue;
        QByteArray sous = chemin;
        sous += '/';
        sous += e.nom;
        sortie.push_back(sous);
        if (e.genre != Genre::Dossier)
            continue;
        const int enfant =
            ::openat(ici.get(), e.nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (enfant >= 0)
            descend(enfant, sous, sortie);
    }
}

} // namespace

std::optional<std::vector<Entree>> ParcoursDossiers::entrees(const QByteArray& dossier) {
    const Descripteur fd(ouvreDossier(dossier));
    if (!fd.valid())
        return std::nullopt;
    return lit(fd.get());
}

std::optional<std::vector<Entree>> ParcoursDossiers::entrees(const QString& dossier) {
    return entrees(CheminOctets::octets(dossier));
}

std::optional<QStringList> ParcoursDossiers::nomsDesDossiers(const QString& dossier) {
    const auto lus = entrees(dossier);
    if (!lus)
        return std::nullopt;
    QStringList noms;
    for (const Entree& e : *lus) {
        if (e.genre != Genre::Fichier)
            noms << CheminOctets::texte(e.nom);
    }
    return noms;
}

bool ParcoursDossiers::lisible(const QByteArray& dossier) {
    return Descripteur(ouvreDossier(dossier)).valid();
}

bool ParcoursDossiers::creeDossier(const QString& dossier) {
    return ::mkdir(CheminOctets::octets(dossier).constData(), 0777) == 0;
}

std::vector<QByteArray> ParcoursDossiers::sousDossiers(const QByteArray& dossier) {
    std::vector<QByteArray> sortie;
    QByteArray racine = dossier;
    while (racine.size() > 1 && racine.endsWith('/'))
        racine.chop(1);
    const int fd = ouvreDossier(racine);
    if (fd >= 0)
        descend(fd, racine == "/" ? QByteArray() : racine, sortie);
    return sortie;
}
