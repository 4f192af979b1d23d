#include "clients/av03.h"

#include "clients/lancementdocument.h"
#include "clients/listagedossiers.h"
#include "clients/nouveaudocument.h"
#include "clients/programmeassocie.h"
#include "platform/cheminoctets.h"
#include "platform/clock.h"
#include "platform/ordrefrancais.h"
#include "platform/parcoursdossiers.h"
#include "platform/programstarter.h"
#include "platform/winvalues.h"
#include "shell/habillage.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/curseurattente.h"
#include "widgets/lignesentieres.h"
#include "widgets/nomsfenetres.h"
#include "widgets/outline.h"
#include "widgets/panneau3d.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

Panneau3D* panneau(QWidget* parent, const char* nom, int left, int top, int width, int height) {
    auto* p = new Panneau3D(parent);
    p->setObjectName(QString::fromLatin1(nom));
    Twips::place(p, left, top, width, height);
    return p;
}

// The matter node exists only when a client and a matter were both chosen.
QString dossierDuMode(const ShellModule& shell) {
    const SelectionEnCours& s = shell.selectionEnCours;
    return s.ClientChoisi.isEmpty() ? QString() : s.DossierChoisi;
}

} // namespace

Av03::Av03(ShellModule& shell, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), shell_(shell),
      dossierChoisi_(shell.selectionEnCours.DossierChoisi),
      cheminClient_(shell.selectionEnCours.CheminClient),
      arbre_(cheminClient_, dossierDuMode(shell),
             dossierDuMode(shell).isEmpty() ? QString() : shell.selectionEnCours.NomRepDossier) {
    setObjectName(NomsFenetres::av03);
    setWindowTitle(QStringLiteral("Varnotek"));
    // The layout was drawn for an 8-point "MS Sans Serif": the tree, the list and the panel take
    // it from the window, as in the other windows.
    setFont(Polices::msSansSerif());
    cadre_ = new CadreArrime(this, [this] { shell_.EntreeAv03(); });
    construit();
    // Where the face is missing a wider one stands in: each caption then shrinks to its place.
    for (QLabel* label : {Label1_, Label2_})
        Polices::ajuste(label);

    // Right below the main window as it stands now, just beyond the right screen edge: the
    // activation slides it in.
    resize(SSPanel1_->size());
    shell_.placeSousPrincipale(this);

    chargeImages();
    // The root stands for the client's folder: its showing at the end of the tree's building
    // points the file list there.
    InitOutline();

    for (const EntreeExt& slot : shell_.tableExt) {
        if (!slot.ExtType.trimmed().isEmpty() && slot.ExtCreation)
            Combo1_->addItem(slot.ExtType);
    }
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());

    for (Panneau3D* p : {SSPanel1_, SSPanel2_, SSPanel3_, SSPanel4_})
        p->setBackgroundFromText(shell_.parametres.CouleurFond);
}

