#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "platform/profilestore.h"
#include "platform/textfile.h"
#include "platform/winvalues.h"
#include "prefs/av98.h"
#include "shell/av01.h"
#include "support/dialoguesnotes.h"
#include "support/libelles.h"
#include "support/modulesessai.h"
#include "support/octets.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/case3d.h"
#include "widgets/panneau3d.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The preferences over a module whose program folder is a temporary one (or one that lies below
// a regular file, so that no settings file can be written there), with the main window and the
// dialog registered.
struct Prefs : ModuleEssai<DialoguesNotes> {
    explicit Prefs(bool dossierInutilisable = false)
        : ModuleEssai(QString::fromUtf8(dossierInutilisable ? "fichier/prog" : "prog")) {
        env.makeFolder("prog/skins/DEFAUT");
        env.makeFolder("prog/skins/BLEU");
        env.makeFolder("docs/a/b");
        env.makeFolder("docs/~fiches"); // the main window lists the client cards there
        TextFile::writeLines(env.file("prog/skins/DEFAUT/couleur.txt"), {"15196135"});
        TextFile::writeLines(env.file("prog/skins/BLEU/couleur.txt"), {"16711680,autre"});
        if (dossierInutilisable) { // a regular file where the program folder's parent should be
            QDir(env.file("fichier")).removeRecursively();
            writeBytes(env.file("fichier"), "un fichier");
        }
        module->setTrayDisponible([] { return true; }); // a desktop with a notification area
        enregistre<Av01>("av01");
        enregistre<Av98>("av98");
        Parametres& p = module->parametres;
        p.IndexAlpha = true;
        p.TrayActif = false;
        p.DemarrageAuto = false;
        p.RepSkin = env.file("prog/skins/DEFAUT");
        p.ApercuSkin = "O";
        p.VitesseAffichage = 0;
        p.CouleurFond = "255";
        p.RepIcones = env.file("prog/icones");
        p.RepDocuments = env.file("docs");
        p.RepDossiers = "~dossiers";
        p.RepFiches = "~fiches";
        p.ModeClic = 2;
        p.MoteurRecherche = "http://cherche/?q=";
        p.TailleIcones = 32;
        module->tableExt[0] = {".doc", "/usr/bin/lowriter", "Lettre", true};
        module->tableExt[1] = {".txt", "/usr/bin/ed", "Note", false};
        module->tableExt[2] = {".odt", "", "Rapport", true};
    }

    // The main window loaded over a settings file, then the dialog opened from it.
    Av98* ouvreDepuisPrincipale(const QStringList& ini) {
        TextFile::writeLines(module->settingsPath(), ini);
        auto* av01 = qobject_cast<Av01*>(module->showWindow("av01"));
        if (!av01)
            return nullptr;
        av01->SSCommand7_Click();
        return attend();
    }
    Av98* ouvre() {
        module->showWindow("av98");
        return attend();
    }
    Av98* attend() {
        auto* av98 = module->findWindowAs<Av98>("av98");
        if (av98 && !QTest::qWaitForWindowExposed(av98))
            return nullptr;
        return av98;
    }

    template <typename T> T* c(const char* nom) const {
        QWidget* av98 = module->findWindow("av98");
        return av98 ? av98->findChild<T*>(QString::fromUtf8(nom)) : nullptr;
    }
    BoutonImage* bouton(const char* nom) const { return c<BoutonImage>(nom); }
    bool montre(const char* nom) const { return !bouton(nom)->isHidden(); }
    void clique(const char* nom) const { QTest::mouseClick(c<QWidget>(nom), Qt::LeftButton); }
    void choisit(const char* combo, int index) const {
        c<QComboBox>(combo)->setCurrentIndex(index);
        emit c<QComboBox>(combo)->activated(index);
    }
    void tape(const char* nom, const QString& texte) const {
        if (auto* ligne = c<QLineEdit>(nom)) {
            ligne->selectAll();
            QTest::keyClicks(ligne, texte);
            if (texte.isEmpty())
                QTest::keyClick(ligne, Qt::Key_Delete);
        } else {
            auto* boite = c<QPlainTextEdit>(nom);
            boite->selectAll();
            if (texte.isEmpty())
                QTest::keyClick(boite, Qt::Key_Delete);
            else
                boite->insertPlainText(texte); // as a paste, line breaks included
        }
    }
    // An entry chosen and both its fields emptied, which shows the delete button.
    void videEntree(int index) const {
        choisit("Combo1", index);
        tape("Text1", "");
        tape("Text2", "");
    }
    QStringList liste(const char* combo) const {
        QStringList items;
        for (int i = 0; i < c<QComboBox>(combo)->count(); ++i)
            items << c<QComboBox>(combo)->itemText(i);
        return items;
    }
};

bool gras(QRadioButton* option) {
    return option->font().bold();
}

// ------------------------------------------------------------------ load, save, close

