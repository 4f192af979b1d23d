#include "clients/creerepertoires.h"

#include <QDir>

void CreeRepertoires(const QString& repDocuments, const QString& repDossiers,
                     const QString& repFiches) {
    const QDir racine(repDocuments);
    // mkdir makes one level only: with the documents root missing, neither folder is made.
    for (const QString& nom : {repDossiers, repFiches}) {
        if (!nom.isEmpty())
            racine.mkdir(nom);
    }
}
