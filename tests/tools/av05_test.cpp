#include "outilsfixture.h"
#include "support/faces.h"
#include "support/libelles.h"
#include "tools/av04.h"
#include "tools/av05.h"
#include "tools/lecteuroutils.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kDonnees = QStringLiteral(VARNOTEK_TOOLS_TEST_DATA);

QByteArray donnee(const char* nom) {
    return readBytes(kDonnees + "/" + nom);
}

class Av05Test : public ::testing::Test, protected OutilsFixture {
  protected:
    Av05Test() {
        enregistre<Av04>("av04");
        enregistre<Av05>("av05");
    }

    // The builder as the tools bar leaves it: the table read from the settings file.
    Av05* ouvre(const QByteArray& octets) {
        ecritIni(octets);
        module->NbOutils = LecteurOutils::lit(ini(), module->tableOutils);
        fenetre = qobject_cast<Av05*>(module->showWindow("av05"));
        return fenetre;
    }

    template <typename T = QWidget> T* c(const char* nom) const {
        T* w = fenetre->findChild<T*>(QLatin1String(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    QComboBox* combo() const { return c<QComboBox>("Combo1"); }
    QStringList elements() const {
        QStringList e;
        for (int i = 0; i < combo()->count(); ++i)
            e << combo()->itemText(i);
        return e;
    }
    void choisit(const QString& texte) const {
        const int i = combo()->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        // As a pick in the list: the item becomes the current one, then the pick is signalled.
        combo()->setCurrentIndex(i);
        emit combo()->activated(i);
    }
    void tape(const char* boite, const QString& texte) const {
        QWidget* w = c(boite);
        if (auto* ligne = qobject_cast<QLineEdit*>(w))
            ligne->clear();
        else
            qobject_cast<QPlainTextEdit*>(w)->clear();
        QTest::keyClicks(w, texte);
    }
    void clique(const char* nom) const { QTest::mouseClick(c(nom), Qt::LeftButton); }
    void valide() const { clique("SSCommand3"); }
    bool editeurVisible() const { return !c("Champs")->isHidden(); }

    Av05* fenetre = nullptr;
};

} // namespace

TEST_F(Av05Test, ChargementEtEntreeChoisie) {
    ouvre(donnee("cinq_entrees.ini"));
    EXPECT_EQ(fenetre->geometry(), Twips::rect(1920 * 15, 0, 3720, 4500));
    EXPECT_EQ(elements(),
              (QStringList{"Choix1", "Choix2", "Choix3", "Choix4", "Choix5", "<Nouveau>"}));
    EXPECT_FALSE(editeurVisible());
    EXPECT_TRUE(c("SSCommand2")->isHidden());
    EXPECT_EQ(fenetre->NbOutilsAuChargement(), 5);

    choisit("Choix2");
    EXPECT_TRUE(editeurVisible());
    EXPECT_EQ(fenetre->OutilEdite(), 2);
    EXPECT_EQ(c<QLineEdit>("Text1")->text(), "/icones/deux.ico");
    EXPECT_EQ(c<QLineEdit>("Text2")->text(), "Deux");
    EXPECT_EQ(c<QPlainTextEdit>("Text3")->toPlainText(), "/usr/bin/deux");
    EXPECT_TRUE(c<QRadioButton>("Qtype(0)")->isChecked());
    EXPECT_EQ(c<QLabel>("Label6")->text(), "Programme lancé :");
    EXPECT_FALSE(c("SSCommand7")->isHidden());
    EXPECT_FALSE(c<QLabel>("PicIco")->pixmap().isNull()) << "the stand-by picture";

    // A hand-written "URL" is a web entry on the bar: the builder shows it as one.
    choisit("Choix1");
    EXPECT_TRUE(c<QRadioButton>("Qtype(1)")->isChecked());
    EXPECT_EQ(c<QLabel>("Label6")->text(), "Site Web :");
    EXPECT_TRUE(c("SSCommand7")->isHidden());
    EXPECT_EQ(c("Text3")->width(), Twips::px(3280));

    // Switching the type keeps the typed command.
    tape("Text3", "/opt/x");
    clique("Qtype(0)");
    EXPECT_FALSE(c("SSCommand7")->isHidden());
    EXPECT_EQ(c("Text3")->width(), Twips::px(3045));
    EXPECT_EQ(c<QPlainTextEdit>("Text3")->toPlainText(), "/opt/x");
}

TEST_F(Av05Test, SupprimeDeuxEntreesPuisEnregistre) {
    ouvre(donnee("cinq_entrees.ini"));
    // No: nothing changes, the editor closes.
    choisit("Choix2");
    tape("Text2", "");
    tape("Text3", "");
    valide();
    EXPECT_EQ(dialogues.questions, QStringList{"Voulez-vous supprimer ce menu (Choix2) ?"});
    EXPECT_EQ(dialogues.titres, QStringList{"Construction menus"});
    EXPECT_EQ(module->NbOutils, 5);
    EXPECT_FALSE(editeurVisible());
    EXPECT_TRUE(c("SSCommand2")->isHidden());

    dialogues.reponse = true;
    for (const char* choix : {"Choix2", "Choix4"}) { // the second is "Cinq" by then
        choisit(choix);
        tape("Text2", "   ");
        tape("Text3", "");
        valide();
    }
    EXPECT_EQ(module->NbOutils, 3);
    EXPECT_EQ(module->tableOutils[1].TitreOutil, "Trois");
    EXPECT_EQ(module->tableOutils[2].TitreOutil, "Quatre");
    EXPECT_EQ(elements(), (QStringList{"Choix1", "Choix2", "Choix3", "<Nouveau>"}));
    EXPECT_FALSE(c("SSCommand2")->isHidden());

    clique("SSCommand2");
    EXPECT_EQ(readBytes(ini()), donnee("deux_supprimees.ini"));
    EXPECT_TRUE(dialogues.messages.isEmpty());
    // The builder goes; the bar comes back with the saved entries.
    EXPECT_EQ(module->findWindow("av05"), nullptr);
    ASSERT_NE(module->findWindow("av04"), nullptr);
    EXPECT_EQ(module->NbOutils, 3);
}

TEST_F(Av05Test, NouvellesEntreesEtMessagesDansLeurOrdre) {
    ouvre(donnee("cinq_entrees.ini"));
    choisit("<Nouveau>");
    EXPECT_EQ(combo()->currentText(), "Choix6");
    EXPECT_EQ(fenetre->OutilEdite(), 6);
    EXPECT_TRUE(c<QRadioButton>("Qtype(0)")->isChecked());

    tape("Text2", "Site");
    valide();
    clique("Qtype(1)");
    dialogues.reponses << "/icones/site.ico";
    clique("PicIco");
    valide();
    tape("Text3", "www.site.fr/" + QString(243, 'a'));
    valide();
    EXPECT_EQ(
        dialogues.messages,
        (QStringList{"Vous devez choisir un icône !", "Vous devez saisir l'adresse d'un site Web !",
                     "Le chemin de l'icône, le titre et la commande ne peuvent dépasser "
                     "254 caractères !"}));
    EXPECT_EQ(dialogues.titres, QStringList(3, "Construction menus"));
    for (Dialogs::Icon icone : dialogues.icones)
        EXPECT_EQ(icone, Dialogs::Icon::None);
    EXPECT_EQ(module->NbOutils, 5);
    EXPECT_TRUE(editeurVisible()) << "a refused entry stays in the editor";
    EXPECT_EQ(c<QLineEdit>("Text2")->text(), "Site");

    // A line break pasted into the command is dropped when the entry is stored.
    c<QPlainTextEdit>("Text3")->setPlainText("www.site.fr\n/page");
    valide();
    EXPECT_EQ(module->NbOutils, 6);
    EXPECT_FALSE(editeurVisible());

    // A second new entry follows it, a program chosen with the dialog.
    choisit("<Nouveau>");
    EXPECT_EQ(combo()->currentText(), "Choix7");
    dialogues.reponses << "/icones/calc.ico";
    clique("PicIco");
    dialogues.reponses << "/opt/Mes outils/calc";
    clique("SSCommand7");
    tape("Text2", "  Calc  ");
    valide();
    EXPECT_EQ(module->NbOutils, 7);
    EXPECT_EQ(dialogues.ouvertures.back().title, "Recherche programme");
    EXPECT_EQ(dialogues.ouvertures.back().filter, "Exécutable (*.exe)|*.exe");

    // Only the title of the hand-written "URL" entry changes: it stays a web entry.
    choisit("Choix1");
    tape("Text2", "Premier");
    valide();

    clique("SSCommand2");
    EXPECT_EQ(readBytes(ini()), donnee("deux_ajoutees.ini"));
}

TEST_F(Av05Test, NouveauVideNeSupprimeRien) {
    dialogues.reponse = true;
    for (int stockees : {3, 0}) {
        QByteArray fichier = "[General]\r\nIndex=Non\r\n";
        for (int n = 1; n <= stockees; ++n)
            fichier += QString("[Choix%1]\r\nIcone=i\r\nTitre=T%1\r\nCommande=c\r\nType=exe\r\n")
                           .arg(n)
                           .toUtf8();
        ouvre(fichier);
        choisit("<Nouveau>");
        valide();
        EXPECT_EQ(dialogues.questions.last(),
                  QString("Voulez-vous supprimer ce menu (Choix%1) ?").arg(stockees + 1));
        EXPECT_EQ(module->NbOutils, stockees);
        EXPECT_EQ(elements().size(), stockees + 1);
        module->unloadWindow("av05");
    }
}

TEST_F(Av05Test, PasDeNouveauAQuatreVingtDixNeufEntrees) {
    QByteArray fichier;
    for (int n = 1; n <= 99; ++n)
        fichier += QString("[Choix%1]\r\nIcone=i\r\nTitre=T\r\nCommande=c\r\nType=exe\r\n")
                       .arg(n)
                       .toUtf8();
    ouvre(fichier);
    EXPECT_EQ(elements().size(), 99);
    EXPECT_EQ(elements().last(), "Choix99");
}

TEST_F(Av05Test, FermerAbandonneLesModifications) {
    const QByteArray avant = donnee("cinq_entrees.ini");
    ouvre(avant);
    dialogues.reponse = true;
    choisit("Choix1");
    tape("Text2", "");
    tape("Text3", "");
    valide();
    EXPECT_EQ(module->NbOutils, 4);
    clique("Picture2");
    EXPECT_EQ(module->findWindow("av05"), nullptr);
    ASSERT_NE(module->findWindow("av04"), nullptr);
    EXPECT_EQ(module->NbOutils, 5) << "the bar read the file again";
    EXPECT_EQ(module->tableOutils[0].TitreOutil, "Un");
    EXPECT_EQ(readBytes(ini()), avant);
}

TEST_F(Av05Test, DialogueDIconeEtDossierDesIcones) {
    ouvre(donnee("cinq_entrees.ini"));
    module->parametres.RepIcones = env.file("absent");
    choisit("Choix2");
    clique("PicIco"); // cancelled
    ASSERT_EQ(dialogues.ouvertures.size(), 1u);
    const Dialogs::FileRequest& d = dialogues.ouvertures[0];
    EXPECT_EQ(d.title, "Recherche icône");
    EXPECT_EQ(d.filter, "Icône (*.ico)|*.ico");
    EXPECT_EQ(d.initialFolder, module->programFile("icones"));
    EXPECT_EQ(module->parametres.RepIcones, module->programFile("icones"));
    EXPECT_EQ(c<QLineEdit>("Text1")->text(), "/icones/deux.ico");
}

TEST_F(Av05Test, EnregistrementImpossibleGardeLesModifications) {
    ouvre(donnee("cinq_entrees.ini"));
    dialogues.reponse = true;
    choisit("Choix5");
    tape("Text2", "");
    tape("Text3", "");
    valide();
    // The settings file's folder is replaced by a plain file: nothing can be written there.
    QFile::remove(ini());
    QDir(module->environment().programFolder).removeRecursively();
    writeBytes(module->environment().programFolder, "x");
    clique("SSCommand2");
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].startsWith("Les menus n'ont pas pu être enregistrés"));
    EXPECT_TRUE(dialogues.messages[0].contains("n'a pas pu être remplacé"))
        << dialogues.messages[0].toStdString();
    EXPECT_NE(module->findWindow("av05"), nullptr);
    EXPECT_FALSE(c("SSCommand2")->isHidden());
    EXPECT_EQ(module->NbOutils, 4);
}