TEST(Av98, LoadFillsEveryFieldFromMemory) {
    Prefs f;
    Av98* av98 = f.ouvre();
    ASSERT_TRUE(av98);
    const Parametres& p = f.module->parametres;
    EXPECT_EQ(av98->windowTitle(), "Paramètres de fonctionnement");
    EXPECT_EQ(av98->size(), QSize(249, 420));
    EXPECT_EQ(av98->x(), 1920 - 249); // slid in
    EXPECT_EQ(f.c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(f.c<QLineEdit>("Text3")->text(), p.RepSkin);
    EXPECT_TRUE(f.c<Case3D>("SSCheck1")->isChecked());
    EXPECT_FALSE(f.c<QWidget>("aper")->isHidden());
    EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), p.RepDocuments);
    EXPECT_EQ(f.c<QLineEdit>("Text5")->text(), "~dossiers");
    EXPECT_EQ(f.c<QLineEdit>("Text6")->text(), "~fiches");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text7")->toPlainText(), p.RepIcones);
    EXPECT_EQ(f.c<QLineEdit>("Text8")->text(), "http://cherche/?q=");
    EXPECT_EQ(f.c<QLineEdit>("Text9")->text(), "32");
    EXPECT_EQ(f.c<QLineEdit>("Text10")->text(), "0");
    EXPECT_EQ(f.c<Panneau3D>("CoulFond")->backgroundColour(), QColor(255, 0, 0));
    EXPECT_EQ(f.c<Panneau3D>("SSPanel2")->backgroundColour(), QColor(255, 0, 0));
    for (const auto& [nom, choisie] : std::vector<std::pair<const char*, int>>{
             {"IdxAlph", 0}, {"IcoBar", 1}, {"IcoDem", 1}, {"Lanc", 1}}) {
        SCOPED_TRACE(nom);
        for (int k = 0; k < 2; ++k) {
            auto* option =
                f.c<QRadioButton>(QString("%1(%2)").arg(nom).arg(k).toUtf8().constData());
            EXPECT_EQ(option->isChecked(), k == choisie);
            EXPECT_EQ(gras(option), k == choisie);
        }
    }
    EXPECT_EQ(f.liste("Combo1"), (QStringList{".doc", ".txt", ".odt", "<Nouveau>"}));
    EXPECT_EQ(f.liste("Combo2"), (QStringList{"BLEU", "DEFAUT"}));
    EXPECT_EQ(f.c<QComboBox>("Combo2")->currentText(), "DEFAUT");
    for (const char* bouton : {"SSCommand1", "SSCommand6", "SSCommand8", "SSCommand10"})
        EXPECT_FALSE(f.montre(bouton)) << bouton;
}

TEST(Av98, MissingSkinsFolderLeavesTheListEmpty) {
    Prefs f;
    QDir(f.env.file("prog/skins")).removeRecursively();
    ASSERT_TRUE(f.ouvre());
    EXPECT_EQ(f.c<QComboBox>("Combo2")->count(), 0);
    f.tape("Text9", "48");
    f.clique("SSCommand10");
    EXPECT_EQ(f.module->parametres.TailleIcones, 48);
}

// The save writes the file from memory and from the two fields, then the main window is
// loaded again from that file and opens.
TEST(Av98, SaveWritesTheFileAndReloadsTheMainWindow) {
    Prefs f;
    Av98* av98 = f.ouvreDepuisPrincipale({"[General]", "Tempo=0", "Internet=navigateur"});
    ASSERT_TRUE(av98);
    QPointer<QWidget> ancienne = f.module->findWindow("av01");
    EXPECT_TRUE(qobject_cast<Av01*>(ancienne.data())->estFermee()); // folded by the dialog

    f.clique("IdxAlph(1)");
    f.clique("SSCommand6");
    f.tape("Text7", f.env.file("ailleurs")); // saved although not applied
    f.tape("Text5", "autres");               // not applied: not saved
    f.clique("SSCommand2");

    const ProfileStore ini(f.module->settingsPath());
    EXPECT_EQ(ini.read("General", "Index"), "Non");
    EXPECT_EQ(ini.read("General", "Icones"), f.env.file("ailleurs"));
    EXPECT_EQ(ini.read("General", "Internet"), "navigateur");
    EXPECT_EQ(ini.read("Documents", "Dossiers"), "~dossiers");
    EXPECT_EQ(ini.read("Ext03", "Extension"), ".odt");
    EXPECT_TRUE(f.dialogues.messages.isEmpty()) << f.dialogues.messages.join(" | ").toStdString();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.module->findWindow("av98"));
    EXPECT_TRUE(ancienne.isNull());
    auto* nouvelle = f.module->findWindowAs<Av01>("av01");
    ASSERT_TRUE(nouvelle);
    EXPECT_FALSE(f.module->parametres.IndexAlpha); // read back from the file
    EXPECT_FALSE(nouvelle->estFermee());
    EXPECT_EQ(nouvelle->x(), 1920 - nouvelle->width());
}