void Av03::construit() {
    SSPanel1_ = panneau(this, "SSPanel1", 0, 0, 3750, 6420);

    Picture2_ = cadre_->boiteFermeture(SSPanel1_, 3490, 50, [this] { FermeDossier(); });

    SSPanel2_ = panneau(SSPanel1_, "SSPanel2", 90, 90, 3570, 1575);
    Outline1_ = new Outline(SSPanel2_);
    Outline1_->setObjectName(QStringLiteral("Outline1"));
    Twips::place(Outline1_, 25, 25, 3520, 1500);
    // The close box stands over the top of the tree's scroll bar: the bar starts below it, so
    // that its arrow stays whole and can be clicked.
    auto* sousLaFermeture = new QWidget;
    sousLaFermeture->setFixedHeight(Twips::px(50 + 195 - 90 - 25));
    Outline1_->addScrollBarWidget(sousLaFermeture, Qt::AlignTop);
    connect(Outline1_, &Outline::nodeClicked, this, &Av03::AfficheDossier);
    connect(Outline1_, &Outline::nodeDoubleClicked, this, &Av03::OuvreExplorateur);

    File1_ = new QListWidget(SSPanel1_);
    File1_->setObjectName(QStringLiteral("File1"));
    Twips::place(File1_, 90, 1680, 3565, 2460);
    QPalette blanc = File1_->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    File1_->setPalette(blanc);
    File1_->viewport()->setCursor(Artwork::pointer());
    File1_->setItemDelegate(new LignesEntieres(File1_));
    connect(File1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OuvreDocument(item, false); });
    connect(File1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OuvreDocument(item, true); });

    SSPanel3_ = panneau(SSPanel1_, "SSPanel3", 90, 4215, 3570, 2100);
    SSPanel4_ = panneau(SSPanel3_, "SSPanel4", 45, 30, 3465, 240);
    SSPanel4_->setCaption(QStringLiteral("Nouveau document"));
    Label1_ = Controles::etiquette(SSPanel3_, "Label1", QStringLiteral("Type de document :"),
                                   Couleurs::kRougeFonce);
    Twips::place(Label1_, 150, 340, 3300, 195);
    Combo1_ = new QComboBox(SSPanel3_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Twips::place(Combo1_, 150, 580, 3300, 315);
    // The box also reports a typed text that matches a type when its typing ends: only a
    // type picked from the list proposes a name.
    // The box hands its focus and key events to its text line without an event of its own.
    Combo1_->installEventFilter(this);
    Combo1_->lineEdit()->installEventFilter(this);
    connect(Combo1_, &QComboBox::activated, this, [this] {
        if (!saisieFinie_)
            ProposeNom();
    });
    Label2_ = Controles::etiquette(SSPanel3_, "Label2", QStringLiteral("Nom du nouveau document :"),
                                   Couleurs::kRougeFonce);
    Twips::place(Label2_, 150, 970, 3300, 195);
    NewDoc_ = new QLineEdit(SSPanel3_);
    NewDoc_->setObjectName(QStringLiteral("NewDoc"));
    Twips::place(NewDoc_, 150, 1250, 3300, 315);
    SSCommand2_ = Controles::boutonCoche(SSPanel3_, "SSCommand2", QStringLiteral("Créer"),
                                         Twips::rect(1000, 1640, 1455, 435));
    connect(SSCommand2_, &BoutonImage::clicked, this, &Av03::CreeDocument);

    // What could not be done is said over the foot of the file list, until the next action.
    Message_ = Controles::etiquette(SSPanel1_, "Message", QString(), Couleurs::kRougeFonce);
    Twips::place(Message_, 90, 3600, 3565, 540);
    Message_->setWordWrap(true);
    Message_->setAlignment(Qt::AlignCenter);
    Message_->setFrameShape(QFrame::Box);
    Peinture::fond(Message_, QColor(255, 255, 225));
    Message_->setFont(Polices::gras(Message_->font()));
    Message_->hide();
    // The close box overlaps the tree's frame: it stays on top, where it can be clicked.
    Picture2_->raise();
}

void Av03::chargeImages() {
    // folder1 is the closed folder of every node, folder2 the open one of the node shown, as
    // the default skin draws them; a missing picture keeps the built-in one.
    const Habillage skin(shell_.parametres.RepSkin);
    const auto picture = [&skin](Habillage::Fichier fichier, QImage (*integree)()) {
        return QIcon(skin.image(fichier).value_or(QPixmap::fromImage(integree())));
    };
    Outline1_->setPictureClosed(picture(Habillage::Fichier::Folder1, &Artwork::folderClosed));
    Outline1_->setPictureOpen(picture(Habillage::Fichier::Folder2, &Artwork::folderOpen));
}

void Av03::InitOutline() {
    // Every client's folders may take seconds to walk on a file server.
    const CurseurAttente attente;
    AffDir();
    AjouteRep();
}

void Av03::AffDir() {
    listage_ = ListageDossiers::AffDir(arbre_.dossierAScanner(), cheminClient_);
    list1_.clear();
    list1_.reserve(static_cast<qsizetype>(listage_.size()));
    for (const ListageDossiers::Entree& e : listage_)
        list1_ << e.texte;
}

void Av03::AjouteRep() {
    arbre_.AjouteRep(listage_);
    const auto& modele = arbre_.noeuds();
    std::vector<QTreeWidgetItem*> noeuds(modele.size(), nullptr);
    // The nodes are made before the tree is handed to the view, which then lays it out once.
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const ArbreDossiers::Noeud& n = modele[i];
        QTreeWidgetItem* parent =
            n.parent < 0 ? nullptr : noeuds[static_cast<std::size_t>(n.parent)];
        QTreeWidgetItem* noeud = Outline1_->newNode(n.texte, parent);
        noeud->setData(0, Qt::UserRole, static_cast<int>(i));
        noeuds[i] = noeud;
    }
    Outline1_->addTopLevelItem(noeuds.front());
    Outline1_->expandAll();
    Outline1_->setCurrentItem(noeuds.front());
    AfficheDossier();
}

bool Av03::litFichiers(const QString& dossier, const QByteArray& octets) {
    auto entrees = ParcoursDossiers::entrees(octets);
    if (!entrees)
        return false;
    std::erase_if(*entrees, [](const ParcoursDossiers::Entree& e) {
        return e.genre != ParcoursDossiers::Genre::Fichier;
    });
    OrdreFrancais::trie(
        *entrees, [](const ParcoursDossiers::Entree& e) { return CheminOctets::texte(e.nom); });
    File1_->clear();
    for (const ParcoursDossiers::Entree& e : *entrees) {
        auto* item = new QListWidgetItem(CheminOctets::texte(e.nom), File1_);
        item->setData(Qt::UserRole, e.nom);
    }
    dossierCourant_ = dossier;
    dossierOctets_ = octets;
    return true;
}