TEST_F(Av05Test, BoitesSelectionneesALaPriseDuFocus) {
    ouvre(donnee("cinq_entrees.ini"));
    choisit("Choix2");
    auto* titre = c<QLineEdit>("Text2");
    auto* commande = c<QPlainTextEdit>("Text3");
    titre->setText("  Deux  ");
    commande->setPlainText("  \n/usr/bin/deux \n  ");
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(titre, &focus);
    EXPECT_EQ(titre->text(), "Deux");
    EXPECT_EQ(titre->selectedText(), "Deux");
    EXPECT_EQ(module->etatFiche.ChampActif, "Text2");
    // Only the spaces at the very ends of the whole command go; its line breaks stay.
    QApplication::sendEvent(commande, &focus);
    EXPECT_EQ(commande->toPlainText(), "\n/usr/bin/deux \n");
    EXPECT_EQ(commande->textCursor().selectedText().size(), commande->toPlainText().size());
    EXPECT_EQ(module->etatFiche.ChampActif, "Text3");
}

// A title pasted with its line breaks, of any kind, and an icon whose file name holds one are
// stored on one line each: the save goes through and the bar reads the entry back.
TEST_F(Av05Test, SautsDeLigneCollesRetiresDeChaqueBoite) {
    ouvre(donnee("cinq_entrees.ini"));
    choisit("<Nouveau>");
    dialogues.reponses << "/icones/deux\nlignes.ico";
    clique("PicIco");
    QGuiApplication::clipboard()->setText(QStringLiteral("Ligne1\nLigne2") +
                                          QChar(QChar::LineSeparator) + QStringLiteral("Ligne3") +
                                          QChar(QChar::ParagraphSeparator));
    c<QLineEdit>("Text2")->setFocus();
    QTest::keyClick(c("Text2"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(c<QLineEdit>("Text2")->text().isEmpty()) << "the paste reached the title box";
    tape("Text3", "/usr/bin/outil");
    valide();
    ASSERT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
    EXPECT_EQ(module->tableOutils[5].TitreOutil, "Ligne1Ligne2Ligne3");

    clique("SSCommand2");
    EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
    EXPECT_EQ(module->findWindow("av05"), nullptr);
    TableOutils relue;
    ASSERT_EQ(LecteurOutils::lit(ini(), relue), 6);
    EXPECT_EQ(relue[5].TitreOutil, "Ligne1Ligne2Ligne3");
    EXPECT_EQ(relue[5].IconeOutil, "/icones/deuxlignes.ico");
}

// An entry written by hand with a carriage return inside its title cannot be written back: the
// save is refused and the message names the value and the reason, so that the user can mend it.
TEST_F(Av05Test, EnregistrementRefuseDitPourquoi) {
    QByteArray octets = donnee("cinq_entrees.ini");
    const qsizetype titre = octets.indexOf("Titre=") + 7;
    ASSERT_GT(titre, 7);
    octets.insert(titre, '\r');
    ouvre(octets);
    ASSERT_EQ(module->NbOutils, 5);
    choisit("Choix2");
    tape("Text2", "Deux");
    valide();
    clique("SSCommand2");
    ASSERT_EQ(dialogues.messages.size(), 1);
    const QString message = dialogues.messages[0];
    EXPECT_TRUE(message.contains("« Titre » de la section [Choix1]")) << message.toStdString();
    EXPECT_TRUE(message.contains("saut de ligne")) << message.toStdString();
    EXPECT_EQ(readBytes(ini()), octets);

    // Chosen and validated again, the entry loses its break and the save goes through.
    choisit("Choix1");
    valide();
    clique("SSCommand2");
    EXPECT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(module->findWindow("av05"), nullptr);
}

// An entry whose icon is a named pipe, listed then picked again: the builder shows the stand-by
// picture and goes on, instead of waiting on the pipe for good.
TEST_F(Av05Test, IconeTubeNeBloquePas) {
    const QString tube = env.file("tube.ico");
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ouvre("[Choix1]\r\nIcone=" + tube.toUtf8() + "\r\nTitre=T\r\nCommande=/bin/x\r\nType=exe\r\n");
    choisit("Choix1");
    EXPECT_FALSE(c<QLabel>("PicIco")->pixmap().isNull()) << "the stand-by picture";
    dialogues.reponses << tube;
    clique("PicIco");
    EXPECT_EQ(c<QLineEdit>("Text1")->text(), tube);
}

// The title band, the list and the editor draw in the forms' face, as every other window; the
// captions whole, "Menu :" in bold.
TEST_F(Av05Test, LesControlesPrennentLaFaceDeLaFenetre) {
    if (!QFileInfo::exists(Polices::dossier() + "/ms_sans_serif.ttf"))
        GTEST_SKIP() << "fonts-wine is not installed";
    ouvre(donnee("cinq_entrees.ini"));
    choisit("Choix2");
    combo()->showPopup(); // the list's popup exists once shown
    combo()->hidePopup();
    EXPECT_EQ(QFontInfo(fenetre->font()).family().toStdString(), "MS Sans Serif");
    EXPECT_EQ(facesEtrangeres(fenetre).join("; ").toStdString(), "");
    EXPECT_EQ(libellesCoupes(fenetre).join("; ").toStdString(), "");
    for (const char* option : {"Qtype(0)", "Qtype(1)"}) {
        EXPECT_TRUE(Polices::tient(c<QRadioButton>(option))) << option;
        EXPECT_EQ(c(option)->font(), fenetre->font()) << option;
    }
}
