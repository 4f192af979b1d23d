#pragma once

#include "prefs/onglet.h"

#include <QString>

class BoutonImage;
class ChoixRep;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The "Dossiers" tab: the documents root, its client-folders and client-cards subfolders and
// the tool-icon folder; the two full paths can be picked in the folder chooser.
class OngletDossiers : public Onglet {
    Q_OBJECT
  public:
    // The folder chooser lies on the dialog itself, not on the tab.
    OngletDossiers(ShellModule& module, int decalageOnglet, QWidget* page, ChoixRep* choixRep,
                   QObject* parent);

    // Fills the tab from memory.
    void affiche();
    // The icons folder shown, applied or not.
    QString icones() const;
    // True, after telling the user, when the icons folder shown was picked in the chooser and
    // `valeur`, what the settings file would hold of it, leads to another folder.
    bool refuseSiIconesAilleurs(const QString& valeur);

    void ChoixRepDocuments();
    void ChoixRepIcones();
    void ValideDossiers();

  private:
    void construitDossiers(QWidget* page);
    void relieChoixRep();
    void Dossier_Change(const QString& texte, const QString& memoire);
    bool refuseSiPasUnNom(const QString& valeur, const QString& champ);
    // The path a field names: the folder the chooser put there, carried by its bytes, while the
    // field still shows it; else the text as typed.
    static QString cheminDe(const QPlainTextEdit* champ, const QString& choisi);
    bool refuseSiAilleurs(const QString& valeur, const QPlainTextEdit* champ, const QString& choisi,
                          const QString& nom);

    QPlainTextEdit* Text4_ = nullptr;
    QLineEdit* Text5_ = nullptr;
    QLineEdit* Text6_ = nullptr;
    QPlainTextEdit* Text7_ = nullptr;
    BoutonImage* SSCommand7_ = nullptr;
    BoutonImage* SSCommand9_ = nullptr;
    BoutonImage* SSCommand8_ = nullptr;
    ChoixRep* ChoixRep_;
    // The folders last put by the chooser into Text4 and Text7, carried by their bytes.
    QString choisiDocuments_;
    QString choisiIcones_;
};
