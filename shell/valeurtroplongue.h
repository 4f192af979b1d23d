#pragma once

#include <QString>

// What the user is told of a value longer than the settings file reads back
// (ProfileStore::kMaxValueLength characters): it would come back cut, and a cut path or address
// leads elsewhere. Each refusal keeps the words its place has always used; the limit and the
// words live here alone.
class ValeurTropLongue {
  public:
    // A value about to be written, named by its section and key (the settings writer, whose
    // message already names the file).
    static QString deLaCle(const QString& section, const QString& cle);
    // A field of the preferences, named by its caption, refused before anything is written.
    static QString duChamp(const QString& champ);
    // The tool entry's icon path, title and command, checked together by the tools-menu builder.
    static QString desChampsOutil();
};
