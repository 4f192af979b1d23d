#include "platform/profilestore.h"

#include "platform/textfile.h"

#include <QFileInfo>

namespace {

// The name of the section that a line opens, or nullopt when it opens none.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    const QString name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    return name.trimmed();
}

bool isComment(const QString& line) {
    return line.trimmed().startsWith(QLatin1Char(';'));
}

// The key of a "key=value" line, or nullopt for any other line.
std::optional<QString> keyName(const QString& line) {
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return line.left(equals).trimmed();
}

QString valueOf(const QString& line) {
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

// At most the first 254 characters, never ending on the first half of a surrogate pair.
QString capped(const QString& value) {
    qsizetype length = std::min<qsizetype>(value.size(), ProfileStore::kMaxValueLength);
    if (length < value.size() && length > 0 && value.at(length - 1).isHighSurrogate())
        --length;
    return value.left(length);
}

// A name that its line cannot hold as it is: blank, or holding a line break, a bracket, "=",
// or starting with ";" (a comment).
bool badName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
        return true;
    for (const QChar c : name) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('[') ||
            c == QLatin1Char(']') || c == QLatin1Char('='))
            return true;
    }
    return false;
}

// A change whose names or value the file could not give back as they are is refused: a line
// break would split the line and could open a section of its own, and a read gives at most
// 254 characters.
bool refused(const ProfileStore::Change& change) {
    if (badName(change.section))
        return true;
    if (!change.key)
        return false;
    return badName(*change.key) || !ProfileStore::holds(change.value);
}

// The value as written after "key=": within double quotes when a read would otherwise change
// it (blanks at either end, or a pair of matching quotes around it).
QString storedValue(const QString& value) {
    const bool quoted = value.size() >= 2 &&
                        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
                        value.back() == value.front();
    if (value.trimmed() == value && !quoted)
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the line that opens the first section of this name, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

// Index one past the last line of the section opened at `header`.
qsizetype sectionEnd(const QStringList& lines, qsizetype header) {
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionName(lines[i]))
        ++i;
    return i;
}

} // namespace

ProfileStore::ProfileStore(QString path) : path_(std::move(path)) {}

bool ProfileStore::holds(const QString& value) {
    return value.size() <= kMaxValueLength && !value.contains(QLatin1Char('\n')) &&
           !value.contains(QLatin1Char('\r'));
}

QString ProfileStore::withoutLineBreaks(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar(QChar::LineSeparator));
    text.remove(QChar(QChar::ParagraphSeparator));
    return text;
}

QString ProfileStore::readFromLines(const QStringList& lines, const QString& section,
                                    const QString& key) {
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return {};
    const QString wanted = key.trimmed();
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, wanted))
            return capped(valueOf(lines[i]));
    }
    return {};
}

QString ProfileStore::read(const QString& section, const QString& key) const {
    const auto lines = TextFile::readLines(path_);
    if (!lines)
        return {};
    return readFromLines(*lines, section, key);
}

bool ProfileStore::applyToLines(QStringList& lines, const Change& change) {
    if (refused(change))
        return false;
    const QString section = change.section.trimmed();
    const qsizetype header = findSection(lines, section);
    if (!change.key) {
        if (header >= 0)
            lines.erase(lines.begin() + header, lines.begin() + sectionEnd(lines, header));
        return true;
    }
    const QString key = change.key->trimmed();
    const QString newLine = key + QLatin1Char('=') + storedValue(change.value);
    if (header < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
        return true;
    }
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key)) {
            lines[i] = newLine;
            return true;
        }
    }
    // After the section's last non-blank line, so that a blank line between sections stays.
    qsizetype insertAt = end;
    while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, newLine);
    return true;
}

bool ProfileStore::apply(const std::vector<Change>& changes) {
    failure_ = Failure::None;
    for (const Change& change : changes) {
        if (refused(change)) {
            failure_ = Failure::Refused;
            return false;
        }
    }
    const auto existing = TextFile::readLines(path_);
    // A file that is there but cannot be read is never replaced by the changes alone.
    if (!existing && QFileInfo(path_).exists()) {
        failure_ = Failure::Unreadable;
        return false;
    }
    QStringList lines = existing.value_or(QStringList());
    for (const Change& change : changes)
        applyToLines(lines, change);
    if (existing && lines == *existing)
        return true;
    if (!existing && lines.isEmpty())
        return true; // deleting from a missing file creates nothing
    if (!TextFile::writeLines(path_, lines)) {
        failure_ = Failure::NotReplaced;
        return false;
    }
    return true;
}

bool ProfileStore::write(const QString& section, const QString& key, const QString& value) {
    return apply({Change{section, key, value}});
}
