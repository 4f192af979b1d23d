/*
 * Runs the folders tab: fields for the documents root, the client folders, the cards and the
 * icons, two browse buttons that open the shared folder chooser, and a VALIDER button. A folder
 * picked in the chooser is kept aside, carried by its bytes, while its field shows it readably.
 * cheminDe returns that carried path for as long as the field still shows it unedited. Validation
 * checks length, storability and plain names in turn before copying all four values into the
 * module's settings.
 */
#include "prefs/ongletdossiers.h"

#include "platform/cheminoctets.h"
#include "platform/dialogs.h"
#include "platform/nomsimple.h"
#include "platform/profilestore.h"
#include "prefs/choixrep.h"
#include "shell/habillage.h"
#include "shell/shellmodule.h"
#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/controles.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ControlesPrefs;

namespace {

// A path carried by its bytes (see CheminOctets::chemin), as the user reads it.
QString lisible(const QString& porte) {
    // The carried path goes back to its bytes and then to display text, so a name that is not
    // UTF-8 still reads as characters.
    return CheminOctets::texteDuChemin(CheminOctets::octets(porte));
}

} // namespace

OngletDossiers::OngletDossiers(ShellModule& module, int decalageOnglet, QWidget* page,
                               ChoixRep* choixRep, QObject* parent)
    : Onglet(module, decalageOnglet, parent), ChoixRep_(choixRep) {
    construitDossiers(page);
    relieChoixRep();
}

void OngletDossiers::affiche() {
    const Parametres& p = module_.parametres;
    Text4_->setPlainText(p.RepDocuments);
    Text5_->setText(p.RepDossiers);
    Text6_->setText(p.RepFiches);
    Text7_->setPlainText(p.RepIcones);
    // Hidden last: the textChanged handlers fired by the setters found every field equal to
    // memory, so nothing shows it again.
    SSCommand8_->hide();
}

QString OngletDossiers::icones() const {
    return Text7_->toPlainText();
}

// The chooser writes each folder the user opens into the field it was opened for, and the user
// hears of a folder it could not open.
void OngletDossiers::relieChoixRep() {
    connect(ChoixRep_, &ChoixRep::dossierOuvert, this, [this](int cible, const QString& chemin) {
        // Only targets 2 and 3 are handled. The field gets the readable form, and the carried path
        // is kept for cheminDe.
        if (cible == 2) {
            choisiDocuments_ = chemin;
            Text4_->setPlainText(lisible(chemin));
        } else if (cible == 3) {
            choisiIcones_ = chemin;
            Text7_->setPlainText(lisible(chemin));
        }
    });
    connect(ChoixRep_, &ChoixRep::dossierIllisible, this, [this](const QString& chemin) {
        module_.dialogs().message(
            QStringLiteral("Le dossier\n%1\nn'a pas pu être lu : il a pu être supprimé, ou vous "
                           "n'avez pas le droit de l'ouvrir.")
                .arg(lisible(chemin)),
            kTitre, Dialogs::Icon::Warning);
    });
}

QString OngletDossiers::cheminDe(const QPlainTextEdit* champ, const QString& choisi) {
    const QString texte = champ->toPlainText();
    // If the user edits the shown form of a chosen path, the edited text is returned. With nothing
    // chosen, the text is returned as is.
    return !choisi.isEmpty() && texte == lisible(choisi) ? choisi : texte;
}

// The settings file holds text: a folder whose name is not UTF-8, or holds a line break, would
// be stored as another path, one that leads elsewhere (a documents root made anew there, empty).
bool OngletDossiers::refuseSiAilleurs(const QString& valeur, const QPlainTextEdit* champ,
                                      const QString& choisi, const QString& nom) {
    const QString chemin = cheminDe(champ, choisi);
    // A refusal needs two things: the field still holds the chosen path, and the value to store
    // differs from it byte for byte. A typed path is never refused here.
    if (chemin != choisi || CheminOctets::octets(valeur) == CheminOctets::octets(chemin))
        return false;
    module_.dialogs().message(
        QStringLiteral("Le dossier choisi pour le champ « %1 » ne peut pas être enregistré dans "
                       "le fichier des paramètres : son nom y serait changé et désignerait un "
                       "autre dossier.\n%2\nRenommez ce dossier, ou choisissez-en un autre.")
            .arg(nom, lisible(chemin)),
        kTitre, Dialogs::Icon::Warning);
    return true;
}

