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
    // True when the path names a regular file that can be opened for reading.
    static bool isReadableFile(const QString& path);

    // Decodes each line as UTF-8, or as Windows-1252 when the line is not valid UTF-8.
    static QString decode(const QByteArray& bytes);
    static QString decodeWindows1252(const QByteArray& bytes);
    // UTF-8, every line followed by CR LF.
    static QByteArray encodeLines(const QStringList& lines);

    // Replaces the whole file: written to a temporary file beside it, then renamed over it, so a
    // crash or a full disk never leaves half a file. False, with the file as it was, when any
    // byte of the new content could not be written, or when the path names something other
    // than a regular file.
    static bool replaceAtomically(const QString& path, const QByteArray& bytes);
    static bool writeLines(const QString& path, const QStringList& lines);
    // Appends the lines (CR LF ends) to the end of the file, creating it when missing. All or
    // nothing: when they cannot all be written, the file is cut back to what it held (or
    // removed when this call made it), and the result is false.
    static bool appendLines(const QString& path, const QStringList& lines);
};
