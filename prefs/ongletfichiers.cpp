/*
 * Edits the module's table of document types, each keyed by an extension, through an editable list
 * of the stored extensions followed by a "<Nouveau>" item. Choosing an entry copies its type,
 * program and creation flag into the fields and records the loaded texts. Later edits are compared
 * with those texts to decide whether the shared apply button stores or deletes. Choosing
 * "<Nouveau>" swaps in a small panel where the new extension is typed; its tick either selects an
 * extension already listed or leaves the typed name in the list's edit line. Applying goes through
 * EditeurExtensions, then reloads the list and selects the stored entry.
 */
#include "prefs/ongletfichiers.h"

#include "platform/dialogs.h"
#include "platform/profilestore.h"
#include "prefs/editeurextensions.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/panneau3d.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace ControlesPrefs;

namespace {

// Always the last list item; ValideExtension treats this text as an empty extension name.
const QString kNouveau = QStringLiteral("<Nouveau>");

} // namespace

OngletFichiers::OngletFichiers(ShellModule& module, int decalageOnglet, QWidget* page,
                               QObject* parent)
    : Onglet(module, decalageOnglet, parent) {
    construitFichiers(page);
}

void OngletFichiers::affiche() {
    ChargeCombo();
    // The apply button stays hidden until an option or a field is changed.
    SSCommand1_->hide();
}

void OngletFichiers::peint(const QColor& couleur) {
    peintCadre(Frame1_, Cprg_, couleur);
}

