#pragma once

#include <QString>
#include <QStringList>

// The folders and card files of the clients under the documents root:
//   <RepDocuments>/<RepDossiers>/<stored name>/<matter>   one folder per client and matter
//   <RepDocuments>/<RepFiches>/<stored name>.vcf          one card per client
class DossiersClients {
  public:
    DossiersClients(const QString& repDocuments, const QString& repDossiers,
                    const QString& repFiches);

    // The client-folders folder with a trailing "/".
    QString racineDossiers() const;
    QString racineFiches() const;
    // The client's folder with a trailing "/": the stored name without its outer blanks; the
    // client-folders folder itself for an empty name.
    QString dossierClient(const QString& clientAffiche) const;
    // The client's card file: the stored name as it is, with ".vcf".
    QString ficheClient(const QString& clientAffiche) const;

    // Each makes one folder level; the folder above must exist. Failures are ignored, and a
    // name refused by NomClient makes nothing.
    void CreeRepClient(const QString& clientChoisi) const;
    void CreeRepDossier(const QString& clientChoisi, const QString& dossierChoisi) const;

  private:
    QString repDocuments_;
    QString repDossiers_;
    QString repFiches_;
};
