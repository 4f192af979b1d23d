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
    // The folder of a client whose card file's name is not UTF-8 (`ficheNonUtf8`, that name as
    // ListeClients::fichierNonUtf8 gives it): named after the card's own stored name, bytes and
    // all, as the Windows program named both. A folder named after the name as read is taken
    // instead only where it alone exists, so that what it holds stays found. With no such card
    // name, dossierClient(clientAffiche).
    QString dossierClient(const QString& clientAffiche, const QString& ficheNonUtf8) const;
    // The client's card file: the stored name as it is, with ".vcf".
    QString ficheClient(const QString& clientAffiche) const;

    // Each makes one folder level; the folder above must exist. Failures are ignored, and a
    // name refused by NomClient makes nothing.
    // `ficheNonUtf8` as for dossierClient.
    void CreeRepClient(const QString& clientChoisi, const QString& ficheNonUtf8 = QString()) const;
    void CreeRepDossier(const QString& clientChoisi, const QString& dossierChoisi,
                        const QString& ficheNonUtf8 = QString()) const;

  private:
    QString repDocuments_;
    QString repDossiers_;
    QString repFiches_;
};