void OngletFichiers::construitFichiers(QWidget* page) {
    ParmExt_ = new Panneau3D(page);
    ParmExt_->setObjectName(QStringLiteral("ParmExt"));
    placeDansOnglet(ParmExt_, 60, 810, 3405, 2940);

    Controles::etiquette(ParmExt_, "Label10(0)", QStringLiteral("Extension :"),
                         Couleurs::kRougeFonce)
        ->setGeometry(Twips::rect(50, 30, 1200, 285));
    Combo1_ = new QComboBox(ParmExt_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setEditable(true);
    // With NoInsert, a typed extension never becomes a list item on Enter; the list only changes
    // through ChargeCombo after a store or a delete.
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->setGeometry(Twips::rect(50, 330, 1200, 315));
    Combo1_->setFont(Polices::gras(Combo1_->font()));
    couleurTexte(Combo1_, Couleurs::kBleuFonce);
    // activated fires only on a user choice, not on setCurrentIndex, which is why SSCommand4_Click
    // and ValideExtension call SelectExtension themselves after setting the index.
    connect(Combo1_, &QComboBox::activated, this, &OngletFichiers::SelectExtension);

    Frame1_ = new QGroupBox(QStringLiteral("Création possible : "), ParmExt_);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(Twips::rect(1410, 90, 1845, 585));
    Cprg_ = paire(Frame1_, "Cprg", QStringLiteral("Oui"), QStringLiteral("Non"));
    for (int k = 0; k < 2; ++k) {
        QRadioButton* option = Cprg_[static_cast<std::size_t>(k)];
        option->setGeometry(Twips::rect(k == 0 ? 220 : 980, 270, 700, 240));
        // Picking Oui or Non shows the button with whichever picture it last had.
        connect(option, &QRadioButton::clicked, this, [this, k] {
            choisit(Cprg_, k);
            SSCommand1_->show();
        });
    }

    Controles::etiquette(ParmExt_, "Label1", QStringLiteral("Type de document :"),
                         Couleurs::kRougeFonce)
        ->setGeometry(Twips::rect(50, 825, 3000, 285));
    Text1_ = boiteTexte(ParmExt_, "Text1");
    Text1_->setGeometry(Twips::rect(50, 1125, 3165, 315));
    // The lambda reads TypeOrig_ each time the text changes, so it compares with the entry loaded
    // last.
    connect(Text1_, &QLineEdit::textChanged, this,
            [this](const QString& texte) { Fichier_Change(texte, TypeOrig_); });

    Controles::etiquette(ParmExt_, "Label2", QStringLiteral("Programme associé :"),
                         Couleurs::kRougeFonce)
        ->setGeometry(Twips::rect(50, 1635, 3000, 285));
    Text2_ = boiteMultiligne(ParmExt_, "Text2");
    Text2_->setGeometry(Twips::rect(50, 1935, 3045, 600));
    connect(Text2_, &QPlainTextEdit::textChanged, this,
            [this] { Fichier_Change(Text2_->toPlainText(), ProgOrig_); });

    ChercheProg_ = Controles::bouton(ParmExt_, "ChercheProg", QRect(), Artwork::browse());
    ChercheProg_->setGeometry(Twips::rect(3125, 1950, 270, 300));
    connect(ChercheProg_, &BoutonImage::clicked, this, &OngletFichiers::ChercheProg_Click);

    NewExt_ = new Panneau3D(page);
    NewExt_->setObjectName(QStringLiteral("NewExt"));
    placeDansOnglet(NewExt_, 105, 840, 3300, 1410);
    NewExt_->hide();
    Controles::etiquette(NewExt_, "Label10(1)", QStringLiteral("Nouvelle extension :"),
                         Couleurs::kRougeFonce)
        ->setGeometry(Twips::rect(90, 300, 3000, 285));
    EXTtxt_ = boiteTexte(NewExt_, "EXTtxt");
    EXTtxt_->setGeometry(Twips::rect(90, 640, 2000, 315));
    connect(EXTtxt_, &QLineEdit::returnPressed, this, &OngletFichiers::SSCommand4_Click);
    SSCommand4_ = Controles::bouton(NewExt_, "SSCommand4", QRect(), Artwork::tick());
    SSCommand4_->setGeometry(Twips::rect(2300, 630, 400, 330));
    connect(SSCommand4_, &BoutonImage::clicked, this, &OngletFichiers::SSCommand4_Click);
    SSCommand3_ = Controles::bouton(NewExt_, "SSCommand3", QRect(), Artwork::cross());
    SSCommand3_->setGeometry(Twips::rect(2800, 630, 400, 330));
    connect(SSCommand3_, &BoutonImage::clicked, this, &OngletFichiers::SSCommand3_Click);

    SSCommand1_ = boutonValider(page, "SSCommand1", 3985);
    connect(SSCommand1_, &BoutonImage::clicked, this, &OngletFichiers::ValideExtension);
}

void OngletFichiers::ChargeCombo() {
    Combo1_->clear();
    // SelectExtension uses an item's index directly as an index into module_.tableExt, so liste()
    // is taken to give the entries in table order.
    Combo1_->addItems(EditeurExtensions(module_.tableExt).liste());
    Combo1_->addItem(kNouveau);
    // No entry is current and the edit line is empty, so ValideExtension sees selection -1 until
    // an entry is picked.
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
}

void OngletFichiers::SelectExtension(int index) {
    if (index < 0)
        return;
    if (index == Combo1_->count() - 1) {
        ParmExt_->hide();
        NewExt_->show();
        EXTtxt_->setFocus();
        return;
    }
    const EntreeExt& slot = module_.tableExt[static_cast<std::size_t>(index)];
    // The origins are recorded before the fields are filled: setText and setPlainText fire
    // textChanged, and Fichier_Change then finds each field equal to its origin and leaves the
    // button alone.
    TypeOrig_ = slot.ExtType;
    ProgOrig_ = slot.ExtProgramme;
    Text1_->setText(slot.ExtType);
    Text2_->setPlainText(slot.ExtProgramme);
    choisit(Cprg_, slot.ExtCreation ? 0 : 1);
    // A newly chosen entry is complete: its button stores, whatever the previous entry left.
    montreBoutonExtension(false);
    // The picture is reset to VALIDER but kept hidden until the user changes something.
    SSCommand1_->hide();
}

// suppression_ and the picture always change together, so ValideExtension can act on the flag
// alone.
void OngletFichiers::montreBoutonExtension(bool suppression) {
    suppression_ = suppression;
    SSCommand1_->setPicture(
        suppression ? Controles::coche(QStringLiteral("Supprimer"), Twips::size(1455, 435), true)
                    : Controles::coche(QStringLiteral("VALIDER"), Twips::size(1455, 435)));
    SSCommand1_->show();
}

void OngletFichiers::Fichier_Change(const QString& texte, const QString& origine) {
    // Only the changed field is compared with its origin, both trimmed. Example: loaded type
    // "Texte", field now "Texte " gives no change.
    if (texte.trimmed() == origine.trimmed())
        return;
    // Once a field differs, the button deletes when both fields are blank and stores otherwise;
    // clearing both fields of an entry therefore offers Supprimer.
    const bool vides =
        Text1_->text().trimmed().isEmpty() && Text2_->toPlainText().trimmed().isEmpty();
    montreBoutonExtension(vides);
}

void OngletFichiers::SSCommand4_Click() {
    NewExt_->hide();
    ParmExt_->show();
    // An extension that is already listed is that entry, chosen as from the list.
    const int listee = EditeurExtensions(module_.tableExt).position(EXTtxt_->text());
    if (listee >= 0) {
        Combo1_->setCurrentIndex(listee);
        SelectExtension(listee);
    } else {
        // An unlisted extension stays only as the edit text with no current index, so
        // ValideExtension treats it as a new entry.
        Combo1_->setCurrentIndex(-1);
        Combo1_->setEditText(EXTtxt_->text());
    }
    Combo1_->setFocus();
}

void OngletFichiers::SSCommand3_Click() {
    NewExt_->hide();
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
    ParmExt_->show();
    Combo1_->setFocus();
}

void OngletFichiers::ChercheProg_Click() {
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Recherche programme");
    demande.filter = QStringLiteral("Exécutable (*.exe)|*.exe");
    demande.defaultExtension = QStringLiteral("exe");
    demande.fileName = QStringLiteral("*.exe");
    demande.initialFolder = QStringLiteral("/usr/bin");
    // A cancelled dialog gives no file and leaves the field; a chosen file replaces it and may
    // show the button through textChanged.
    if (const auto fichier = module_.dialogs().openFile(demande))
        Text2_->setPlainText(*fichier);
}

// The selected list entry: the current one when its text is still shown, else none.
void OngletFichiers::ValideExtension() {
    int selection = Combo1_->currentIndex();
    // Example: with three extensions the list has four items; index 3 is <Nouveau> and becomes -1,
    // as does index 1 once its edit text is changed from ".doc" to ".txt".
    if (selection >= Combo1_->count() - 1 || Combo1_->currentText() != Combo1_->itemText(selection))
        selection = -1;
    EditeurExtensions editeur(module_.tableExt);
    const QString type = Text1_->text();
    const QString programme = Text2_->toPlainText();

    // A press does what the button shows. An undo that gives a field back its loaded text
    // leaves the picture as it was, so the delete picture can stand over a filled field: the
    // press then deletes, as the user was shown.
    if (suppression_) {
        // A refused delete leaves the tab as it was.
        if (!editeur.supprime(selection))
            return;
        // After a delete nothing counts as loaded: the list is refilled with no entry chosen and
        // the button hidden.
        TypeOrig_.clear();
        ProgOrig_.clear();
        ChargeCombo();
        SSCommand1_->hide();
        return;
    }

    const QString texte = Combo1_->currentText();
    const QString nom = EditeurExtensions::normalise(texte == kNouveau ? QString() : texte);
    // Each text is checked as it will be written, without line breaks and trimmed; the extension
    // name is checked only for a new entry, selection -1.
    if (refuseSiTropLong(ProfileStore::withoutLineBreaks(type).trimmed(),
                         QStringLiteral("Type de document")) ||
        refuseSiTropLong(ProfileStore::withoutLineBreaks(programme).trimmed(),
                         QStringLiteral("Programme associé")) ||
        (selection < 0 && refuseSiTropLong(nom, QStringLiteral("Extension"))))
        return;
    // Cprg_[0] is Oui, so the flag is true when new documents may be made.
    const auto resultat = editeur.stocke(selection, nom, type, programme, Cprg_[0]->isChecked());
    // Each refusal returns before the list is reloaded, so the fields keep what the user typed.
    switch (resultat.refus) {
    case EditeurExtensions::Refus::SansExtension:
        module_.dialogs().message(QStringLiteral("Indiquez l'extension des documents de ce type "
                                                 "(par exemple .doc)."),
                                  kTitre, Dialogs::Icon::Warning);
        return;
    case EditeurExtensions::Refus::TableComplete:
        module_.dialogs().message(QStringLiteral("Dix types de documents sont déjà définis : "
                                                 "supprimez-en un avant d'en ajouter un autre."),
                                  kTitre, Dialogs::Icon::Warning);
        return;
    case EditeurExtensions::Refus::Aucun:
        break;
    }
    // Listed at once and chosen, so that the next new extension takes the next free slot.
    ChargeCombo();
    Combo1_->setCurrentIndex(resultat.position);
    SelectExtension(resultat.position);
}
