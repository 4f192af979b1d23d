#pragma once

#include <QString>

// Makes the client-folders folder and the client-cards folder under the documents root, each
// one level deep and with its own attempt. A folder that exists already is left as it is, and
// every failure (documents root missing, read-only medium) is ignored: the caller goes on.
void CreeRepertoires(const QString& repDocuments, const QString& repDossiers,
                     const QString& repFiches);
