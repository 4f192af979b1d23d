#pragma once

#include <QString>
#include <optional>

class Registry;

// The start-with-session shortcut: a desktop entry "Varnotek.desktop" in the session's
// autostart folder that starts the program. Every failure is silent: the shortcut is a comfort,
// never a reason to stop the program.
class Raccourci {
  public:
    static inline const QString kNomFichier = QStringLiteral("Varnotek.desktop");

    // The autostart folder, as the registry's Startup value gives it.
    static std::optional<QString> RepDemarrage(const Registry& registry);
    // Writes the shortcut unless a file of that name exists; an existing one is never rewritten.
    static void RaccourciDemarrage(const Registry& registry, const QString& programPath);
    // Deletes the shortcut when there is one.
    static void SupprimeRaccourci(const Registry& registry);

    // The lines of the desktop entry that starts the program.
    static QStringList contenu(const QString& programPath);
    // The program's path as an Exec value: one quoted argument, with the escapes of the
    // desktop-entry format, so that blanks, quotes, "%" or "\" in the path survive.
    static QString valeurExec(const QString& programPath);
};
