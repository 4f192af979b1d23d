#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The system's text files (settings, cards, time log, listing, shortcut) are written in UTF-8
// with CR LF line ends. Files written on another machine may be in Windows-1252 and may use
// bare LF: readers take both, line by line.
//
// Only regular files are read or written: a folder, a named pipe or a device given where a file
// is expected counts as a file that cannot be read (or written), and opening it never waits.
class TextFile {
  public:
    // The most any of the system's text files is read to; a larger file cannot be read.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    // The file's bytes; nullopt when it cannot be opened for reading, is not a regular file or
    // holds more than maxBytes.
    static std::optional<QByteArray> readBytes(const QString& path, qint64 maxBytes = kMaxBytes);
    // Whole file decoded; nullopt as for readBytes.
    static std::optional<QString> read(const QString& path, qint64 maxBytes = kMaxBytes);
    // The file's lines without their line ends (CR LF or LF); a final line end adds no empty line.
    static std::optional<QStringList> readLines(const QString& path, qint64 maxBytes = kMaxBytes);
    // The same, a CR alone ending a line too, as the Windows program's line reader took it:
    // files saved by programs that end lines so (old Mac ones) read line by line.
    static std::optional<QStringList> readLinesAnyEnd(const QString& path,
                                                      qint64 maxBytes = kMaxBytes);
    // True when the path names a regular file that can be opened for reading.
    static bool isReadableFile(const QString& path);
    // True when something lies at the path, reached through a link when it is one (a link that
    // leads nowhere is nothing). The path is taken by its bytes (see CheminOctets::chemin).
    static bool exists(const QString& path);
    // True when the name is taken, by a link that leads nowhere too.
    static bool nameTaken(const QString& path);

    // Decodes each line as UTF-8, or as Windows-1252 when the line is not valid UTF-8.
    static QString decode(const QByteArray& bytes);
    // UTF-8, every line followed by CR LF.
    static QByteArray encodeLines(const QStringList& lines);

    // Replaces the whole file: written to a temporary file beside it and flushed to disk, then
    // renamed over it, and the folder flushed, so that neither a crash, a full disk nor a power
    // cut leaves half a file. The temporary files that stopped saves of this file left are
    // removed first. A file reached through a link is replaced where it lies. False, with the
    // file as it was, when any byte of the new content could not be written, or when the path
    // names something other than a regular file or a link that leads nowhere.
    static bool replaceAtomically(const QString& path, const QByteArray& bytes);
    static bool writeLines(const QString& path, const QStringList& lines);

    enum class Creation { Faite, Existante, Echec };
    // Makes a new file holding the bytes: it appears whole or not at all (written and flushed
    // under a temporary name, then linked to its name). Whatever lies at the name already,
    // a link that leads nowhere included, is left as it is: Existante.
    static Creation createWhole(const QString& path, const QByteArray& bytes);
    // Makes a new empty file, only when nothing lies at the name, a link included: nothing is
    // ever written through a name that already exists. False when the file was not made.
    static bool createEmpty(const QString& path);

    // Appends the lines (CR LF ends) to the end of the file. A missing file is made with the
    // header lines first, whole or not at all, as createWhole does; an empty one gets them too.
    // A link at the name is never followed: false. All or nothing: when the lines cannot all
    // be written, the file is cut back to what it held, and the result is false.
    static bool appendLines(const QString& path, const QStringList& lines,
                            const QStringList& header = {});
};
