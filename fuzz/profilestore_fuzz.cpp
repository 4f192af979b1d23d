// Any bytes as a settings file: reading never faults, never gives more than 254 characters or a
// line break, and a write or a section delete changes what it should and nothing else. Every
// write the store accepts reads back exactly the value written; one it refuses changes nothing.
// The first line is the request: section, key, value, another section and key, tab-separated.
#include "platform/profilestore.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// A name that the file format can hold as it is.
bool plain(const QString& name) {
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('=') ||
            c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

void checkRead(const QStringList& lines, const QString& section, const QString& key) {
    const QString value = ProfileStore::readFromLines(lines, section, key);
    check(value.size() <= ProfileStore::kMaxValueLength);
    check(!value.contains(QLatin1Char('\n')));
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lines = TextFile::decode(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    const QStringList request = lines.takeFirst().split(QLatin1Char('\t'));
    const auto part = [&](int i) { return i < request.size() ? request[i] : QString(); };
    const QString section = part(0);
    const QString key = part(1);
    const QString value = part(2);
    const QString otherSection = part(3);
    const QString otherKey = part(4);

    checkRead(lines, section, key);
    checkRead(lines, otherSection, otherKey);
    const QString otherBefore = ProfileStore::readFromLines(lines, otherSection, otherKey);
    const bool otherUntouched = plain(otherSection) && !sameName(otherSection, section);

    QStringList written = lines;
    const bool accepted = ProfileStore::applyToLines(written, {section, key, value});
    checkRead(written, section, key);
    // A name the format holds as it is and a value a read can give are always accepted.
    if (plain(section) && plain(key) && !value.contains(QLatin1Char('\r')) &&
        value.size() <= ProfileStore::kMaxValueLength)
        check(accepted);
    if (accepted) {
        check(ProfileStore::readFromLines(written, section, key) == value);
        if (otherUntouched)
            check(ProfileStore::readFromLines(written, otherSection, otherKey) == otherBefore);
    } else {
        check(written == lines);
    }
    // Lines are only ever replaced or added by a write.
    check(written.size() >= lines.size());
    check(written.size() <= lines.size() + 2);

    QStringList deleted = lines;
    ProfileStore::applyToLines(deleted, {section, std::nullopt, {}});
    checkRead(deleted, section, key);
    check(deleted.size() <= lines.size());
    if (plain(section) && otherUntouched)
        check(ProfileStore::readFromLines(deleted, otherSection, otherKey) == otherBefore);

    // What the store writes to disk reads back to the same lines.
    const QByteArray encoded = TextFile::encodeLines(written);
    QStringList again = TextFile::decode(encoded).split(QLatin1Char('\n'));
    check(!again.isEmpty() && again.takeLast().isEmpty());
    for (QString& line : again) {
        check(line.endsWith(QLatin1Char('\r')));
        line.chop(1);
    }
    // A mark at the very start of the file is taken for the byte-order mark.
    if (!written.isEmpty() && written.front().startsWith(QChar(0xFEFF)))
        written.front().remove(0, 1);
    check(again == written);
    return 0;
}
