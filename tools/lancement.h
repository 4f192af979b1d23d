#pragma once

#include "shell/tableoutils.h"

#include <QString>
#include <QStringList>

// What starting a tool entry means: a program started from its own folder, a web address given
// to the external browser command, or a web address for the internal browser.
struct Lancement {
    enum class Genre { Programme, NavigateurExterne, NavigateurInterne };

    Genre genre = Genre::Programme;
    QString programme;
    QStringList arguments;
    // The started program's working folder; empty: the program's own. It is given to the new
    // process alone, so the program's own current folder never changes and needs no restoring.
    QString dossier;
    QString adresse; // the web address, for the two browsers

    // Only the type "exe", exactly, is a program; every other type is a web entry. An
    // external browser command that is not blank is split into words as a shell would, and
    // the address is one more argument, never split.
    static Lancement decide(const EntreeOutil& entree, const QString& navigateurExterne);
    // The command up to and including its last "/"; empty when it has none.
    static QString dossierDe(const QString& commande);
};
