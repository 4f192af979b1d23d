#include "platform/parcoursdossiers.h"

#include "platform/descripteur.h"
#include "platform/textfile.h"

#include <QFile>
#include <QStringDecoder>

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

// A byte that is not part of UTF-8, as chemin() carries it in text.
constexpr char16_t kOctetPorte = 0xDC00;

bool estOctetPorte(const QString& texte, qsizetype i) {
    const char16_t c = texte[i].unicode();
    return c >= kOctetPorte + 0x80 && c <= kOctetPorte + 0xFF &&
           (i == 0 || !texte[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at `s` (`reste` bytes left), 0 when there is
// none: overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
int longueurUtf8(const unsigned char* s, qsizetype reste) {
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    int longueur = 0;
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        longueur = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        longueur = 3;
        bas = c == 0xE0 ? 0xA0 : 0x80;
        haut = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        longueur = 4;
        bas = c == 0xF0 ? 0x90 : 0x80;
        haut = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (reste < longueur || s[1] < bas || s[1] > haut)
        return 0;
    for (int i = 2; i < longueur; ++i) {
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    }
    return longueur;
}

} // namespace

std::optional<std::vector<Entree>> ParcoursDossiers::entrees(const QByteArray& dossier) {
    const Descripteur fd(ouvreDossier(dossier));
    if (!fd.valid())
        return std::nullopt;
    return lit(fd.get());
}

std::optional<std::vector<Entree>> ParcoursDossiers::entrees(const QString& dossier) {
    return entrees(octets(dossier));
}

std::optional<QStringList> ParcoursDossiers::nomsDesDossiers(const QString& dossier) {
    const auto lus = entrees(dossier);
    if (!lus)
        return std::nullopt;
    QStringList noms;
    for (const Entree& e : *lus) {
        if (e.genre != Genre::Fichier)
            noms << texte(e.nom);
    }
    return noms;
}

bool ParcoursDossiers::lisible(const QByteArray& dossier) {
    return Descripteur(ouvreDossier(dossier)).valid();
}

bool ParcoursDossiers::creeDossier(const QString& dossier) {
    return ::mkdir(octets(dossier).constData(), 0777) == 0;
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

QString ParcoursDossiers::texte(const QByteArray& nom) {
    // Most names are plain ASCII: read without a decoder.
    if (std::all_of(nom.begin(), nom.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(nom);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(nom);
    if (!utf8.hasError())
        return texte;
    return TextFile::decodeWindows1252(nom);
}

QString ParcoursDossiers::texteDuChemin(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    qsizetype debut = 0;
    for (;;) {
        const qsizetype barre = octets.indexOf('/', debut);
        texte += ParcoursDossiers::texte(octets.mid(debut, barre < 0 ? -1 : barre - debut));
        if (barre < 0)
            return texte;
        texte += QLatin1Char('/');
        debut = barre + 1;
    }
}

QString ParcoursDossiers::chemin(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    const auto* debut = reinterpret_cast<const unsigned char*>(octets.constData());
    const qsizetype taille = octets.size();
    qsizetype sain = 0; // start of the run of UTF-8 not yet added
    for (qsizetype i = 0; i < taille;) {
        if (const int n = longueurUtf8(debut + i, taille - i); n > 0) {
            i += n;
            continue;
        }
        texte += QString::fromUtf8(octets.constData() + sain, i - sain);
        texte += QChar(static_cast<char16_t>(kOctetPorte + debut[i]));
        sain = ++i;
    }
    texte += QString::fromUtf8(octets.constData() + sain, taille - sain);
    return texte;
}

bool ParcoursDossiers::porteOctets(const QString& chemin) {
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        if (estOctetPorte(chemin, i))
            return true;
    }
    return false;
}

QByteArray ParcoursDossiers::octets(const QString& chemin) {
    if (!porteOctets(chemin))
        return QFile::encodeName(chemin);
    QByteArray sortie;
    qsizetype texte = 0; // start of the run of text not yet added
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        if (!estOctetPorte(chemin, i))
            continue;
        sortie += QStringView(chemin).mid(texte, i - texte).toUtf8();
        sortie += static_cast<char>(chemin[i].unicode() - kOctetPorte);
        texte = i + 1;
    }
    sortie += QStringView(chemin).mid(texte).toUtf8();
    return sortie;
}