TEST(Av98, CloseCrossWritesNothingAndReloadsFromTheFile) {
    Prefs f;
    ASSERT_TRUE(f.ouvreDepuisPrincipale({"[General]", "Tempo=0", "TrayIcon=Oui"}));
    const QByteArray avant = readBytes(f.module->settingsPath());
    f.tape("Text8", "http://autre/");
    f.clique("SSCommand10");
    EXPECT_EQ(f.module->parametres.MoteurRecherche, "http://autre/");
    f.clique("Picture2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(readBytes(f.module->settingsPath()), avant);
    EXPECT_FALSE(f.module->findWindow("av98"));
    EXPECT_EQ(f.module->parametres.MoteurRecherche, ""); // the file's value again
    auto* av01 = f.module->findWindowAs<Av01>("av01");
    ASSERT_TRUE(av01);
    // With the tray option the main window stays folded.
    EXPECT_TRUE(av01->estFermee());
}

// A settings file that cannot be written: the user is told and the dialog stays with its fields.
TEST(Av98, FailedSaveKeepsTheDialogOpenWithAMessage) {
    Prefs f(true);
    ASSERT_TRUE(f.ouvre());
    f.tape("Text5", "mes dossiers");
    f.clique("SSCommand2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_TRUE(f.dialogues.messages.first().contains(f.module->settingsPath()));
    EXPECT_TRUE(f.dialogues.messages.first().contains("n'a pas pu être remplacé"))
        << f.dialogues.messages.first().toStdString();
    ASSERT_TRUE(f.module->findWindow("av98"));
    EXPECT_EQ(f.c<QLineEdit>("Text5")->text(), "mes dossiers");
    EXPECT_TRUE(f.montre("SSCommand8"));
}

// ------------------------------------------------------------------ "Général"

TEST(Av98, GeneralTabShowsItsButtonAndApplies) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    Parametres& p = f.module->parametres;

    // Any change of the speed shows the button, even one back to the value in memory.
    f.tape("Text10", "05");
    f.tape("Text10", "0");
    EXPECT_TRUE(f.montre("SSCommand6"));

    struct Cas {
        const char* vitesse;
        std::int16_t attendue;
    };
    for (const Cas& c : {Cas{"12", 12}, Cas{"abc", 12}, Cas{"70000", 12}, Cas{"0", 0}}) {
        f.tape("Text10", c.vitesse);
        f.clique("SSCommand6");
        EXPECT_EQ(p.VitesseAffichage, c.attendue) << c.vitesse;
        EXPECT_FALSE(f.montre("SSCommand6"));
    }

    f.clique("IcoBar(0)");
    EXPECT_TRUE(gras(f.c<QRadioButton>("IcoBar(0)")));
    EXPECT_FALSE(gras(f.c<QRadioButton>("IcoBar(1)")));
    f.clique("SSCheck1");
    EXPECT_TRUE(f.c<QWidget>("aper")->isHidden());
    f.clique("SSCommand11");
    EXPECT_EQ(f.c<Panneau3D>("CoulFond")->backgroundColour(), QColor(231, 223, 231));
    f.clique("SSCommand6");
    EXPECT_TRUE(p.TrayActif);
    EXPECT_EQ(p.ApercuSkin, "N");
    EXPECT_EQ(p.CouleurFond, "15196135");
    EXPECT_EQ(f.c<Panneau3D>("SSPanel2")->backgroundColour(), QColor(231, 223, 231));

    // The colour dialog: a cancel changes nothing, a choice fills the swatch.
    f.clique("CoulFond");
    EXPECT_FALSE(f.montre("SSCommand6"));
    f.dialogues.couleurChoisie = QColor(0, 128, 0);
    f.clique("CoulFond");
    EXPECT_TRUE(f.montre("SSCommand6"));
    EXPECT_EQ(f.c<Panneau3D>("CoulFond")->backgroundColour(), QColor(0, 128, 0));
}

TEST(Av98, ChoosingASkinFillsTheSwatchAndShowsTheButtonOnlyForAnotherSkin) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    f.choisit("Combo2", 1); // DEFAUT, the applied skin
    EXPECT_EQ(f.c<Panneau3D>("CoulFond")->backgroundColour(), QColor(231, 223, 231));
    EXPECT_FALSE(f.montre("SSCommand6"));
    f.choisit("Combo2", 0); // BLEU: "16711680,autre"
    EXPECT_EQ(f.c<QLineEdit>("Text3")->text(), f.env.file("prog/skins/BLEU"));
    EXPECT_EQ(f.c<Panneau3D>("CoulFond")->backgroundColour(), QColor(0, 0, 255));
    EXPECT_TRUE(f.montre("SSCommand6"));
    f.clique("SSCommand6");
    EXPECT_EQ(f.module->parametres.RepSkin, f.env.file("prog/skins/BLEU"));
    EXPECT_EQ(f.module->parametres.CouleurFond, "16711680");
}

