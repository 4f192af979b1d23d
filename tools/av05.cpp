/*
 * Builds the tools-menu builder window and drives its editing cycle. A choice in the combo
 * (ChoisitMenu) fills the hidden field panel from the module's tools table, or clears it for a new
 * entry. ValideMenu writes the edited values back into that table or deletes the entry, and
 * EnregistreMenus turns the whole table into changes written to the settings file. OutilEdite_
 * holds the 1-based number of the entry being edited. NbOutilsAuChargement_ holds the entry count
 * when the window was built, which the save needs to reach sections past the current count.
 */
#include "tools/av05.h"

#include "platform/dialogs.h"
#include "platform/picturefile.h"
#include "platform/profilestore.h"
#include "platform/winvalues.h"
#include "shell/ecritureparametres.h"
#include "shell/habillage.h"
#include "shell/schemaparametres.h"
#include "shell/shellmodule.h"
#include "tools/constructionmenus.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/nomsfenetres.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/selectiontexte.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {
// The combo item that opens a blank entry; ChoisitMenu tells it apart from the section names by
// this exact text.
const QString kNouveau = QStringLiteral("<Nouveau>");
// The size of the module's tools table. A new entry is numbered NbOutils + 1, so once 99 entries
// are in use no slot is left for one.
constexpr int kMaxOutils = 99;
} // namespace