bool OngletDossiers::refuseSiIconesAilleurs(const QString& valeur) {
    return refuseSiAilleurs(valeur, Text7_, choisiIcones_, QStringLiteral("Répertoire icônes"));
}

// The client folders and the cards lie in one folder of the documents root, named by one plain
// name: a path there ("../x") would put them outside it. A blank field stands for the default.
bool OngletDossiers::refuseSiPasUnNom(const QString& valeur, const QString& champ) {
    // A blank value skips the check. Otherwise, a non-empty reason from NomSimple::refus refuses
    // the value and is shown trimmed.
    const QString refus = valeur.trimmed().isEmpty() ? QString() : NomSimple::refus(valeur);
    if (refus.isEmpty())
        return false;
    module_.dialogs().message(
        QStringLiteral("Le champ « %1 » doit être un simple nom de dossier, pris dans le "
                       "répertoire des documents.\n%2")
            .arg(champ, refus.trimmed()),
        kTitre, Dialogs::Icon::Warning);
    return true;
}

void OngletDossiers::construitDossiers(QWidget* page) {
    legende(page, "Label6", QStringLiteral("Répertoire documents :"), 110, 410, 3000, 285);
    Text4_ = boiteMultiligne(page, "Text4");
    placeDansOnglet(Text4_, 110, 680, 3045, 600);
    SSCommand7_ = Controles::bouton(page, "SSCommand7", QRect(), Artwork::browse());
    placeDansOnglet(SSCommand7_, 3165, 725, 270, 300);
    connect(SSCommand7_, &BoutonImage::clicked, this, &OngletDossiers::ChoixRepDocuments);

    legende(page, "Label8", QStringLiteral("Répertoire dossiers :"), 110, 1620, 1600, 285);
    Text5_ = boiteTexte(page, "Text5");
    placeDansOnglet(Text5_, 1730, 1600, 1600, 285);
    legende(page, "Label9", QStringLiteral("Répertoire fiches :"), 110, 2090, 1600, 285);
    Text6_ = boiteTexte(page, "Text6");
    placeDansOnglet(Text6_, 1730, 2060, 1600, 285);

    legende(page, "Label7", QStringLiteral("Répertoire icônes :"), 110, 2660, 3000, 285);
    Text7_ = boiteMultiligne(page, "Text7");
    placeDansOnglet(Text7_, 110, 2920, 3045, 600);
    SSCommand9_ = Controles::bouton(page, "SSCommand9", QRect(), Artwork::browse());
    placeDansOnglet(SSCommand9_, 3165, 2920, 270, 300);
    connect(SSCommand9_, &BoutonImage::clicked, this, &OngletDossiers::ChoixRepIcones);

    const Parametres& p = module_.parametres;
    // The lambdas hold p by reference to the module's settings, so each edit is compared with the
    // value applied last.
    connect(Text4_, &QPlainTextEdit::textChanged, this,
            [this, &p] { Dossier_Change(Text4_->toPlainText(), p.RepDocuments); });
    connect(Text5_, &QLineEdit::textChanged, this,
            [this, &p](const QString& t) { Dossier_Change(t, p.RepDossiers); });
    connect(Text6_, &QLineEdit::textChanged, this,
            [this, &p](const QString& t) { Dossier_Change(t, p.RepFiches); });
    connect(Text7_, &QPlainTextEdit::textChanged, this,
            [this, &p] { Dossier_Change(Text7_->toPlainText(), p.RepIcones); });

    SSCommand8_ = boutonValider(page, "SSCommand8", 3985);
    connect(SSCommand8_, &BoutonImage::clicked, this, &OngletDossiers::ValideDossiers);
}

void OngletDossiers::Dossier_Change(const QString& texte, const QString& memoire) {
    // Both sides are trimmed, so added spaces alone do not show the button. Nothing here hides it
    // again when the text returns to memory.
    if (texte.trimmed() != memoire.trimmed())
        SSCommand8_->show();
}

