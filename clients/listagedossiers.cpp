#include "clients/listagedossiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNomListage = QStringLiteral("~varnotek.tmp");

// Closes a descriptor when it goes out of scope.
class Descripteur {
  public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

struct Entree {
    QByteArray nom;
    bool descendre; // a real folder, not a link to one
};

// The folders lying directly in the open folder `fd`. The entries are read in large blocks
// straight from the system, with their type, so that a folder costs few calls: the walk's
// time is mostly the system's.
std::vector<Entree> sousDossiers(int fd) {
    std::vector<Entree> entrees;
    alignas(dirent64) char bloc[32768];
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
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
            }
            if (type == DT_DIR) {
                entrees.push_back({QByteArray(e->d_name), true});
            } else if (type == DT_LNK) {
                struct stat st {};
                if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode))
                    entrees.push_back({QByteArray(e->d_name), false});
            }
        }
    }
}

// Walks the folder `fd` (owned by this call) whose full path is `chemin`. Its subfolders are
// opened by name from it, without going through their full paths again.
void descend(int fd, const QByteArray& chemin, std::vector<QByteArray>& sortie) {
    const Descripteur ici(fd);
    for (const Entree& e : sousDossiers(ici.get())) {
        QByteArray sous = chemin;
        sous += '/';
        sous += e.nom;
        sortie.push_back(sous);
        if (!e.descendre)
            continue;
        const int enfant =
            ::openat(ici.get(), e.nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (enfant >= 0)
            descend(enfant, sous, sortie);
    }
}

QByteArray sansBarreFinale(QByteArray chemin) {
    while (chemin.size() > 1 && chemin.endsWith('/'))
        chemin.chop(1);
    return chemin;
}

// Writes the whole buffer; false on any failure.
bool ecritTout(int fd, const QByteArray& octets) {
    qsizetype fait = 0;
    while (fait < octets.size()) {
        const ssize_t n =
            ::write(fd, octets.constData() + fait, static_cast<std::size_t>(octets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

std::optional<QByteArray> litTout(int fd) {
    QByteArray octets;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return octets;
        octets.append(tampon, n);
    }
}

// The listing written to the file and read back from the same descriptor, so that nothing can
// take the file's place in between. nullopt when the file cannot be used.
std::optional<QByteArray> parLeFichier(const QString& fichier, const QByteArray& contenu) {
    const QByteArray chemin = QFile::encodeName(fichier);
    if (::unlink(chemin.constData()) != 0 && errno != ENOENT)
        return std::nullopt;
    // A name that exists again (a link planted since the unlink) makes the open fail rather
    // than write through it.
    Descripteur fd(
        ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0 || !ecritTout(fd.get(), contenu) || ::lseek(fd.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    auto relu = litTout(fd.get());
    if (!relu || relu->size() != contenu.size())
        return std::nullopt;
    return relu;
}

QChar plie(QChar c) {
    return c.toCaseFolded();
}

} // namespace

QString ListageDossiers::fichierListage() {
    QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dossier.isEmpty() || !QDir::isAbsolutePath(dossier) || !QFileInfo(dossier).isDir()) {
        dossier = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(dossier);
    }
    return QDir(dossier).filePath(kNomListage);
}

std::vector<QByteArray> ListageDossiers::parcours(const QString& dossier) {
    std::vector<QByteArray> sortie;
    const QByteArray racine = sansBarreFinale(QFile::encodeName(dossier));
    if (racine.isEmpty())
        return sortie;
    // The scanned folder itself may be reached through a link: it is the user's own choice.
    const int fd = ::open(racine.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        descend(fd, racine == "/" ? QByteArray() : racine, sortie);
    return sortie;
}

QByteArray ListageDossiers::ligne(const QByteArray& chemin) {
    QByteArray sortie;
    sortie.reserve(chemin.size() + 2);
    for (const char c : chemin) {
        switch (c) {
        case '\\':
            sortie += "\\\\";
            break;
        case '\r':
            sortie += "\\r";
            break;
        case '\n':
            sortie += "\\n";
            break;
        default:
            sortie += c;
        }
    }
    sortie += "\r\n";
    return sortie;
}

QByteArray ListageDossiers::cheminDeLigne(const QByteArray& ligne) {
    QByteArray chemin;
    chemin.reserve(ligne.size());
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c != '\\' || i + 1 >= ligne.size()) {
            chemin += c;
            continue;
        }
        const char suivant = ligne[++i];
        chemin += suivant == 'r' ? '\r' : suivant == 'n' ? '\n' : suivant;
    }
    return chemin;
}

bool ListageDossiers::avant(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a[i];
        const QChar y = b[i];
        if (x == y)
            continue;
        if (x == QLatin1Char('/'))
            return true;
        if (y == QLatin1Char('/'))
            return false;
        const QChar px = plie(x);
        const QChar py = plie(y);
        if (px != py)
            return px < py;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Names that differ only by case, which this file system tells apart: a fixed order.
    return a < b;
}

QStringList ListageDossiers::AffDir(const QString& dossierAScanner, const QString& cheminClient,
                                    const QString& fichier) {
    const std::vector<QByteArray> trouves = parcours(dossierAScanner);
    QByteArray contenu;
    for (const QByteArray& chemin : trouves)
        contenu += ligne(chemin);

    std::vector<QByteArray> chemins;
    if (const auto relu = parLeFichier(fichier, contenu)) {
        chemins.reserve(trouves.size());
        for (QByteArray l : relu->split('\n')) {
            if (l.endsWith('\r'))
                l.chop(1);
            if (!l.isEmpty())
                chemins.push_back(cheminDeLigne(l));
        }
    } else {
        chemins = trouves;
    }

    QStringList list1;
    list1.reserve(static_cast<qsizetype>(chemins.size()));
    for (const QByteArray& chemin : chemins) {
        const QString complet = QFile::decodeName(chemin);
        if (complet.startsWith(cheminClient) && complet.size() > cheminClient.size())
            list1 << complet.mid(cheminClient.size());
    }
    std::sort(list1.begin(), list1.end(), avant);
    return list1;
}