Av05::Av05(ShellModule& shell, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), shell_(shell) {
    setObjectName(NomsFenetres::av05);
    setWindowTitle(QStringLiteral("Varnotek"));
    // The layout was drawn for an 8-point "MS Sans Serif": the title band, the list and the
    // editor take it from the window, as in the other windows.
    setFont(Polices::msSansSerif());
    // The frame's callback leaves the tools bar and enters this builder. The module is taken into
    // a local reference so that both calls go through it rather than through this object's member.
    auto* cadre = new CadreArrime(this, [this] {
        ShellModule& s = shell_;
        s.SortieAv04();
        s.EntreeAv05();
    });

    Fond_ = new Panneau3D(this);
    Fond_->setObjectName(QStringLiteral("Fond"));
    Twips::place(Fond_, 0, 0, 3720, 4500);

    SSPanel1_ = new Panneau3D(Fond_);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    Twips::place(SSPanel1_, 210, 120, 3225, 315);
    SSPanel1_->setCaption(QStringLiteral("Construction menus outils"));

    cadre->boiteFermeture(Fond_, 3450, 60, [this] { FermeConstruction(); });

    Label1_ =
        Controles::etiquette(Fond_, "Label1", QStringLiteral("Menu :"), Couleurs::kRougeFonce);
    Label1_->setFont(Polices::gras(Polices::tahoma(13))); // 9.75 points
    Controles::auTexte(Label1_, 420, 510);

    Combo1_ = new QComboBox(Fond_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    // Editable so that ChoisitMenu can show a new entry's section name as text, while NoInsert
    // keeps typed text out of the item list. Only activated, a chosen item, reaches ChoisitMenu;
    // typing never does.
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->move(Twips::px(1500), Twips::px(500));
    Combo1_->resize(Twips::px(1700), Combo1_->sizeHint().height());
    connect(Combo1_, &QComboBox::activated, this,
            [this](int index) { ChoisitMenu(Combo1_->itemText(index)); });

    Champs_ = new Panneau3D(Fond_);
    Champs_->setObjectName(QStringLiteral("Champs"));
    Twips::place(Champs_, 150, 930, 3435, 2895);
    // Stays hidden until an entry or <Nouveau> is chosen; AnnuleMenu hides it again after each
    // validation or cancel.
    Champs_->hide();

    auto* label2 =
        Controles::etiquette(Champs_, "Label2", QStringLiteral("Icône"), Couleurs::kRougeFonce);
    Controles::auTexte(label2, 160, 150);
    label2->setAlignment(Qt::AlignCenter);
    PicIco_ = new BoitePicture(Champs_);
    PicIco_->setObjectName(QStringLiteral("PicIco"));
    Twips::place(PicIco_, 160, 410, 480, 480);
    // A chosen icon is scaled to the 480-twip square. The pale grey shows while the box is empty,
    // for a new entry or a picture that could not be read.
    PicIco_->setScaledContents(true);
    Peinture::fond(PicIco_, Couleurs::kGrisPale, {QPalette::Window, QPalette::Button});
    PicIco_->setCursor(Artwork::pointer());
    connect(PicIco_, &BoitePicture::clicked, this, &Av05::RechercheIcone);

    Controles::auTexte(
        Controles::etiquette(Champs_, "Label3", QStringLiteral("Titre :"), Couleurs::kRougeFonce),
        1000, 260);
    Text2_ = new QLineEdit(Champs_);
    Text2_->setObjectName(QStringLiteral("Text2"));
    Twips::place(Text2_, 930, 530, 2265, 285);
    SelectionTexte::surPriseDeFocus(Text2_, shell_.etatFiche.ChampActif);

    Controles::auTexte(
        Controles::etiquette(Champs_, "Label4", QStringLiteral("Type :"), Couleurs::kRougeFonce),
        180, 1080);
    const std::array<QString, 2> types = {QStringLiteral("Programme"), QStringLiteral("Site Web")};
    // Index 0 is Programme and 1 is Site Web. montreType and ValideMenu rely on this order: the
    // first one checked means a program, stored as type "exe".
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(types[static_cast<std::size_t>(i)], Champs_);
        option->setObjectName(QStringLiteral("Qtype(%1)").arg(i));
        Twips::place(option, i == 0 ? 870 : 2100, 1060, 1155, 255);
        Peinture::texte(option, QColor(0, 0, 255));
        // The caption must fit the drawn width, whatever face stands in for the drawing's.
        Polices::ajuste(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Qtype_Click(i); });
        Qtype_[static_cast<std::size_t>(i)] = option;
    }

    Label6_ = Controles::etiquette(Champs_, "Label6", QStringLiteral("Programme lancé :"),
                                   Couleurs::kRougeFonce);
    Controles::auTexte(Label6_, 60, 1400);
    Label6_->resize(Twips::px(3300), Label6_->height());
    Text3_ = new QPlainTextEdit(Champs_);
    Text3_->setObjectName(QStringLiteral("Text3"));
    // One unwrapped line with a scroll bar, since the command goes to a single line of the
    // settings file. Tab moves the focus instead of typing a tab into the command.
    Text3_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3_->setTabChangesFocus(true);
    Twips::place(Text3_, 60, 1670, 3045, 600);
    Peinture::texte(Text3_, Couleurs::kBleuFonce, {QPalette::Text});
    SelectionTexte::surPriseDeFocus(Text3_, shell_.etatFiche.ChampActif);

    SSCommand7_ = Controles::bouton(Champs_, "SSCommand7", Twips::rect(3120, 1670, 270, 300),
                                    Artwork::browse());
    connect(SSCommand7_, &BoutonImage::clicked, this, &Av05::RechercheProgramme);
    SSCommand3_ = Controles::bouton(Champs_, "SSCommand3", Twips::rect(1050, 2400, 330, 330),
                                    Artwork::tick());
    connect(SSCommand3_, &BoutonImage::clicked, this, &Av05::ValideMenu);
    SSCommand4_ = Controles::bouton(Champs_, "SSCommand4", Twips::rect(2145, 2400, 330, 330),
                                    Artwork::cross());
    connect(SSCommand4_, &BoutonImage::clicked, this, &Av05::AnnuleMenu);

    // Stays hidden until ValideMenu has changed the table; EnregistreMenus hides it again after a
    // write that succeeded.
    SSCommand2_ = Controles::boutonCoche(Fond_, "SSCommand2", QStringLiteral("Enregistrer"),
                                         Twips::rect(960, 3930, 1920, 435));
    connect(SSCommand2_, &BoutonImage::clicked, this, &Av05::EnregistreMenus);
    SSCommand2_->hide();

    // Holds the icon's path; it lies below the window's visible height.
    Text1_ = new QLineEdit(Fond_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->move(Twips::px(120), Twips::px(4700));

    // Never shown itself: it only keeps the default program icon as a 32-pixel pixmap, which
    // montreIcone falls back on when an entry's icon file cannot be read.
    Sac_ = Controles::etiquette(this, "Sac");
    Sac_->setPixmap(Artwork::programIcon().pixmap(32));
    Sac_->hide();

    // The load.
    resize(Twips::px(3720), Twips::px(4500));
    shell_.placeSousPrincipale(this);
    // The panels take the background colour from its text form in the settings.
    for (Panneau3D* panneau : {Fond_, Champs_, SSPanel1_})
        panneau->setBackgroundFromText(shell_.parametres.CouleurFond);
    // The radio buttons are painted only when that colour text parses; otherwise they keep their
    // own palette.
    if (const auto couleur = WinValues::colourFromText(shell_.parametres.CouleurFond)) {
        for (QRadioButton* option : Qtype_)
            Peinture::fond(option, *couleur, {QPalette::Window, QPalette::Button});
    }
    ComboIni();
    // The entry count at load. After deletions, EnregistreMenus uses it to reach the sections
    // numbered past the new count: loaded with 5 and saved with 3, sections 4 and 5 each get a
    // change.
    NbOutilsAuChargement_ = shell_.NbOutils;
}