// A named pipe among a skin's pictures never holds the preview: the other pictures show.
TEST(Av98, PipeInASkinLeavesItsPictureAndShowsTheOthers) {
    Prefs f;
    QImage rouge(40, 20, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(f.env.file("prog/skins/BLEU/bouton1.bmp"), "BMP"));
    ASSERT_EQ(mkfifo(QFile::encodeName(f.env.file("prog/skins/BLEU/fond.bmp")).constData(), 0600),
              0);
    ASSERT_TRUE(f.ouvre());
    f.choisit("Combo2", 0); // BLEU
    EXPECT_EQ(f.c<QLabel>("Picture4")->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(f.c<QLabel>("Image2")->pixmap().isNull());
}

// The skin's apply re-dresses the main window without changing whether it is open or folded.
TEST(Av98, SkinAppliedKeepsTheMainWindowOpenOrFolded) {
    Prefs f;
    ASSERT_TRUE(f.ouvreDepuisPrincipale({"[General]", "Tempo=0"}));
    auto* av01 = f.module->findWindowAs<Av01>("av01");
    for (const bool ouverte : {true, false}) {
        if (ouverte)
            f.module->OuvreMenu();
        f.choisit("Combo2", ouverte ? 0 : 1);
        f.clique("SSCommand6");
        EXPECT_EQ(av01->estFermee(), !ouverte);
        if (ouverte)
            f.module->FermeMenu();
    }
}

// ------------------------------------------------------------------ "Fichiers"

TEST(Av98, ChoosingAnEntryLoadsItAndAnEditShowsTheStoreButton) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    f.choisit("Combo1", 0);
    EXPECT_EQ(f.c<QLineEdit>("Text1")->text(), "Lettre");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text2")->toPlainText(), "/usr/bin/lowriter");
    EXPECT_TRUE(f.c<QRadioButton>("Cprg(0)")->isChecked());
    EXPECT_FALSE(f.montre("SSCommand1"));
    f.tape("Text1", "Courrier");
    f.tape("Text1", "Lettre");
    EXPECT_TRUE(f.montre("SSCommand1")); // nothing hides it again
    EXPECT_FALSE(f.module->findWindowAs<Av98>("av98")->modeSuppression());

    f.tape("Text1", "Courrier");
    f.clique("Cprg(1)");
    f.clique("SSCommand1");
    EXPECT_EQ(f.module->tableExt[0].ExtType, "Courrier");
    EXPECT_FALSE(f.module->tableExt[0].ExtCreation);
    EXPECT_FALSE(f.montre("SSCommand1"));
}

TEST(Av98, EmptyingBothFieldsDeletesTheEntryAndMovesTheOthersUp) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    auto* av98 = f.module->findWindowAs<Av98>("av98");
    f.choisit("Combo1", 0);
    f.tape("Text1", "");
    EXPECT_FALSE(av98->modeSuppression());
    f.tape("Text2", "");
    EXPECT_TRUE(av98->modeSuppression());
    f.tape("Text1", "L");
    EXPECT_FALSE(av98->modeSuppression()); // typing again stores
    f.tape("Text1", "");
    f.clique("SSCommand1");
    EXPECT_EQ(f.liste("Combo1"), (QStringList{".txt", ".odt", "<Nouveau>"}));
    EXPECT_EQ(f.module->tableExt[1].ExtNom, ".odt");
    EXPECT_EQ(f.module->tableExt[2].ExtNom, "");
    EXPECT_FALSE(f.montre("SSCommand1"));
}

// Choosing another entry after both fields were emptied puts the button back to store: an
// option click then stores the chosen, complete entry instead of deleting it.
TEST(Av98, ChoosingAnEntryClearsTheDeletePicture) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    auto* av98 = f.module->findWindowAs<Av98>("av98");
    f.videEntree(0);
    ASSERT_TRUE(av98->modeSuppression());
    f.choisit("Combo1", 1);
    EXPECT_FALSE(av98->modeSuppression());
    f.clique("Cprg(0)");
    EXPECT_TRUE(f.montre("SSCommand1"));
    f.clique("SSCommand1");
    EXPECT_EQ(f.liste("Combo1"), (QStringList{".doc", ".txt", ".odt", "<Nouveau>"}));
    EXPECT_TRUE(f.module->tableExt[1].ExtCreation);
    EXPECT_EQ(f.module->tableExt[1].ExtType, "Note");
}

// Both fields emptied show the delete button. Ctrl+Z in either field gives it its loaded text
// back and leaves the picture as it was: the press then deletes, as the button shows.
TEST(Av98, AfterAnUndoThePressDoesWhatTheButtonShows) {
    for (const char* annule : {"Text1", "Text2"}) {
        Prefs f;
        ASSERT_TRUE(f.ouvre());
        auto* av98 = f.module->findWindowAs<Av98>("av98");
        f.videEntree(0);
        ASSERT_TRUE(av98->modeSuppression());
        QWidget* champ = f.c<QWidget>(annule);
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_Z, Qt::ControlModifier);
        const QString rendu = qobject_cast<QLineEdit*>(champ)
                                  ? f.c<QLineEdit>("Text1")->text()
                                  : f.c<QPlainTextEdit>("Text2")->toPlainText();
        EXPECT_EQ(rendu, QString(annule) == "Text1" ? "Lettre" : "/usr/bin/lowriter") << annule;
        EXPECT_TRUE(f.montre("SSCommand1")) << annule;
        ASSERT_TRUE(av98->modeSuppression()) << annule;
        f.clique("SSCommand1");
        EXPECT_EQ(f.liste("Combo1"), (QStringList{".txt", ".odt", "<Nouveau>"})) << annule;
        EXPECT_EQ(f.module->tableExt[0].ExtNom, ".txt") << annule;
        EXPECT_EQ(f.module->tableExt[0].ExtType, "Note") << annule;
        EXPECT_FALSE(f.montre("SSCommand1")) << annule;
    }
}

