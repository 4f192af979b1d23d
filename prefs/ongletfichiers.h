#pragma once

#include "prefs/onglet.h"

#include <QString>

class BoutonImage;
class Panneau3D;
class QColor;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The "Fichiers" tab: the document types, one an extension, each with its program and whether
// new documents of the type may be made.
class OngletFichiers : public Onglet {
    Q_OBJECT
  public:
    OngletFichiers(ShellModule& module, int decalageOnglet, QWidget* page, QObject* parent);

    // Fills the tab from memory.
    void affiche();
    // The frame and its options take the background colour.
    void peint(const QColor& couleur);

    void ChargeCombo();
    void SelectExtension(int index);
    void ValideExtension();
    bool modeSuppression() const { return suppression_; }

  private:
    void construitFichiers(QWidget* page);
    void Fichier_Change(const QString& texte, const QString& origine);
    void SSCommand4_Click();
    void SSCommand3_Click();
    void ChercheProg_Click();
    void montreBoutonExtension(bool suppression);

    Panneau3D* ParmExt_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    Paire Cprg_{};
    QLineEdit* Text1_ = nullptr;
    QPlainTextEdit* Text2_ = nullptr;
    BoutonImage* ChercheProg_ = nullptr;
    Panneau3D* NewExt_ = nullptr;
    QLineEdit* EXTtxt_ = nullptr;
    BoutonImage* SSCommand4_ = nullptr;
    BoutonImage* SSCommand3_ = nullptr;
    BoutonImage* SSCommand1_ = nullptr;
    QString TypeOrig_;
    QString ProgOrig_;
    bool suppression_ = false; // SSCommand1 shows the delete picture
};
