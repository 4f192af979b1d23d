#include "clients/listeclients.h"

#include "clients/nomclient.h"

#include <QDir>

#include <algorithm>

std::optional<QString> ListeClients::NomListe(const QString& fichier) {
    const qsizetype extension = fichier.indexOf(QLatin1String(".vcf"), 0, Qt::CaseInsensitive);
    return NomClient::NomAffiche(extension < 0 ? fichier : fichier.left(extension));
}

void ListeClients::relit(const QString& repFiches) {
    QDir dossier(repFiches);
    dossier.setNameFilters({QStringLiteral("*.vcf")});
    QStringList fichiers = dossier.entryList(QDir::Files, QDir::Unsorted);
    std::sort(fichiers.begin(), fichiers.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    prend(fichiers);
}

void ListeClients::prend(const QStringList& fichiers) {
    affiches_.clear();
    affiches_.reserve(fichiers.size());
    for (const QString& fichier : fichiers) {
        if (auto affiche = NomListe(fichier))
            affiches_ << *affiche;
    }
}

QStringList ListeClients::clients(int index) const {
    if (index == 0)
        return affiches_;
    if (index < 1 || index > 26)
        return {};
    const QChar lettre(u'a' + (index - 1));
    QStringList choisis;
    for (const QString& affiche : affiches_) {
        if (!affiche.isEmpty() && affiche.front().toLower() == lettre)
            choisis << affiche;
    }
    return choisis;
}