TEST(Av98, TwoNewExtensionsInOneOpeningTakeTwoSlots) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    const auto nouvelle = [&f](const char* extension, const char* type) {
        f.choisit("Combo1", f.c<QComboBox>("Combo1")->count() - 1);
        EXPECT_FALSE(f.c<QWidget>("NewExt")->isHidden());
        f.tape("EXTtxt", extension);
        f.clique("SSCommand4");
        EXPECT_FALSE(f.c<QWidget>("ParmExt")->isHidden());
        f.tape("Text1", type);
        f.clique("SSCommand1");
    };
    nouvelle("pdf", "Document PDF"); // typed without its dot
    EXPECT_EQ(f.liste("Combo1"), (QStringList{".doc", ".txt", ".odt", ".pdf", "<Nouveau>"}));
    EXPECT_EQ(f.c<QComboBox>("Combo1")->currentText(), ".pdf");
    nouvelle(".md", "Notes");
    EXPECT_EQ(f.liste("Combo1"), (QStringList{".doc", ".txt", ".odt", ".pdf", ".md", "<Nouveau>"}));
    EXPECT_EQ(f.module->tableExt[3].ExtType, "Document PDF");
    EXPECT_EQ(f.module->tableExt[4].ExtType, "Notes");
    EXPECT_TRUE(f.dialogues.messages.isEmpty());
}

TEST(Av98, NewExtensionRules) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    // Already listed: that entry is chosen.
    f.choisit("Combo1", 3);
    f.tape("EXTtxt", ".TXT");
    f.clique("SSCommand4");
    EXPECT_EQ(f.c<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(f.c<QLineEdit>("Text1")->text(), "Note");

    // No extension: refused with a message, nothing stored.
    f.choisit("Combo1", 3);
    f.tape("EXTtxt", "  ");
    f.clique("SSCommand4");
    f.tape("Text1", "Sans nom");
    f.clique("SSCommand1");
    EXPECT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_EQ(f.module->tableExt[3].ExtType, "");
    EXPECT_TRUE(f.montre("SSCommand1"));

    // A cancelled new extension leaves no entry chosen and nothing typed.
    f.choisit("Combo1", 3);
    f.clique("SSCommand3");
    EXPECT_EQ(f.c<QComboBox>("Combo1")->currentText(), "");

    // Ten listed: an eleventh is refused.
    for (std::size_t i = 3; i < 10; ++i)
        f.module->tableExt[i] = {QString(".e%1").arg(i), "", "T", false};
    f.module->findWindowAs<Av98>("av98")->ChargeCombo();
    f.choisit("Combo1", 10);
    f.tape("EXTtxt", ".onze");
    f.clique("SSCommand4");
    f.tape("Text1", "Onze");
    f.clique("SSCommand1");
    EXPECT_EQ(f.dialogues.messages.size(), 2);
    EXPECT_EQ(f.liste("Combo1").size(), 11);
}

TEST(Av98, StoredValuesLoseLineBreaksAndLongOnesAreRefused) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    f.choisit("Combo1", 2);
    f.tape("Text2", "/usr/bin/oowriter\r\n");
    f.clique("SSCommand1");
    EXPECT_EQ(f.module->tableExt[2].ExtProgramme, "/usr/bin/oowriter");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text2")->toPlainText(), "/usr/bin/oowriter");

    f.tape("Text2", "/" + QString(254, 'x'));
    f.clique("SSCommand1");
    EXPECT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_EQ(f.module->tableExt[2].ExtProgramme, "/usr/bin/oowriter");

    // The length is that of the value the save writes, trimmed; a paste's Unicode line
    // separators go like its line ends.
    const QString long254 = "/" + QString(253, 'x');
    f.tape("Text2", "  " + long254 + "  ");
    QGuiApplication::clipboard()->setText(QStringLiteral("Rap") + QChar(QChar::LineSeparator) +
                                          QStringLiteral("port") +
                                          QChar(QChar::ParagraphSeparator));
    f.c<QLineEdit>("Text1")->selectAll();
    QTest::keyClick(f.c<QLineEdit>("Text1"), Qt::Key_V, Qt::ControlModifier);
    f.clique("SSCommand1");
    EXPECT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_EQ(f.module->tableExt[2].ExtProgramme.trimmed(), long254);
    EXPECT_EQ(f.module->tableExt[2].ExtType, "Rapport");
}