void OngletDossiers::ValideDossiers() {
    // Line breaks go first, so the checks and the stored values see the text the save will write.
    const QString documents = ProfileStore::withoutLineBreaks(Text4_->toPlainText());
    const QString dossiers = ProfileStore::withoutLineBreaks(Text5_->text());
    const QString fiches = ProfileStore::withoutLineBreaks(Text6_->text());
    const QString icones = ProfileStore::withoutLineBreaks(Text7_->toPlainText());
    // The first refusal stops the rest, so the user sees one message and nothing is applied. The
    // icons value is checked trimmed but stored untrimmed.
    if (refuseSiTropLong(documents, QStringLiteral("Répertoire documents")) ||
        refuseSiTropLong(dossiers, QStringLiteral("Répertoire dossiers")) ||
        refuseSiTropLong(fiches, QStringLiteral("Répertoire fiches")) ||
        refuseSiTropLong(icones.trimmed(), QStringLiteral("Répertoire icônes")) ||
        refuseSiAilleurs(documents, Text4_, choisiDocuments_,
                         QStringLiteral("Répertoire documents")) ||
        refuseSiIconesAilleurs(icones.trimmed()) ||
        refuseSiPasUnNom(dossiers, QStringLiteral("Répertoire dossiers")) ||
        refuseSiPasUnNom(fiches, QStringLiteral("Répertoire fiches")))
        return;
    Parametres& p = module_.parametres;
    p.RepDocuments = documents;
    p.RepDossiers = dossiers;
    p.RepFiches = fiches;
    p.RepIcones = icones;
    // The fields show what was applied.
    if (Text4_->toPlainText() != documents)
        Text4_->setPlainText(documents);
    // As with the documents field, the text is rewritten only when line breaks were removed, which
    // spares a needless textChanged and a caret reset.
    if (Text7_->toPlainText() != icones)
        Text7_->setPlainText(icones);
    Text5_->setText(dossiers);
    Text6_->setText(fiches);
    SSCommand8_->hide();
}

void OngletDossiers::ChoixRepDocuments() {
    // A second browse while the chooser is shown does nothing, so its target cannot switch during
    // a choice.
    if (!ChoixRep_->isHidden())
        return;
    const QString dossier = cheminDe(Text4_, choisiDocuments_).trimmed();
    // With no volume holding the path, no drive entry is selected, and the folder list is still
    // tried below.
    ChoixRep_->pointeDrive1(dossier);
    // A documents root that does not exist opens the chooser on its nearest existing parent.
    QString essai = dossier;
    // For example, with /a/b/new missing it tries /a/b, then /a. An empty path, or a path that is
    // its own parent, falls back to the root.
    while (!ChoixRep_->pointeDir1(essai)) {
        const QString parent = QFileInfo(essai).absolutePath();
        if (essai.isEmpty() || parent == essai) {
            ChoixRep_->pointeDir1(QStringLiteral("/"));
            break;
        }
        essai = parent;
    }
    ChoixRep_->ouvre(2, 2460, 780);
}

void OngletDossiers::ChoixRepIcones() {
    if (!ChoixRep_->isHidden())
        return;
    const QString dossier = cheminDe(Text7_, choisiIcones_).trimmed();
    // An icons folder on no listed volume, or one that cannot be listed, gives way to the default
    // folder under the program folder. The field's change shows VALIDER first, since memory is
    // updated only after it.
    if (!ChoixRep_->pointeDrive1(dossier) || !ChoixRep_->pointeDir1(dossier)) {
        Text7_->setPlainText(Habillage::dossierIcones(module_.environment().programFolder));
        ChoixRep_->pointeDrive1(Text7_->toPlainText());
        // If even the default cannot be listed, the list shows the program folder while the field
        // keeps the default.
        if (!ChoixRep_->pointeDir1(Text7_->toPlainText()))
            ChoixRep_->pointeDir1(module_.environment().programFolder);
        module_.parametres.RepIcones = Text7_->toPlainText();
    }
    // Opens for target 3 near the dialog's top left corner; the tabs stay disabled until the cross
    // closes it.
    ChoixRep_->ouvre(3, 100, 100);
}
