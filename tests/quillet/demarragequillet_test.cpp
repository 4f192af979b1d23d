#include "card/fc01.h"
#include "card/fichiervcard.h"
#include "platform/cheminoctets.h"
#include "platform/dialogs.h"
#include "platform/parcoursdossiers.h"
#include "platform/textfile.h"
#include "quillet/demarragequillet.h"
#include "quillet/lignecommande.h"
#include "support/dialoguesnotes.h"
#include "support/octets.h"
#include "support/tempenv.h"
#include "widgets/boitevaleur.h"
#include "widgets/panneau3d.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The window's centred place on the 1920 x 1080 test screen: its outside's, frame included.
QPoint centre(const QWidget& w) {
    return {(1920 - w.frameGeometry().width()) / 2, (1080 - w.frameGeometry().height()) / 2};
}

} // namespace

TEST(DemarrageQuillet, SansLigneDeCommandeLesDeuxBoutonsEtLeFocusSurLeNom) {
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome("");
    Fc01& w = q.fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Once shown and framed, the outside is 9960 x 7215 twips, the inside less.
    EXPECT_EQ(w.frameGeometry().size(), QSize(664, 481));
    EXPECT_EQ(w.pos(), centre(w));
    EXPECT_EQ(w.windowTitle(), "Fiche Client");
    EXPECT_TRUE(w.modeDialogue());
    EXPECT_FALSE(w.findChild<QWidget*>("Command2")->isHidden());
    EXPECT_TRUE(q.etat().FicheClient.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>("NOMtxt"));
    EXPECT_EQ(q.etat().ChampActif, "NOMtxt");
    // The "Edition" menu is never shown and there is no menu bar.
    EXPECT_FALSE(w.findChild<QMenu*>("Menu")->isVisible());
    w.close();
}

TEST(DemarrageQuillet, SurUneCarteLaPlaceDemandeeEtEnregistrerFerme) {
    TempEnv env;
    const QString carte = env.file("Nom,Prenom.vcf");
    ASSERT_TRUE(TextFile::writeLines(
        carte, {"BEGIN:VCARD", "VERSION:2.1", "N:Nom;Prenom;;", "TEL;WORK;VOICE:01", "END:VCARD"}));
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome("\" " + carte + " ;;600\"");
    Fc01& w = q.fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.pos(), QPoint(40, centre(w).y()));
    EXPECT_FALSE(w.modeDialogue());
    EXPECT_EQ(w.findChild<QWidget*>("Command2")->x(), 117);
    EXPECT_EQ(w.findChild<QLineEdit*>("TELWORKtxt")->text(), "01");

    w.findChild<QLineEdit*>("EMAIL1txt")->setText("a@b.fr");
    QTest::mouseClick(w.findChild<QWidget*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(readBytesOrAbsent(carte),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nom;Prenom;;\r\nEMAIL:a@b.fr\r\n"
              "TEL;WORK:01\r\nEND:VCARD\r\n");
}

TEST(DemarrageQuillet, CarteIlisibleMontreUneFicheVideEtLeDit) {
    TempEnv env;
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome(env.file("absente.vcf") + ";-300");
    Fc01& w = q.fenetre();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.y(), -20);
    EXPECT_TRUE(w.findChild<QLineEdit*>("NOMtxt")->text().isEmpty());
    EXPECT_TRUE(w.findChild<Panneau3D*>("Infos")->caption().contains("absente.vcf"));
    EXPECT_FALSE(w.modeDialogue());
    w.close();
}