void Av03::AfficheDossier() {
    QTreeWidgetItem* noeud = Outline1_->currentItem();
    const int index = noeud ? noeud->data(0, Qt::UserRole).toInt() : -1;
    QTreeWidgetItem* montre = Outline1_->openNode();
    if (noeud && litFichiers(arbre_.dossierDe(index), arbre_.octetsDe(index))) {
        montre = noeud;
        cacheMessage();
    } else if (noeud) {
        montreMessage(QStringLiteral("Le dossier « %1 » n'existe pas ! ").arg(noeud->text(0)));
    }
    // The highlight follows the folder actually shown.
    Outline1_->setCurrentItem(montre);
    if (!montre)
        Outline1_->clearSelection();
    Outline1_->setOpenNode(montre);
}

void Av03::OuvreExplorateur() {
    AfficheDossier();
    if (!dossierUtilisable().isEmpty())
        shell_.starter().openFolder(CheminOctets::chemin(dossierOctets_));
}

QString Av03::dossierUtilisable() {
    if (!dossierCourant_.isEmpty() && ParcoursDossiers::lisible(dossierOctets_))
        return dossierCourant_;
    montreMessage(dossierCourant_.isEmpty() ? QStringLiteral("Aucun dossier n'est affiché ! ")
                                            : QStringLiteral("Le dossier « %1 » n'existe plus ! ")
                                                  .arg(QDir(dossierCourant_).dirName()));
    return QString();
}

void Av03::OuvreDocument(QListWidgetItem* fichier, bool doubleClic) {
    if (!fichier || shell_.parametres.ModeClic != (doubleClic ? 2 : 1))
        return;
    const QString nom = fichier->text();
    const qsizetype point = nom.indexOf(QLatin1Char('.'));
    if (point < 0)
        return;
    const QString dossier = dossierUtilisable();
    if (dossier.isEmpty())
        return;
    cacheMessage();
    const QString programme =
        ProgrammeAssocie::pour(nom.mid(point), shell_.tableExt, shell_.registry());
    // The path keeps the bytes of names that are not UTF-8, so that the program opens the very
    // file listed.
    const QString chemin =
        QDir(CheminOctets::chemin(dossierOctets_))
            .filePath(CheminOctets::chemin(fichier->data(Qt::UserRole).toByteArray()));
    LancementDocument::lance(shell_.starter(), programme, chemin);
}

void Av03::ProposeNom() {
    if (!NewDoc_->text().trimmed().isEmpty())
        return;
    NewDoc_->setText(NouveauDocument::nomPropose(dossierChoisi_, shell_.clock().now().date()));
}

void Av03::CreeDocument() {
    const QString extension =
        NouveauDocument::extensionDuType(shell_.tableExt, Combo1_->currentText());
    if (const QString refus = NouveauDocument::refus(NewDoc_->text(), extension);
        !refus.isEmpty()) {
        montreMessage(refus);
        return;
    }
    const QString dossier = dossierUtilisable();
    if (dossier.isEmpty())
        return;
    cacheMessage();
    const QString chemin = QDir(CheminOctets::chemin(dossierOctets_))
                               .filePath(NouveauDocument::nomFichier(NewDoc_->text(), extension));
    // A file that cannot be made still has its program started, which may make it itself; the
    // user is told that the browser could not.
    if (!NouveauDocument::cree(chemin))
        montreMessage(QStringLiteral("Le document « %1 » n'a pas pu être créé ! ")
                          .arg(QFileInfo(chemin).fileName()));
    const QString programme = ProgrammeAssocie::pour(extension, shell_.tableExt, shell_.registry());
    LancementDocument::lance(shell_.starter(), programme, chemin);
}

void Av03::FermeDossier() {
    shell_.FermeArrimee(NomsFenetres::av03);
}

bool Av03::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1_ || watched == Combo1_->lineEdit()) {
        const bool fin = event->type() == QEvent::FocusOut ||
                         (event->type() == QEvent::KeyPress &&
                          (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        if (fin) {
            // Until this event is done.
            saisieFinie_ = true;
            QTimer::singleShot(0, this, [this] { saisieFinie_ = false; });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Av03::montreMessage(const QString& texte) {
    Message_->setText(texte);
    // A long folder name takes more lines: the message then grows upwards over the file list,
    // its foot staying on the list's foot.
    const int hauteur =
        std::clamp(Message_->heightForWidth(Message_->width()), Twips::px(540), File1_->height());
    Message_->setGeometry(Message_->x(), File1_->geometry().bottom() + 1 - hauteur,
                          Message_->width(), hauteur);
    Message_->show();
    Message_->raise();
}

void Av03::cacheMessage() {
    Message_->hide();
}
