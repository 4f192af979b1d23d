/*
 * Turns a tool entry into a start order. decide picks one of three kinds from the entry's type and
 * the external browser command. dossierDe gives a program its working folder.
 */
#include "tools/lancement.h"

#include <QProcess>

QString Lancement::dossierDe(const QString& commande) {
    const qsizetype fin = commande.lastIndexOf(QLatin1Char('/'));
    // "/opt/outils/calc" gives "/opt/outils/", and "calc" gives an empty string.
    return fin < 0 ? QString() : commande.left(fin + 1);
}

Lancement Lancement::decide(const EntreeOutil& entree, const QString& navigateurExterne) {
    Lancement l;
    if (entree.TypeOutil == QLatin1String("exe")) {
        // The command is the program's full path: started as it stands, blanks and all.
        l.genre = Genre::Programme;
        l.programme = entree.CommandeOutil;
        l.dossier = dossierDe(entree.CommandeOutil);
        return l;
    }
    l.adresse = entree.CommandeOutil;
    // A command made only of blanks also counts as none and leads to the internal browser.
    if (navigateurExterne.trimmed().isEmpty()) {
        l.genre = Genre::NavigateurInterne;
        return l;
    }
    l.genre = Genre::NavigateurExterne;
    QStringList mots = QProcess::splitCommand(navigateurExterne);
    if (!mots.isEmpty())
        l.programme = mots.takeFirst();
    l.arguments = mots;
    // "nav --fenetre" gives the program "nav" and the arguments "--fenetre" and then the address.
    l.arguments << entree.CommandeOutil;
    return l;
}