// A card on the command line that exists but cannot be read (too big; write-only for an
// ordinary user) is never replaced by the save unasked: the Save dialog comes up, and cancelled
// it leaves the file whole and the window open.
TEST(DemarrageQuillet, CarteNonLueNEstPasRemplaceeSansLeDialogue) {
    class Dialogues : public DialoguesNotes {
      public:
        std::optional<QString> saveFile(const FileRequest& r) override {
            proposes << r.fileName;
            return std::nullopt;
        }
        QStringList proposes;
    };
    TempEnv env;
    const QString carte = env.file("grande.vcf");
    QByteArray contenu = "BEGIN:VCARD\r\nN:Nom;;;\r\nNOTE:";
    contenu += QByteArray(FichierVcard::kTailleMax, 'x') + "\r\nEND:VCARD\r\n";
    {
        QFile f(carte);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    const bool racine = geteuid() == 0;
    for (const bool ecritureSeule : {false, true}) {
        if (ecritureSeule) {
            if (racine)
                break; // root reads it all the same
            contenu = "BEGIN:VCARD\r\nN:Nom;;;\r\nEND:VCARD\r\n";
            ASSERT_TRUE(TextFile::replaceAtomically(carte, contenu));
            QFile::setPermissions(carte, QFile::WriteOwner);
        }
        Dialogues dialogues;
        DemarrageQuillet q(dialogues);
        q.AfficheFicheAutonome(carte);
        Fc01& w = q.fenetre();
        EXPECT_TRUE(w.findChild<QLineEdit*>("NOMtxt")->text().isEmpty());
        w.findChild<QLineEdit*>("PRENOM1txt")->setText("Jean");
        QTest::mouseClick(w.findChild<QWidget*>("Command2"), Qt::LeftButton);
        EXPECT_EQ(dialogues.proposes, QStringList{carte});
        EXPECT_TRUE(w.isVisible());
        QFile::setPermissions(carte, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(readBytesOrAbsent(carte) == contenu);
        w.close();
    }
}

// A relative path names a file of the folder Quillet was started from, for the read and for
// the save, though the program's folder becomes current.
TEST(DemarrageQuillet, CheminRelatifLuDansLeDossierDeDepart) {
    TempEnv env;
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(env.path()));
    ASSERT_TRUE(TextFile::writeLines("c.vcf", {"BEGIN:VCARD", "N:Relatif;;;", "END:VCARD"}));
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome("c.vcf");
    QDir::setCurrent(avant);
    Fc01& w = q.fenetre();
    EXPECT_EQ(w.findChild<QLineEdit*>("NOMtxt")->text(), "Relatif");
    EXPECT_TRUE(w.findChild<Panneau3D*>("Infos")->caption().isEmpty());
    w.findChild<QLineEdit*>("PRENOM1txt")->setText("Jean");
    QTest::mouseClick(w.findChild<QWidget*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(readBytesOrAbsent(env.file("c.vcf")),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Relatif;Jean;;\r\n"
              "END:VCARD\r\n");
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

// A device or a named pipe given as the card is a card that cannot be read: the window shows
// an empty card and says so, without waiting or running out of memory.
TEST(DemarrageQuillet, PeripheriqueOuTubeCommeCarteEstIlisible) {
    TempEnv env;
    const QString tube = env.file("tube.vcf");
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    for (const QString& chemin : {QStringLiteral("/dev/zero"), tube}) {
        DialoguesNotes dialogues;
        DemarrageQuillet q(dialogues);
        q.AfficheFicheAutonome(chemin);
        Fc01& w = q.fenetre();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.findChild<Panneau3D*>("Infos")->caption().contains("n'a pas pu être lue"))
            << chemin.toStdString();
        // Its save goes through the Save dialog; cancelled, nothing is written and the window
        // stays.
        QTest::mouseClick(w.findChild<QWidget*>("Command2"), Qt::LeftButton);
        EXPECT_TRUE(dialogues.messages.isEmpty()) << chemin.toStdString();
        EXPECT_TRUE(w.isVisible());
        w.close();
    }
    EXPECT_FALSE(QFileInfo(tube).isFile());
}

// A card whose file name is not UTF-8 (brought from Windows), named on the command line by its
// bytes: Quillet reads that very file and its Save writes it, no file under another name; a
// name that cannot be read is told as the user reads it.
TEST(DemarrageQuillet, CarteDontLeNomNEstPasUtf8LueEtEnregistreeSousSonNom) {
    TempEnv env;
    const QByteArray dossier = QFile::encodeName(env.path());
    const QByteArray carte = dossier + "/Dupont,J\xe9"
                                       "an.vcf";
    {
        const QByteArray contenu = "BEGIN:VCARD\r\nN:Dupont;J\xe9"
                                   "an;;\r\nEND:VCARD\r\n";
        const int fd = ::open(carte.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, contenu.constData(), static_cast<size_t>(contenu.size())),
                  contenu.size());
        ::close(fd);
    }
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    const char* arguments[] = {"quillet", carte.constData()};
    q.AfficheFicheAutonome(LigneCommande::depuisArguments(2, arguments));
    Fc01& w = q.fenetre();
    EXPECT_EQ(w.findChild<QLineEdit*>("PRENOM1txt")->text(), QString::fromUtf8("Jéan"));
    EXPECT_TRUE(w.findChild<Panneau3D*>("Infos")->caption().isEmpty());
    w.findChild<QLineEdit*>("EMAIL1txt")->setText("a@b.fr");
    QTest::mouseClick(w.findChild<QWidget*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogues.messages.isEmpty());
    EXPECT_EQ(TextFile::readBytes(CheminOctets::chemin(carte)),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;J\xc3\xa9"
              "an;;\r\nEMAIL:a@b.fr\r\n"
              "END:VCARD\r\n");
    const auto entrees = ParcoursDossiers::entrees(dossier);
    ASSERT_TRUE(entrees);
    ASSERT_EQ(entrees->size(), 1u);
    EXPECT_EQ(entrees->front().nom, "Dupont,J\xe9"
                                    "an.vcf");
    // The temporary folder cannot take away a name that is not UTF-8.
    EXPECT_EQ(::unlink(carte.constData()), 0);

    DemarrageQuillet absente(dialogues);
    const QByteArray perdue = dossier + "/Perdu,J\xe9"
                                        "an.vcf";
    const char* autres[] = {"quillet", perdue.constData()};
    absente.AfficheFicheAutonome(LigneCommande::depuisArguments(2, autres));
    EXPECT_TRUE(absente.fenetre().findChild<Panneau3D*>("Infos")->caption().endsWith(
        QString::fromUtf8("/Perdu,Jéan.vcf")));
    absente.fenetre().close();
}

TEST(DemarrageQuillet, MenuEditionCollerColle) {
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome("");
    Fc01& w = q.fenetre();
    w.findChild<QLineEdit*>("NOMtxt")->setText("A");
    q.etat().ChampActif = "NOMtxt";
    QGuiApplication::clipboard()->setText("P");
    w.findChild<QAction*>("pp(2)")->trigger();
    EXPECT_EQ(w.findChild<QLineEdit*>("NOMtxt")->text(), "P");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "P");
    w.findChild<QAction*>("pp(0)")->trigger();
    EXPECT_EQ(w.findChild<QLineEdit*>("NOMtxt")->text(), "");
    EXPECT_EQ(w.findChild<QAction*>("pp(1)")->shortcut(), QKeySequence("Ctrl+C"));
    w.close();
}

// The window on a card, focus on the name box, looks pixel for pixel as it does with every box
// drawn by the application's own style: the boxes' shared frame changes nothing the user sees.
TEST(DemarrageQuillet, LaFenetreSeVoitCommeAvecLeStyleDeLApplication) {
    TempEnv env;
    const QString carte = env.file("Dupont,Jean.vcf");
    ASSERT_TRUE(TextFile::writeLines(
        carte, {"BEGIN:VCARD", "VERSION:2.1", "N:Dupont;Jean;;", "FN:Dupont Jean", "END:VCARD"}));
    DialoguesNotes dialogues;
    DemarrageQuillet q(dialogues);
    q.AfficheFicheAutonome(carte);
    Fc01& w = q.fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>("NOMtxt"));
    const QImage vue = w.grab().toImage();
    for (const QString& nom : Fc01::nomsBoites())
        w.boite(nom)->setStyle(nullptr);
    EXPECT_EQ(w.grab().toImage(), vue);
    w.close();
}
