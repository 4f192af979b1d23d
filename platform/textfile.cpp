#include "platform/textfile.h"

#include "platform/cheminoctets.h"
#include "platform/descripteur.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <dirent.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString decodeLine(const QByteArray& line) {
    // The file's byte-order mark is dropped once, before the lines; one at the start of a later
    // line is text and is kept.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    return CheminOctets::decodeWindows1252(line);
}

// Opened without waiting: a named pipe without a writer (or a reader) would otherwise block the
// open itself. The caller then looks at what it opened.
int openNoWait(const QString& path, int flags, mode_t mode = 0) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const QByteArray native = CheminOctets::octets(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd, struct stat& info) {
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString TextFile::decode(const QByteArray& bytes) {
    QByteArray content = bytes;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    QString out;
    out.reserve(content.size());
    qsizetype start = 0;
    while (start <= content.size()) {
        qsizetype end = content.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = content.size();
        out += decodeLine(content.mid(start, end - start));
        if (last)
            break;
        out += QLatin1Char('\n');
        start = end + 1;
    }
    return out;
}

std::optional<QByteArray> TextFile::readBytes(const QString& path, qint64 maxBytes) {
    const Descripteur fd(openNoWait(path, O_RDONLY));
    struct stat info {};
    if (!fd.valid() || !isRegular(fd.get(), info) || info.st_size > maxBytes)
        return std::nullopt;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(info.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        // A file that grows while it is read is held to the same bound.
        if (out.size() + n > maxBytes)
            return std::nullopt;
        out.append(block, n);
    }
    return out;
}

std::optional<QString> TextFile::read(const QString& path, qint64 maxBytes) {
    const auto bytes = readBytes(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

bool TextFile::isReadableFile(const QString& path) {
    const Descripteur fd(openNoWait(path, O_RDONLY));
    struct stat info {};
    return fd.valid() && isRegular(fd.get(), info);
}

bool TextFile::exists(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(CheminOctets::octets(path).constData(), &info) == 0;
}

bool TextFile::nameTaken(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::lstat(CheminOctets::octets(path).constData(), &info) == 0;
}

std::optional<QStringList> TextFile::readLines(const QString& path, qint64 maxBytes) {
    const auto text = read(path, maxBytes);
    if (!text)
        return std::nullopt;
    QStringList lines = text->split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

std::optional<QStringList> TextFile::readLinesAnyEnd(const QString& path, qint64 maxBytes) {
    const auto bytes = readBytes(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    QByteArrayView content(*bytes);
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << decodeLine(content.sliced(start, i - start).toByteArray());
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < content.size())
        lines << decodeLine(content.sliced(start).toByteArray());
    return lines;
}

QByteArray TextFile::encodeLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

namespace {

// The temporary files of the saves lie beside the file they make, hidden, named after it and
// marked: ".<name>.enreg-" and six letters or digits. A save that was stopped before its
// rename leaves one; the next save of that file knows it by its name and removes it.
constexpr QByteArrayView kMarque(".enreg-");
constexpr qsizetype kAleatoire = 6;
constexpr QByteArrayView kSignes("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// Where a file lies: its folder and its name, in the file system's bytes.
struct Emplacement {
    QByteArray dossier;
    QByteArray nom;

    explicit Emplacement(const QByteArray& chemin) {
        const qsizetype slash = chemin.lastIndexOf('/');
        dossier = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : chemin.left(slash);
        nom = chemin.mid(slash + 1);
    }

    // What every temporary name of this file begins with. A name too long to take it is a file
    // that cannot be saved (its temporary file cannot be made).
    QByteArray prefixe() const { return '.' + nom + kMarque.toByteArray(); }
};

bool estTemporaire(QByteArrayView nom, const QByteArray& prefixe) {
    if (nom.size() != prefixe.size() + kAleatoire || !nom.startsWith(prefixe))
        return false;
    for (const char c : nom.last(kAleatoire)) {
        if (!kSignes.contains(c))
            return false;
    }
    return true;
}

// Removes the temporary files that stopped saves of this file left. One that a save is still
// writing is locked by it and kept; nothing but a regular file so named is ever removed.
void retireRestes(const Emplacement& lieu) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dossier(::opendir(lieu.dossier.constData()),
                                                      ::closedir);
    if (!dossier)
        return;
    const QByteArray prefixe = lieu.prefixe();
    while (const dirent* entree = ::readdir(dossier.get())) {
        if (!estTemporaire(QByteArrayView(entree->d_name), prefixe))
            continue;
        const Descripteur fd(::openat(::dirfd(dossier.get()), entree->d_name,
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (fd.valid() && isRegular(fd.get(), info) && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dossier.get()), entree->d_name, 0);
    }
}

// A new temporary file of this file's saves, locked while this save lives; `chemin` gets its
// path. The name is new: nothing lying there, a link least of all, is ever opened.
Descripteur creeTemporaire(const Emplacement& lieu, QByteArray& chemin) {
    QRandomGenerator& hasard = *QRandomGenerator::global();
    for (int essai = 0; essai < 100; ++essai) {
        chemin = lieu.dossier + '/' + lieu.prefixe();
        for (qsizetype i = 0; i < kAleatoire; ++i)
            chemin += kSignes[hasard.bounded(static_cast<int>(kSignes.size()))];
        Descripteur fd(::open(chemin.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                              0666));
        if (fd.valid()) {
            // Never waited on: a file system without locks only loses that protection.
            ::flock(fd.get(), LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    return Descripteur();
}

// A rename or a new link is on the disk only once its folder is: a power cut would otherwise
// undo it. The file's bytes are in place already, so a folder that cannot be flushed (some file
// systems refuse) is only noted.
void synchroniseDossier(const QByteArray& dossier) {
    const Descripteur fd(::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0)
        qWarning("A folder could not be flushed to disk after a save");
}

// The new content under a temporary name beside the file, whole and flushed to disk; false, with
// the temporary file removed, when it is not.
bool ecritTemporaire(const Emplacement& lieu, const QByteArray& octets, QByteArray& chemin,
                     Descripteur& fd, const struct stat* ancien) {
    retireRestes(lieu);
    fd = creeTemporaire(lieu, chemin);
    if (!fd.valid())
        return false;
    // A replaced file keeps its permissions.
    if ((ancien == nullptr || ::fchmod(fd.get(), ancien->st_mode & 07777) == 0) &&
        writeAll(fd.get(), octets) && ::fsync(fd.get()) == 0)
        return true;
    ::unlink(chemin.constData());
    return false;
}

// The last resort of a file system that takes neither a link nor a rename that replaces
// nothing: the file made at its name, never through a link, and written at once.
TextFile::Creation creeDirectement(const QByteArray& cible, const QByteArray& octets) {
    const Descripteur fd(::open(
        cible.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid())
        return errno == EEXIST ? TextFile::Creation::Existante : TextFile::Creation::Echec;
    if (writeAll(fd.get(), octets) && ::fsync(fd.get()) == 0)
        return TextFile::Creation::Faite;
    ::unlink(cible.constData());
    return TextFile::Creation::Echec;
}

} // namespace

bool TextFile::replaceAtomically(const QString& path, const QByteArray& bytes) {
    QByteArray cible = CheminOctets::octets(path);
    if (cible.isEmpty())
        return false;
    // A file reached through a link is replaced where it lies, as editors do; nothing is made
    // through a link that leads nowhere.
    struct stat info {};
    if (::lstat(cible.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const std::unique_ptr<char, void (*)(void*)> reel(::realpath(cible.constData(), nullptr),
                                                          ::free);
        if (!reel)
            return false;
        cible = reel.get();
    }
    // A pipe, a device or a folder at the path is not replaced by a file.
    const bool existe = ::stat(cible.constData(), &info) == 0;
    if (existe && !S_ISREG(info.st_mode))
        return false;

    const Emplacement lieu(cible);
    QByteArray temporaire;
    Descripteur fd;
    if (!ecritTemporaire(lieu, bytes, temporaire, fd, existe ? &info : nullptr))
        return false;
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
        ::unlink(temporaire.constData());
        return false;
    }
    synchroniseDossier(lieu.dossier);
    return true;
}

bool TextFile::writeLines(const QString& path, const QStringList& lines) {
    return replaceAtomically(path, encodeLines(lines));
}

TextFile::Creation TextFile::createWhole(const QString& path, const QByteArray& bytes) {
    const QByteArray cible = CheminOctets::octets(path);
    if (cible.isEmpty())
        return Creation::Echec;
    const Emplacement lieu(cible);
    QByteArray temporaire;
    Descripteur fd;
    if (!ecritTemporaire(lieu, bytes, temporaire, fd, nullptr))
        return Creation::Echec;
    // A link never replaces what lies at the name, a link that leads nowhere included. A file
    // system without links takes a rename that replaces nothing instead.
    int fait = ::link(temporaire.constData(), cible.constData());
    if (fait != 0 && errno != EEXIST)
        fait = ::renameat2(AT_FDCWD, temporaire.constData(), AT_FDCWD, cible.constData(),
                           RENAME_NOREPLACE);
    const int erreur = errno;
    ::unlink(temporaire.constData());
    if (fait != 0 && erreur != EEXIST)
        return creeDirectement(cible, bytes);
    if (fait != 0)
        return Creation::Existante;
    synchroniseDossier(lieu.dossier);
    return Creation::Faite;
}

bool TextFile::createEmpty(const QString& path) {
    return Descripteur(openNoWait(path, O_WRONLY | O_CREAT | O_EXCL, 0666)).valid();
}

bool TextFile::appendLines(const QString& path, const QStringList& lines,
                           const QStringList& header) {
    // A link at the file's name is never followed: the lines would land wherever it leads.
    Descripteur fd(openNoWait(path, O_WRONLY | O_APPEND | O_NOFOLLOW));
    if (!fd.valid() && errno == ENOENT) {
        switch (createWhole(path, encodeLines(header + lines))) {
        case Creation::Faite:
            return true;
        case Creation::Echec:
            return false;
        case Creation::Existante: // made meanwhile: appended to as any other
            fd = Descripteur(openNoWait(path, O_WRONLY | O_APPEND | O_NOFOLLOW));
            break;
        }
    }
    struct stat info {};
    if (!fd.valid() || !isRegular(fd.get(), info))
        return false;
    // An empty file (left by a program stopped as it made it) gets its header first.
    if (writeAll(fd.get(), encodeLines(info.st_size == 0 ? header + lines : lines)))
        return true;
    // Half a record would glue the next one onto it: the file goes back to what it held.
    if (::ftruncate(fd.get(), info.st_size) != 0)
        qWarning("A file could not be cut back after a failed append");
    return false;
}