// Lists one section name per entry, 1 to NbOutils, then <Nouveau>. It runs again after each
// validation so that added or deleted entries show. Clearing the edit text leaves no entry looking
// chosen.
void Av05::ComboIni() {
    Combo1_->clear();
    for (int n = 1; n <= shell_.NbOutils; ++n)
        Combo1_->addItem(SchemaParametres::sectionChoix(n));
    // The table holds 99 entries: with all of them in use there is no room for a new one.
    if (shell_.NbOutils < kMaxOutils)
        Combo1_->addItem(kNouveau);
    Combo1_->setEditText(QString());
}

// Sets the editor up for a program or a web address. The browse button shows only for programs,
// and when it is hidden the command box takes over its room, widening from 3045 to 3280 twips.
void Av05::montreType(bool programme) {
    Qtype_[programme ? 0 : 1]->setChecked(true);
    SSCommand7_->setVisible(programme);
    Text3_->resize(Twips::px(programme ? 3045 : 3280), Text3_->height());
    Label6_->setText(programme ? QStringLiteral("Programme lancé :")
                               : QStringLiteral("Site Web :"));
}

// Shows the file's picture if it can be read. Otherwise, with repli, the default program icon from
// Sac_ stands in; without repli, the box keeps whatever it showed before.
void Av05::montreIcone(const QString& fichier, bool repli) {
    const QImage picture = PictureFile::read(fichier);
    if (!picture.isNull())
        PicIco_->setPixmap(QPixmap::fromImage(picture));
    else if (repli)
        PicIco_->setPixmap(Sac_->pixmap());
}

void Av05::ChoisitMenu(const QString& texte) {
    if (texte != kNouveau) {
        bool lu = false;
        // The entry number is read from the item text after its first five characters, as
        // sectionChoix builds it. A text that does not parse, or a number outside 1 to NbOutils
        // (such as 4 with three entries), leaves the editor as it is.
        const int numero = texte.mid(5).toInt(&lu);
        if (!lu || numero < 1 || numero > shell_.NbOutils)
            return;
        OutilEdite_ = static_cast<std::int16_t>(numero);
        const EntreeOutil& e = shell_.tableOutils[static_cast<std::size_t>(numero - 1)];
        Text1_->setText(e.IconeOutil);
        montreIcone(e.IconeOutil, true);
        Text2_->setText(e.TitreOutil);
        Text3_->setPlainText(e.CommandeOutil);
        montreType(ConstructionMenus::estProgramme(e.TypeOutil));
        Champs_->show();
        return;
    }
    // <Nouveau> edits the slot just past the last entry: with 3 entries, OutilEdite_ becomes 4 and
    // the combo shows section 4's name. The slot exists because <Nouveau> is only listed below 99
    // entries.
    OutilEdite_ = static_cast<std::int16_t>(shell_.NbOutils + 1);
    Combo1_->setEditText(SchemaParametres::sectionChoix(OutilEdite_));
    Text1_->clear();
    PicIco_->clear();
    Text2_->clear();
    Text3_->clear();
    // A new entry starts as a program, with the focus in its title box.
    montreType(true);
    Champs_->show();
    Text2_->setFocus();
}

void Av05::Qtype_Click(int index) {
    montreType(index == 0);
}

void Av05::RechercheIcone() {
    Parametres& p = shell_.parametres;
    const QFileInfo dossier(p.RepIcones);
    // An unset, missing or unreadable icon folder is replaced in the settings by the skin's icon
    // folder under the program folder, so the next search starts there too.
    if (p.RepIcones.trimmed().isEmpty() || !dossier.isDir() || !dossier.isReadable())
        p.RepIcones = Habillage::dossierIcones(shell_.environment().programFolder);
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Recherche icône");
    demande.filter = QStringLiteral("Icône (*.ico)|*.ico");
    demande.defaultExtension = QStringLiteral("ico");
    demande.fileName = QStringLiteral("*.ico");
    demande.initialFolder = p.RepIcones;
    const auto choisi = shell_.dialogs().openFile(demande);
    // Cancelled: the path and the picture stay as they were.
    if (!choisi)
        return;
    Text1_->setText(*choisi);
    montreIcone(*choisi, false);
}

