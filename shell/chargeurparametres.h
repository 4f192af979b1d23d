#pragma once

#include <QStringList>

class HoteParametres;
class QString;

// Loads the settings file into the host's Parametres and TableExt, each value with its default,
// keeps the start-with-session shortcut in line with the setting and applies the skin.
class ChargeurParametres {
  public:
    explicit ChargeurParametres(HoteParametres& hote) : hote_(hote) {}

    void LitParametres();

    // The flag rule: true when the value, trimmed, is "OUI" in any case.
    static bool litDrapeau(const QString& value);

  private:
    void litTableExt(const QStringList& lignes);
    QString sousDossier(const QString& valeur, const QString& defaut, const QString& champ);

    HoteParametres& hote_;
};
