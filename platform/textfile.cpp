#include "platform/textfile.h"

#include "platform/descripteur.h"
#include "platform/parcoursdossiers.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five undefined codes map to
// themselves as C1 controls, as Windows does.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeLine(const QByteArray& line) {
    // The file's byte-order mark is dropped once, before the lines; one at the start of a later
    // line is text and is kept.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    return TextFile::decodeWindows1252(line);
}

// Opened without waiting: a named pipe without a writer (or a reader) would otherwise block the
// open itself. The caller then looks at what it opened.
int openNoWait(const QString& path, int flags, mode_t mode = 0) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const QByteArray native = ParcoursDossiers::octets(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The file opened for appending, made when missing; `created` tells whether this call made it.
int openForAppend(const QString& path, bool& created) {
    created = false;
    const int fd = openNoWait(path, O_WRONLY | O_APPEND);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const int fresh = openNoWait(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
    created = fresh >= 0;
    return fresh;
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

QString TextFile::decodeWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            out.append(QChar(kWindows1252High[b - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(b)));
    }
    return out;
}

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

// The atomic replacement for a path that carries bytes that are not UTF-8, which QSaveFile
// would write under another name: a private file beside it, written whole and synced, then
// renamed over it, keeping the old file's permissions.
bool replaceByBytes(const QByteArray& path, const QByteArray& bytes) {
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray temporary = (slash < 0 ? QByteArray(".") : path.left(slash)) + "/.enreg-XXXXXX";
    const Descripteur fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid())
        return false;
    struct stat old {};
    const bool written =
        (::stat(path.constData(), &old) != 0 || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
        writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 &&
        ::rename(temporary.constData(), path.constData()) == 0;
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

} // namespace

bool TextFile::replaceAtomically(const QString& path, const QByteArray& bytes) {
    if (ParcoursDossiers::porteOctets(path)) {
        struct stat target {};
        if (::stat(ParcoursDossiers::octets(path).constData(), &target) == 0 &&
            !S_ISREG(target.st_mode))
            return false;
        return replaceByBytes(ParcoursDossiers::octets(path), bytes);
    }
    // A pipe, a device or a folder at the path is not replaced by a file (through a link too).
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The commit renames the temporary file even when its last buffered bytes could not be
    // written (a full disk, the file-size limit): every write and the flush are checked here,
    // before anything is renamed.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TextFile::writeLines(const QString& path, const QStringList& lines) {
    return replaceAtomically(path, encodeLines(lines));
}

bool TextFile::appendLines(const QString& path, const QStringList& lines) {
    bool created = false;
    const Descripteur fd(openForAppend(path, created));
    struct stat info {};
    if (!fd.valid() || !isRegular(fd.get(), info))
        return false;
    if (writeAll(fd.get(), encodeLines(lines)))
        return true;
    // Half a record would glue the next one onto it: the file goes back to what it held.
    if (created)
        ::unlink(ParcoursDossiers::octets(path).constData());
    else if (::ftruncate(fd.get(), info.st_size) != 0)
        qWarning("A file could not be cut back after a failed append");
    return false;
}