void Av05::RechercheProgramme() {
    Dialogs::FileRequest demande;
    demande.title = QStringLiteral("Recherche programme");
    demande.filter = QStringLiteral("Exécutable (*.exe)|*.exe");
    demande.defaultExtension = QStringLiteral("exe");
    demande.fileName = QStringLiteral("*.exe");
    // Starts in the process's current folder; a cancelled dialog leaves the command unchanged.
    demande.initialFolder = QDir::currentPath();
    if (const auto choisi = shell_.dialogs().openFile(demande))
        Text3_->setPlainText(*choisi);
}

// Writes the edited entry into the module's table, or offers to delete it when title and command
// are both blank. Either way, the combo is rebuilt and the editor closes.
void Av05::ValideMenu() {
    if (OutilEdite_ < 1) // nothing chosen: the editor is hidden
        return;
    // Each value goes to one line of the settings file: a line break pasted into a box, or
    // held by a chosen file's name, would have the whole save refused.
    const QString icone = ProfileStore::withoutLineBreaks(Text1_->text());
    const QString titre = ProfileStore::withoutLineBreaks(Text2_->text());
    const QString commande = ProfileStore::withoutLineBreaks(Text3_->toPlainText());
    const bool programme = Qtype_[0]->isChecked();
    // A title or a command alone is enough to count as an edit, which refus then checks in full;
    // an icon alone counts as blank.
    if (!titre.trimmed().isEmpty() || !commande.trimmed().isEmpty()) {
        if (const auto refus = ConstructionMenus::refus(icone, titre, commande, programme)) {
            shell_.dialogs().message(*refus, ConstructionMenus::kTitre, Dialogs::Icon::None);
            return;
        }
        // Stored under OutilEdite_, with the type kept as "exe" or "url", the text that
        // estProgramme reads back.
        shell_.tableOutils[static_cast<std::size_t>(OutilEdite_ - 1)] = {
            icone, titre, commande, programme ? QStringLiteral("exe") : QStringLiteral("url")};
        // A new entry, one past the last, raises the count by one.
        if (OutilEdite_ > shell_.NbOutils)
            shell_.NbOutils = OutilEdite_;
    } else {
        const QString question = QStringLiteral("Voulez-vous supprimer ce menu (%1) ?")
                                     .arg(Combo1_->currentText().trimmed());
        // No, the default answer, drops the edits as a cancel would.
        if (!shell_.dialogs().askDefaultNo(question, ConstructionMenus::kTitre)) {
            AnnuleMenu();
            return;
        }
        // For a new entry not yet in the table, supprime finds its number past the count and
        // changes nothing.
        ConstructionMenus::supprime(shell_.tableOutils, shell_.NbOutils, OutilEdite_);
    }
    ComboIni();
    // The table now differs from the file, so the save becomes available.
    SSCommand2_->show();
    AnnuleMenu();
}

void Av05::AnnuleMenu() {
    Text1_->clear();
    Text2_->clear();
    Text3_->clear();
    PicIco_->clear();
    Combo1_->setEditText(QString());
    Champs_->hide();
    Combo1_->setFocus();
}

void Av05::EnregistreMenus() {
    const auto changements = ConstructionMenus::enregistrement(shell_.tableOutils, shell_.NbOutils,
                                                               NbOutilsAuChargement_);
    // With no entries now and none at load, there is nothing to write and the builder just closes.
    if (!changements.empty()) {
        const auto resultat = EcritureParametres::ecrit(shell_.settingsPath(), changements);
        if (!resultat) {
            // The edits stay in the builder, so that the user can try again.
            shell_.dialogs().message(
                QStringLiteral("Les menus n'ont pas pu être enregistrés dans le fichier\n%1\n%2")
                    .arg(shell_.settingsPath(), resultat.raison),
                ConstructionMenus::kTitre, Dialogs::Icon::Warning);
            return;
        }
    }
    // Reached only after a write that succeeded, or with nothing to write.
    SSCommand2_->hide();
    FermeConstruction();
}

void Av05::FermeConstruction() {
    ShellModule& shell = shell_; // the slide-out unloads this window
    shell.SortieAv05();
    shell.showWindow(NomsFenetres::av04);
}