TEST(Av98, ProgramBrowserFillsTheProgramField) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    f.choisit("Combo1", 1);
    f.clique("ChercheProg"); // cancelled
    EXPECT_EQ(f.c<QPlainTextEdit>("Text2")->toPlainText(), "/usr/bin/ed");
    ASSERT_EQ(f.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(f.dialogues.ouvertures[0].initialFolder, "/usr/bin");
    EXPECT_EQ(f.dialogues.ouvertures[0].fileName, "*.exe");
    EXPECT_EQ(f.dialogues.ouvertures[0].title, "Recherche programme");
    f.dialogues.fichierOuvert = "/usr/bin/vi";
    f.clique("ChercheProg");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text2")->toPlainText(), "/usr/bin/vi");
    EXPECT_TRUE(f.montre("SSCommand1"));
}

// ------------------------------------------------------------------ "Dossiers"

TEST(Av98, FoldersTabAppliesWhatIsTyped) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    Parametres& p = f.module->parametres;
    f.tape("Text5", "x");
    f.tape("Text5", "~dossiers");
    EXPECT_TRUE(f.montre("SSCommand8"));
    f.tape("Text4", f.env.file("racine") + "\n"); // pasted with its line end
    f.tape("Text6", " fiches ");
    f.clique("SSCommand8");
    EXPECT_EQ(p.RepDocuments, f.env.file("racine"));
    EXPECT_EQ(p.RepFiches, " fiches ");
    EXPECT_FALSE(f.montre("SSCommand8"));

    f.tape("Text6", QString(255, 'f'));
    f.clique("SSCommand8");
    EXPECT_EQ(f.dialogues.messages.size(), 1);
    EXPECT_EQ(p.RepFiches, " fiches ");
    EXPECT_TRUE(f.montre("SSCommand8"));
}

// The client folders and the cards lie in one folder of the documents root: a subfolder typed
// as anything but one plain folder name is refused with a message, and nothing is applied.
TEST(Av98, SubfolderThatIsNotOnePlainNameIsRefused) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    const Parametres& p = f.module->parametres;
    const QStringList& messages = f.dialogues.messages;
    for (const char* champ : {"Text5", "Text6"}) {
        for (const char* valeur : {"../../x", "a/b", "..", ".", "/tmp"}) {
            const qsizetype avant = messages.size();
            f.tape(champ, valeur);
            f.tape("Text4", f.env.file("racine"));
            f.clique("SSCommand8");
            ASSERT_EQ(messages.size(), avant + 1) << champ << " " << valeur;
            EXPECT_TRUE(messages.last().contains("simple nom de dossier"))
                << messages.last().toStdString();
            EXPECT_EQ(p.RepDossiers, "~dossiers");
            EXPECT_EQ(p.RepFiches, "~fiches");
            EXPECT_NE(p.RepDocuments, f.env.file("racine"));
            EXPECT_TRUE(f.montre("SSCommand8"));
            f.tape(champ, champ == QLatin1String("Text5") ? "~dossiers" : "~fiches");
        }
    }
    const qsizetype avant = messages.size();
    f.tape("Text5", "Mes clients");
    f.clique("SSCommand8");
    EXPECT_EQ(p.RepDossiers, "Mes clients");
    EXPECT_EQ(messages.size(), avant);
}

TEST(Av98, DocumentsChooserWritesEachFolderOpenedIntoTheField) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    auto* liste = f.c<QListWidget>("Dir1");
    const auto ouvre = [liste](const char* nom) {
        const auto trouves = liste->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << nom;
        emit liste->itemActivated(trouves.first());
    };
    f.clique("SSCommand7");
    EXPECT_FALSE(f.c<QWidget>("ChoixRep")->isHidden());
    EXPECT_FALSE(f.c<QWidget>("SSTab1")->isEnabled());
    EXPECT_EQ(f.module->findWindowAs<Av98>("av98")->cibleRep(), 2);
    EXPECT_TRUE(f.c<QComboBox>("Drive1")->findText("/") >= 0);
    EXPECT_FALSE(f.montre("SSCommand8")); // opening changes nothing yet
    ouvre("a");
    ouvre("b");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), f.env.file("docs/a/b"));
    ouvre("..");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), f.env.file("docs/a"));
    EXPECT_TRUE(f.montre("SSCommand8"));
    f.clique("Picture3");
    EXPECT_TRUE(f.c<QWidget>("ChoixRep")->isHidden());
    EXPECT_TRUE(f.c<QWidget>("SSTab1")->isEnabled());
    EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), f.env.file("docs/a"));
    EXPECT_EQ(f.module->parametres.RepDocuments, f.env.file("docs"));
}

// A folder listed, then removed by someone else before the user opens it: the user is told, and
// the list, the field and the apply button stay as they were.
TEST(Av98, ChooserTellsOfAFolderItCouldNotOpen) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    auto* liste = f.c<QListWidget>("Dir1");
    f.clique("SSCommand7");
    emit liste->itemActivated(liste->findItems("a", Qt::MatchExactly).value(0));
    ASSERT_TRUE(QDir(f.env.file("docs/a")).rmdir("b"));
    emit liste->itemActivated(liste->findItems("b", Qt::MatchExactly).value(0));
    const QStringList& messages = f.dialogues.messages;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(f.env.file("docs/a/b"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("n'a pas pu être lu"));
    EXPECT_EQ(liste->findItems("b", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), f.env.file("docs/a"));
    EXPECT_FALSE(f.c<QWidget>("ChoixRep")->isHidden());
}

