#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The settings file in the Windows profile format, read and written with that format's rules:
// names match without regard to case, names and values are trimmed, one pair of matching quotes
// around a value is dropped, only lines starting with ";" are comments, the first of duplicate
// sections or keys wins, and a read gives at most 254 characters. Writes keep comments, unknown
// lines and the order of lines, end lines with CR LF and replace the file atomically.
class ProfileStore {
  public:
    static constexpr int kMaxValueLength = 254;

    // One change: a value written, or, with no key, the whole section deleted.
    struct Change {
        QString section;
        std::optional<QString> key;
        QString value;
    };

    // Why the last write or apply failed.
    enum class Failure {
        None,
        Refused,     // a name or value that the file could not give back as it is
        Unreadable,  // the file is there but cannot be read, so it is not replaced
        NotReplaced, // the new file could not be written or renamed over the old one
    };

    explicit ProfileStore(QString path);

    // True when the file gives the value back as it is: no line break, which would split its
    // line, and no more characters than a read gives. Every writer checks what it will write
    // against this rule; the store refuses what breaks it.
    static bool holds(const QString& value);
    // Typed or pasted text made fit for one line: without its line breaks, the Unicode line and
    // paragraph separators included, which a paste brings and no settings line should hold.
    static QString withoutLineBreaks(QString text);

    const QString& path() const { return path_; }

    // The value, or empty when the file, the section or the key is missing. Never fails.
    QString read(const QString& section, const QString& key) const;

    // False when the file could not be replaced (it is then left as it was), when it exists but
    // cannot be read, or when the file could not give the change back as it is (nothing is
    // written): a blank name, a name holding a line break, "[", "]" or "=" or starting with
    // ";", a value holding a line break or longer than a read gives. A value with blanks at
    // its ends, or within a pair of quotes, is written within double quotes so that it reads
    // back unchanged.
    bool write(const QString& section, const QString& key, const QString& value);
    // Several changes gathered into one replacement of the file.
    bool apply(const std::vector<Change>& changes);
    Failure failure() const { return failure_; }

    // The reading and editing rules on the file's lines, without touching the disk.
    static QString readFromLines(const QStringList& lines, const QString& section,
                                 const QString& key);
    // A change refused as above leaves the lines as they are and gives false.
    static bool applyToLines(QStringList& lines, const Change& change);

  private:
    QString path_;
    Failure failure_ = Failure::None;
};
