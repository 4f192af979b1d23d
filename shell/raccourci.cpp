/*
 * Manages the session's autostart desktop entry. The registry's Startup value gives the folder,
 * and the entry's path is that folder plus kNomFichier; writing, skipping and deleting all go
 * through that path. contenu builds the entry's lines, and valeurExec first quotes the program
 * path for Exec, then applies the general string escapes.
 */
#include "shell/raccourci.h"

#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {
// There is no path when the registry has no Startup value or gives only blanks, and both callers
// then do nothing.
std::optional<QString> cheminRaccourci(const Registry& registry) {
    const auto folder = Raccourci::RepDemarrage(registry);
    if (!folder || folder->trimmed().isEmpty())
        return std::nullopt;
    return QDir(*folder).filePath(Raccourci::kNomFichier);
}
} // namespace

std::optional<QString> Raccourci::RepDemarrage(const Registry& registry) {
    return registry.regRead(RegistryPaths::kStartup);
}

void Raccourci::RaccourciDemarrage(const Registry& registry, const QString& programPath) {
    const auto path = cheminRaccourci(registry);
    if (!path)
        return;
    // An existing file is kept as it is, even when its content differs.
    if (TextFile::isReadableFile(*path))
        return;
    // A session without an autostart folder yet gets one; a failure leaves things as they are.
    QDir().mkpath(QFileInfo(*path).absolutePath());
    TextFile::writeLines(*path, contenu(programPath));
}

void Raccourci::SupprimeRaccourci(const Registry& registry) {
    if (const auto path = cheminRaccourci(registry))
        QFile::remove(*path);
}

QStringList Raccourci::contenu(const QString& programPath) {
    return {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
            QStringLiteral("Name=Varnotek"), QStringLiteral("Exec=") + valeurExec(programPath)};
}

QString Raccourci::valeurExec(const QString& programPath) {
    // Inside double quotes the characters " ` $ \ take a backslash.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // A literal "%" is written "%%" in an Exec value.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Then the escapes of every string value of the format.
    QString value;
    // The second pass doubles the backslashes that the first pass added. For example, /a b/$x
    // becomes "/a b/\$x" after quoting, then "/a b/\\$x".
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}
