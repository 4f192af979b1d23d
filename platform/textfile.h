#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The system's text files (settings, cards, time log, listing, shortcut) are written in UTF-8
// with CR LF line ends. Files brought over from the Windows program may be in Windows-1252 and
// may use bare LF: readers take both, line by line.
class TextFile {
  public:
    // Whole file decoded; nullopt when it cannot be opened for reading.
    static std::optional<QString> read(const QString& path);
    // The file's lines without their line ends (CR LF or LF); a final line end adds no empty line.
    static std::optional<QStringList> readLines(const QString& path);

    // Decodes each line as UTF-8, or as Windows-1252 when the line is not valid UTF-8.
    static QString decode(const QByteArray& bytes);
    static QString decodeWindows1252(const QByteArray& bytes);
    // UTF-8, every line followed by CR LF.
    static QByteArray encodeLines(const QStringList& lines);

    // Replaces the whole file: written to a temporary file beside it, then renamed over it, so a
    // crash or a full disk never leaves half a file.
    static bool replaceAtomically(const QString& path, const QByteArray& bytes);
    static bool writeLines(const QString& path, const QStringList& lines);
    // Appends the lines (CR LF ends) to the end of the file, creating it when missing.
    static bool appendLines(const QString& path, const QStringList& lines);
};