// A named pipe is no folder: typed into the field it opens the chooser on the folder holding
// it, and it is not listed there. Opening it would wait for a writer for good.
TEST(Av98, ChooserNeitherListsNorWaitsOnAPipe) {
    Prefs f;
    const QString tube = f.env.file("docs/tube");
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ASSERT_TRUE(f.ouvre());
    f.tape("Text4", tube);
    f.clique("SSCommand7");
    auto* liste = f.c<QListWidget>("Dir1");
    EXPECT_EQ(liste->findItems("a", Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(liste->findItems("tube", Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(f.dialogues.messages.isEmpty());
}

TEST(Av98, IconsChooserFallsBackToTheProgramsIconsFolder) {
    Prefs f;
    f.env.makeFolder("prog/icones/sous");
    f.module->parametres.RepIcones = f.env.file("nulle-part");
    ASSERT_TRUE(f.ouvre());
    f.clique("SSCommand9");
    EXPECT_EQ(f.c<QPlainTextEdit>("Text7")->toPlainText(), f.env.file("prog/icones"));
    EXPECT_EQ(f.module->parametres.RepIcones, f.env.file("prog/icones"));
    EXPECT_TRUE(f.montre("SSCommand8"));
    EXPECT_EQ(f.module->findWindowAs<Av98>("av98")->cibleRep(), 3);
    auto* liste = f.c<QListWidget>("Dir1");
    emit liste->itemActivated(liste->findItems("sous", Qt::MatchExactly).value(0));
    EXPECT_EQ(f.c<QPlainTextEdit>("Text7")->toPlainText(), f.env.file("prog/icones/sous"));
}

// The chooser lists through the folder walk: a folder whose name is not UTF-8 (brought over
// from Windows) shows as read and opens that very folder. The settings file holds text, so such
// a folder, or one whose name holds a line break, would be stored as a path leading elsewhere:
// the user is told, and neither the apply nor the save takes it.
TEST(Av98, ChosenFolderTheSettingsFileCannotHoldIsRefused) {
    struct Cas {
        QByteArray nom;
        bool refuse;
    };
    for (const Cas& c :
         {Cas{"Caf\xe9", true}, Cas{"deux\nlignes", true}, Cas{"\xc3\x89t\xc3\xa9", false}}) {
        SCOPED_TRACE(c.nom.toHex().constData());
        Prefs f;
        const QByteArray docs = QFile::encodeName(f.env.file("docs")) + '/';
        ASSERT_TRUE(ParcoursDossiers::creeDossier(CheminOctets::chemin(docs + c.nom)));
        ASSERT_TRUE(ParcoursDossiers::creeDossier(CheminOctets::chemin(docs + c.nom + "/sous")));
        f.module->parametres.RepIcones = f.env.file("docs");
        ASSERT_TRUE(f.ouvre());
        const Parametres& p = f.module->parametres;
        const QStringList& messages = f.dialogues.messages;
        auto* liste = f.c<QListWidget>("Dir1");
        const QString lu = CheminOctets::texte(c.nom);
        const QString vu = f.env.file("docs/") + lu;
        const auto choisit = [&](const char* bouton) {
            f.clique(bouton);
            const auto trouves = liste->findItems(lu, Qt::MatchExactly);
            ASSERT_EQ(trouves.size(), 1);
            emit liste->itemActivated(trouves.first());
            EXPECT_EQ(liste->findItems("sous", Qt::MatchExactly).size(), 1);
            f.clique("Picture3");
        };

        choisit("SSCommand7");
        EXPECT_EQ(f.c<QPlainTextEdit>("Text4")->toPlainText(), vu);
        f.clique("SSCommand8");
        ASSERT_EQ(messages.size(), c.refuse ? 1 : 0);
        if (c.refuse) {
            EXPECT_TRUE(messages[0].contains("« Répertoire documents »"))
                << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains("désignerait un autre dossier"));
            EXPECT_EQ(p.RepDocuments, f.env.file("docs"));
            EXPECT_TRUE(f.montre("SSCommand8"));
            f.tape("Text4", f.env.file("docs"));
        } else {
            EXPECT_EQ(p.RepDocuments, vu);
        }

        choisit("SSCommand9");
        EXPECT_EQ(f.c<QPlainTextEdit>("Text7")->toPlainText(), vu);
        f.clique("SSCommand2"); // saves the icons field, applied or not
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.size(), c.refuse ? 2 : 0);
        EXPECT_EQ(bool(f.module->findWindow("av98")), c.refuse);
        EXPECT_EQ(QFile::exists(f.module->settingsPath()), !c.refuse);
        if (!c.refuse) {
            EXPECT_EQ(ProfileStore(f.module->settingsPath()).read("General", "Icones"), vu);
        }
    }
}

// ------------------------------------------------------------------ "Outils"

TEST(Av98, ToolsTabApplies) {
    Prefs f;
    ASSERT_TRUE(f.ouvre());
    Parametres& p = f.module->parametres;
    f.clique("Lanc(0)");
    EXPECT_TRUE(f.montre("SSCommand10"));
    EXPECT_TRUE(gras(f.c<QRadioButton>("Lanc(0)")));
    struct Cas {
        const char* taille;
        std::int16_t attendue;
    };
    for (const Cas& c : {Cas{"48", 48}, Cas{"abc", 32}, Cas{"70000", 32}, Cas{" 24 ", 24}}) {
        f.tape("Text9", c.taille);
        f.clique("SSCommand10");
        EXPECT_EQ(p.TailleIcones, c.attendue) << c.taille;
        EXPECT_EQ(f.c<QLineEdit>("Text9")->text(), c.taille); // the field is not corrected
    }
    EXPECT_EQ(p.ModeClic, 1);
    f.c<QLineEdit>("Text8")->setText(" http://cherche/?q= "); // the same, trimmed
    EXPECT_FALSE(f.montre("SSCommand10"));
    f.tape("Text8", "http://autre/?q=");
    EXPECT_TRUE(f.montre("SSCommand10"));
}

} // namespace

namespace {

// The colour the control shows at its top right corner, where no text or mark is drawn.
QColor fondVu(QWidget* controle) {
    const QImage image = controle->grab().toImage();
    return image.pixelColor(image.width() - 2, 1);
}

} // namespace

// The option buttons of the Files and Tools tabs stand on the background colour, while the
// General tab's frames and their options keep their own colour: a dark background colour would
// hide their dark captions.
TEST(Av98, BackgroundColourPaintsTheOptionsButNotTheGeneralFrames) {
    const QColor propre = WinValues::colourFromNumber(15196135);
    for (const char* couleur : {"15196135", "4210752", "255"}) {
        SCOPED_TRACE(couleur);
        Prefs p;
        p.module->parametres.CouleurFond = couleur;
        ASSERT_TRUE(p.ouvre());
        const QColor fond = WinValues::colourFromNumber(QString(couleur).toUInt());
        auto* onglets = p.c<QTabWidget>("SSTab1");
        onglets->setCurrentIndex(1);
        for (const char* option : {"Cprg(0)", "Cprg(1)"})
            EXPECT_EQ(fondVu(p.c<QWidget>(option)), fond) << option;
        onglets->setCurrentIndex(3);
        for (const char* option : {"Lanc(0)", "Lanc(1)"})
            EXPECT_EQ(fondVu(p.c<QWidget>(option)), fond) << option;
        onglets->setCurrentIndex(0);
        for (const char* nom :
             {"Frame3", "Frame4", "Frame5", "Frame6", "IdxAlph(1)", "IcoBar(1)", "IcoDem(1)"})
            EXPECT_EQ(fondVu(p.c<QWidget>(nom)), propre) << nom;
    }
}

// The frames "Création possible" and "Lancement applications" and their options show one
// colour: whatever the frame draws inside (a style may shade it), the options show it too
// instead of lighter boxes of their own.
TEST(Av98, OptionsShowTheirFramesInside) {
    for (const char* couleur : {"15196135", "4210752"}) {
        SCOPED_TRACE(couleur);
        Prefs p;
        p.module->parametres.CouleurFond = couleur;
        ASSERT_TRUE(p.ouvre());
        auto* onglets = p.c<QTabWidget>("SSTab1");
        struct Cadre {
            int onglet;
            const char* cadre;
            const char* option;
        };
        for (const Cadre& c : {Cadre{1, "Frame1", "Cprg(0)"}, Cadre{3, "Frame2", "Lanc(0)"}}) {
            onglets->setCurrentIndex(c.onglet);
            auto* cadre = p.c<QWidget>(c.cadre);
            auto* option = p.c<QWidget>(c.option);
            const QImage vue = cadre->grab().toImage();
            // Beside the option, inside the frame; and within the option, right of its caption.
            const QRect o = option->geometry();
            const QColor dedans = vue.pixelColor(o.left() - 3, o.top() + 1);
            const QColor sousOption = vue.pixelColor(o.right() - 1, o.top() + 1);
            EXPECT_EQ(sousOption, dedans) << c.option;
        }
    }
}

// Every caption of the four tabs and of the folder chooser shows whole, and the chosen options
// and the other bold captions look bold.
TEST(Av98, EveryCaptionShowsWholeAndBoldWhereAsked) {
    Prefs p;
    Av98* av98 = p.ouvre();
    ASSERT_TRUE(av98);
    EXPECT_EQ(libellesCoupes(av98).join("; ").toStdString(), "");
    for (const char* option : {"IdxAlph(1)", "IcoBar(0)", "Lanc(0)"}) {
        p.clique(option);
        ASSERT_TRUE(gras(p.c<QRadioButton>(option))) << option;
    }
    p.choisit("Combo1", 0);
    EXPECT_EQ(libellesCoupes(av98).join("; ").toStdString(), "");
}
