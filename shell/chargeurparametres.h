#pragma once

#include <QStringList>

class QString;
class ShellModule;

// Loads the settings file into the module's Parametres and TableExt, each value with its
// default, keeps the start-with-session shortcut in line with the setting and applies the skin.
class ChargeurParametres {
  public:
    explicit ChargeurParametres(ShellModule& module) : module_(module) {}

    void LitParametres();

    // The flag rule: true when the value, trimmed, is "OUI" in any case.
    static bool litDrapeau(const QString& value);

  private:
    void litTableExt(const QStringList& lignes);
    QString sousDossier(const QString& valeur, const QString& defaut, const QString& champ);

    ShellModule& module_;
};
