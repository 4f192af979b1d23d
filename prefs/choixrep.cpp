#include "prefs/choixrep.h"

#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "prefs/controlesprefs.h"
#include "widgets/artwork.h"
#include "widgets/boitepicture.h"
#include "widgets/couleurs.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

#include <algorithm>
#include <utility>
#include <vector>

using namespace ControlesPrefs;

namespace {

BoitePicture* croix(QWidget* parent, const char* nom) {
    auto* box = new BoitePicture(parent);
    box->setObjectName(QString::fromUtf8(nom));
    box->setPicture(QPixmap::fromImage(Artwork::closePicture()));
    box->setCursor(Artwork::pointer());
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The mounted volume holding a path: the longest mount point that the path lies under.
QString volumeDe(const QString& chemin, const QStringList& volumes) {
    if (!QDir::isAbsolutePath(chemin))
        return {};
    QString meilleur;
    for (const QString& racine : volumes) {
        const QString prefixe =
            racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/');
        const bool dedans = chemin == racine || chemin.startsWith(prefixe);
        if (dedans && racine.size() > meilleur.size())
            meilleur = racine;
    }
    return meilleur;
}

} // namespace

ChoixRep::ChoixRep(QWidget* onglets, QWidget* parent) : Panneau3D(parent), SSTab1_(onglets) {
    setObjectName(QStringLiteral("ChoixRep"));
    resize(Twips::size(2745, 2820));
    hide();
    auto* titre = new QLabel(QStringLiteral(" Choix Répertoire"), this);
    titre->setObjectName(QStringLiteral("Label4"));
    titre->setGeometry(Twips::rect(30, 30, 2680, 260));
    titre->setFont(Polices::gras(titre->font()));
    Peinture::fond(titre, Couleurs::kBleuMarine);
    couleurTexte(titre, Qt::white);
    Picture3_ = croix(this, "Picture3");
    Picture3_->setGeometry(Twips::rect(2485, 45, 195, 195));
    connect(Picture3_, &BoitePicture::clicked, this, &ChoixRep::Picture3_Click);

    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName(QStringLiteral("Drive1"));
    Drive1_->setGeometry(Twips::rect(120, 400, 2480, 315));
    connect(Drive1_, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        const QString volume = Drive1_->itemText(index);
        if (pointeDir1(volume)) {
            Dir1_Change();
            return;
        }
        montreVolumeDe(cheminDir1_); // the volume of the folder still listed
        emit dossierIllisible(volume);
    });

    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    Dir1_->setGeometry(Twips::rect(120, 810, 2475, 1830));
    connect(Dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString suivant =
            QDir::cleanPath(cheminDir1_ + QLatin1Char('/') + item->data(Qt::UserRole).toString());
        if (pointeDir1(suivant))
            Dir1_Change();
        else
            emit dossierIllisible(suivant);
    });
}

// The folder list shows a folder's parent ("..") and its subfolders, read through the folder
// walk: a name that is not UTF-8 shows as read and still leads to its very folder, the path
// being carried by its bytes (see CheminOctets::chemin). False, and the list as it was, when
// the folder cannot be listed.
bool ChoixRep::pointeDir1(const QString& dossier) {
    if (dossier.isEmpty())
        return false;
    const QString chemin = QDir::cleanPath(
        QDir::isAbsolutePath(dossier) ? dossier : QDir::current().absoluteFilePath(dossier));
    const auto entrees = ParcoursDossiers::entrees(chemin);
    if (!entrees)
        return false;
    std::vector<std::pair<QString, QString>> dossiers; // as read, as carried
    for (const ParcoursDossiers::Entree& e : *entrees) {
        if (e.genre != ParcoursDossiers::Genre::Fichier)
            dossiers.emplace_back(CheminOctets::texte(e.nom), CheminOctets::chemin(e.nom));
    }
    std::sort(dossiers.begin(), dossiers.end(), [](const auto& a, const auto& b) {
        const int ordre = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return ordre != 0 ? ordre < 0 : a.second < b.second;
    });
    cheminDir1_ = chemin;
    Dir1_->clear();
    if (cheminDir1_ != QLatin1String("/"))
        dossiers.insert(dossiers.begin(), {QStringLiteral(".."), QStringLiteral("..")});
    for (const auto& [lu, porte] : dossiers) {
        auto* item = new QListWidgetItem(lu, Dir1_);
        item->setData(Qt::UserRole, porte);
    }
    return true;
}

// The drive list: "/" and the mounted volumes, the one holding the path chosen. False when the
// path lies on none of them.
bool ChoixRep::pointeDrive1(const QString& chemin) {
    QStringList volumes{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volumes.contains(volume.rootPath()))
            volumes << volume.rootPath();
    }
    Drive1_->clear();
    Drive1_->addItems(volumes);
    return montreVolumeDe(chemin);
}

// Chooses in the drive list the volume holding the path; false when none does.
bool ChoixRep::montreVolumeDe(const QString& chemin) {
    QStringList volumes;
    for (int i = 0; i < Drive1_->count(); ++i)
        volumes << Drive1_->itemText(i);
    const QString volume = volumeDe(QDir::cleanPath(chemin), volumes);
    Drive1_->setCurrentIndex(static_cast<int>(volumes.indexOf(volume)));
    return !volume.isEmpty();
}

void ChoixRep::Dir1_Change() {
    if (isHidden())
        return;
    emit dossierOuvert(CibleRep_, cheminDir1_);
}

void ChoixRep::ouvre(int cible, int haut, int gauche) {
    CibleRep_ = cible;
    move(Twips::px(gauche), Twips::px(haut));
    SSTab1_->setEnabled(false);
    raise();
    show();
}

void ChoixRep::Picture3_Click() {
    SSTab1_->setEnabled(true);
    hide();
}
