// The client-folder browser under the offscreen platform: the tree in its three modes, what
// each click shows, opening and creating documents.
#include "clients/av03.h"
#include "clients/dossiersclients.h"
#include "platform/cheminoctets.h"
#include "support/dialoguesnotes.h"
#include "support/faces.h"
#include "support/libelles.h"
#include "support/modulesessai.h"
#include "support/octets.h"
#include "support/utf8.h"
#include "widgets/outline.h"
#include "widgets/polices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// GoogleTest looks for a PrintTo overload to print values in failure messages, so a QString that
// fails a comparison shows as its text in quotes rather than as raw bytes.
void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace {

// A 16 by 16 picture of one colour, saved as a skin bitmap so that the colour read back from a
// tree icon tells which of the two pictures the node shows.
QImage carre(const QColor& couleur) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// A double click as the desktop delivers it: a click, a second press reported as a double
// click, the release.
void doubleClic(QWidget* cible, const QPoint& ou) {
    // The order is click, press, double-click event, release, so that handlers for single clicks
    // and for double clicks each receive the events the desktop would give them.
    QTest::mouseClick(cible, Qt::LeftButton, {}, ou);
    QTest::mousePress(cible, Qt::LeftButton, {}, ou);
    QMouseEvent deux(QEvent::MouseButtonDblClick, ou, cible->mapToGlobal(ou), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &deux);
    QTest::mouseRelease(cible, Qt::LeftButton, {}, ou);
}

// Samples the centre pixel, (8, 8), of the node's icon drawn at 16 by 16; with the one-colour
// pictures from carre, that pixel is the picture's colour.
QRgb couleurIcone(const QTreeWidgetItem* noeud) {
    return noeud->icon(0).pixmap(16, 16).toImage().pixel(8, 8);
}

// The fixture registers the browser under "av03" and fills the settings its tests rely on; module,
// env, horloge, starter and sound come from ModuleEssai and record what the browser asks of the
// system.
struct Av03Test : ::testing::Test, ModuleEssai<DialoguesNotes> {
    Av03Test() {
        // The fixed clock is why proposed document names end in 20110927.
        horloge.regle(QDateTime(QDate(2011, 9, 27), QTime(10, 0)));
        enregistre<Av03>(u("av03"));
        Parametres& p = module->parametres;
        p.RepDocuments = env.file(u("docs"));
        p.RepDossiers = u("~dossiers");
        p.RepFiches = u("~fiches");
        // Click mode 1 opens a document on a single click; the click-mode test switches to 2,
        // where only a double click opens it.
        p.ModeClic = 1;
        p.CouleurFond = u("15196135");
        // The trailing slash lets tests append relative paths directly, as in racine +
        // "Dupont,Jean/Litige".
        racine = env.file(u("docs/~dossiers")) + u("/");
        QDir().mkpath(racine);
    }

    void dossiers(std::initializer_list<const char*> relatifs) {
        for (const char* r : relatifs)
            ASSERT_TRUE(QDir().mkpath(racine + u(r)));
    }
    // Each file is created empty; the tests call dossiers first to make the folders these files go
    // in.
    void fichiers(std::initializer_list<const char*> relatifs) {
        for (const char* r : relatifs)
            writeBytes(racine + u(r), "");
    }

    // Fills the current selection as the client selector would, with the client path derived by
    // DossiersClients from the three folder settings, then shows the window. The tests show the
    // mapping: client "Dupont Jean" gives a tree rooted at "Dupont,Jean". qobject_cast yields null
    // if the shown window is not an Av03.
    Av03* ouvre(const QString& client, const QString& dossier = QString()) {
        SelectionEnCours& s = module->selectionEnCours;
        s.ActionEnCours = ActionChoisie::DossierClient;
        s.ClientChoisi = client;
        s.DossierChoisi = dossier;
        const Parametres& p = module->parametres;
        s.CheminClient =
            DossiersClients(p.RepDocuments, p.RepDossiers, p.RepFiches).dossierClient(client);
        return qobject_cast<Av03*>(module->showWindow(u("av03")));
    }

    static Outline* outline(Av03* w) { return w->findChild<Outline*>(u("Outline1")); }

    // The tree as shown: one line a node, two blanks of indent a level.
    static QStringList arbre(Av03* w) {
        QStringList lignes;
        for (QTreeWidgetItemIterator it(outline(w)); *it; ++it) {
            // Depth is counted by walking up the parents: "Dupont,Jean/Contrat/Annexes" has two
            // ancestors, so it prints as four blanks then "Annexes".
            int profondeur = 0;
            for (auto* p = (*it)->parent(); p; p = p->parent())
                ++profondeur;
            lignes << QString(profondeur * 2, QLatin1Char(' ')) + (*it)->text(0);
            // Only a node with children that is collapsed gets the mark, so an expected tree
            // without any "(folded)" requires every branch to be unfolded.
            if ((*it)->childCount() > 0 && !(*it)->isExpanded())
                lignes.last() += u(" (folded)");
        }
        return lignes;
    }

    static QString chemin(const QTreeWidgetItem* noeud) {
        if (!noeud)
            return u("<none>");
        QString c = noeud->text(0);
        for (auto* p = noeud->parent(); p; p = p->parent())
            c = p->text(0) + u("/") + c;
        return c;
    }

    // Returns the first node, in tree order, whose full path matches, or null when there is none.
    static QTreeWidgetItem* noeud(Av03* w, const QString& voulu) {
        for (QTreeWidgetItemIterator it(outline(w)); *it; ++it)
            if (chemin(*it) == voulu)
                return *it;
        return nullptr;
    }

    // The item is scrolled into view first, because visualItemRect only gives a usable position
    // for a visible item. The click then goes to the viewport, which receives an item view's mouse
    // events.
    static void clique(Av03* w, const QString& voulu, bool deux = false) {
        QTreeWidgetItem* n = noeud(w, voulu);
        ASSERT_TRUE(n) << voulu.toStdString();
        outline(w)->scrollToItem(n);
        const QPoint centre = outline(w)->visualItemRect(n).center();
        if (deux)
            doubleClic(outline(w)->viewport(), centre);
        else
            QTest::mouseClick(outline(w)->viewport(), Qt::LeftButton, {}, centre);
    }

    // The document names in the order the list shows them.
    static QStringList liste(Av03* w) {
        QStringList noms;
        auto* file1 = w->findChild<QListWidget*>(u("File1"));
        for (int i = 0; i < file1->count(); ++i)
            noms << file1->item(i)->text();
        return noms;
    }

    // The name must match exactly one row; otherwise the helper fails before clicking anything.
    static void cliqueFichier(Av03* w, const QString& nom, bool deux = false) {
        auto* file1 = w->findChild<QListWidget*>(u("File1"));
        const auto trouves = file1->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
        const QPoint centre = file1->visualItemRect(trouves.first()).center();
        if (deux)
            doubleClic(file1->viewport(), centre);
        else
            QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, centre);
    }

    // A label that exists but is hidden counts as no message, so an old text left in it does not
    // make a check fail.
    static QString message(Av03* w) {
        auto* m = w->findChild<QLabel*>(u("Message"));
        return m && m->isVisible() ? m->text() : QString();
    }

    // Picks through the popup and Return, as a user choosing from the list would; cree instead
    // sets the edit text, and the tests show that only a pick fills in a proposed name.
    static void choisitType(Av03* w, int index) {
        auto* combo = w->findChild<QComboBox*>(u("Combo1"));
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->view()->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // The name box is cleared before typing so that a name proposed earlier is replaced;
    // SSCommand2 is the button that creates the document.
    static void cree(Av03* w, const QString& type, const QString& nom) {
        auto* combo = w->findChild<QComboBox*>(u("Combo1"));
        combo->setEditText(type);
        auto* newDoc = w->findChild<QLineEdit*>(u("NewDoc"));
        newDoc->clear();
        QTest::keyClicks(newDoc, nom);
        QTest::mouseClick(w->findChild<QWidget*>(u("SSCommand2")), Qt::LeftButton);
    }

    QString racine;
};

// A client with two folders named Annexes at two places, a folder whose name holds a dot,
// an accented name, a client folder without subfolders, and files to tell the folders apart.
struct Av03ArbreTest : Av03Test {
    Av03ArbreTest() {
        dossiers({"Dupont,Jean/Contrat/Annexes/X", "Dupont,Jean/Litige/Annexes/Y",
                  "Dupont,Jean/a.b/Sous", "Dupont,Jean/Éléonore", "Martin,Paul/Contrat/Annexes",
                  "Vide,Client"});
        // lisezmoi.txt sits at the root of all client folders, so it is listed only in the mode
        // showing every client; Vide,Client holds a file but no subfolder.
        fichiers({"lisezmoi.txt", "Dupont,Jean/racine.txt", "Dupont,Jean/Contrat/Annexes/c.txt",
                  "Dupont,Jean/Litige/Annexes/l.txt", "Dupont,Jean/Litige/Annexes/Y/y.txt",
                  "Dupont,Jean/Litige/litige.txt", "Dupont,Jean/a.b/Sous/sous.txt",
                  "Dupont,Jean/Éléonore/été.odt", "Martin,Paul/Contrat/Annexes/m.txt",
                  "Vide,Client/note.txt"});
    }
};

} // namespace

TEST_F(Av03ArbreTest, TreeMirrorsTheDiskInEachModeAndEachClickShowsItsFolder) {
    // A click on the node at this path, and the documents the list must show afterwards.
    struct Clic {
        const char* noeud;
        QStringList fichiers;
    };
    // One way of opening the window: the selected client and matter, the tree expected, the list
    // shown at once, and the clicks that follow.
    struct Cas {
        const char* client;
        const char* dossier;
        QStringList arbre;
        QStringList fichiersDeLaRacine;
        std::vector<Clic> clics;
    };
    // Brothers in French order: the accented capital among its letter.
    const QStringList dupont = {u("Dupont,Jean"), u("  a.b"),   u("    Sous"),   u("  Contrat"),
                                u("    Annexes"), u("      X"), u("  Éléonore"), u("  Litige"),
                                u("    Annexes"), u("      Y")};
    // Four cases: a whole client; a client with the matter Litige, where only that branch appears
    // and the root stays current; no client, where every client sits under ~dossiers; and a client
    // whose folder has no subfolders.
    const Cas cas[] = {
        {"Dupont Jean",
         "",
         dupont,
         {u("racine.txt")},
         {{"Dupont,Jean/Litige/Annexes", {u("l.txt")}},
          {"Dupont,Jean/Contrat/Annexes", {u("c.txt")}},
          {"Dupont,Jean/Litige/Annexes/Y", {u("y.txt")}},
          {"Dupont,Jean/a.b/Sous", {u("sous.txt")}},
          {"Dupont,Jean/Éléonore", {u("été.odt")}},
          {"Dupont,Jean", {u("racine.txt")}}}},
        {"Dupont Jean",
         "Litige",
         {u("Dupont,Jean"), u("  Litige"), u("    Annexes"), u("      Y")},
         {u("racine.txt")},
         {{"Dupont,Jean/Litige", {u("litige.txt")}},
          {"Dupont,Jean/Litige/Annexes/Y", {u("y.txt")}}}},
        {"",
         "",
         QStringList{u("~dossiers")} +
             [&] {
                 // In the all-clients mode Dupont's subtree sits one level lower, so each of its
                 // lines gains two blanks.
                 QStringList l;
                 for (const QString& ligne : dupont)
                     l << u("  ") + ligne;
                 return l;
             }() +
             QStringList{u("  Martin,Paul"), u("    Contrat"), u("      Annexes"),
                         u("  Vide,Client")},
         {u("lisezmoi.txt")},
         {{"~dossiers/Martin,Paul/Contrat/Annexes", {u("m.txt")}},
          {"~dossiers/Dupont,Jean/Contrat/Annexes", {u("c.txt")}},
          {"~dossiers/Vide,Client", {u("note.txt")}},
          {"~dossiers", {u("lisezmoi.txt")}}}},
        {"Vide Client", "", {u("Vide,Client")}, {u("note.txt")}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.client) + " / " + c.dossier);
        Av03* w = ouvre(u(c.client), u(c.dossier));
        ASSERT_TRUE(w);
        EXPECT_EQ(arbre(w), c.arbre);
        // The first expected line is the root and has no indent, so its text is also the root's
        // path; the root is current right after opening.
        EXPECT_EQ(chemin(outline(w)->currentItem()), c.arbre.first());
        EXPECT_EQ(liste(w), c.fichiersDeLaRacine);
        for (const Clic& clic : c.clics) {
            clique(w, u(clic.noeud));
            EXPECT_EQ(liste(w), clic.fichiers) << clic.noeud;
            EXPECT_EQ(chemin(outline(w)->currentItem()), u(clic.noeud));
            // The open node follows each click, not just the highlight; the skin test shows the
            // open node is the one drawn with the open-folder picture.
            EXPECT_EQ(chemin(outline(w)->openNode()), u(clic.noeud));
        }
        EXPECT_TRUE(message(w).isEmpty());
        // The window is unloaded so that the next case's ouvre builds a fresh window from the new
        // selection.
        module->unloadWindow(u("av03"));
    }
}

// A double click both lists the folder and asks the file manager to open it; no program is
// started.
TEST_F(Av03ArbreTest, DoubleClickOpensTheFolderInTheFileManager) {
    Av03* w = ouvre(u("Dupont Jean"));
    clique(w, u("Dupont,Jean/Litige/Annexes"), true);
    EXPECT_EQ(liste(w), QStringList{u("l.txt")});
    EXPECT_EQ(starter.openedFolders, QStringList{racine + u("Dupont,Jean/Litige/Annexes")});
    EXPECT_TRUE(starter.started.isEmpty());
}

// The first Down moves from the root to a.b, which holds no files, so the list empties; the second
// reaches Sous and lists its file.
TEST_F(Av03ArbreTest, KeyboardMoveShowsTheFolderItReaches) {
    Av03* w = ouvre(u("Dupont Jean"));
    outline(w)->setFocus();
    QTest::keyClick(outline(w), Qt::Key_Down);
    EXPECT_EQ(chemin(outline(w)->currentItem()), u("Dupont,Jean/a.b"));
    EXPECT_TRUE(liste(w).isEmpty());
    QTest::keyClick(outline(w), Qt::Key_Down);
    EXPECT_EQ(liste(w), QStringList{u("sous.txt")});
}

// Once Litige is removed, clicking inside it changes nothing: the list, the highlight and the open
// node stay on Contrat/Annexes, and the message names the folder. Even a double click on the
// vanished Litige opens the folder still shown.
TEST_F(Av03ArbreTest, GoneFolderKeepsListHighlightAndNewDocumentsTogether) {
    // A slot holds the extension, the program, the type's caption and whether the type is offered
    // in the list; the proposed-name test shows unflagged and blank-captioned slots left out.
    module->tableExt[0] = {u(".txt"), u("/opt/editeur"), u("Texte"), true};
    Av03* w = ouvre(u("Dupont Jean"));
    clique(w, u("Dupont,Jean/Contrat/Annexes"));
    ASSERT_TRUE(QDir(racine + u("Dupont,Jean/Litige")).removeRecursively());

    clique(w, u("Dupont,Jean/Litige/Annexes"));
    EXPECT_EQ(liste(w), QStringList{u("c.txt")});
    EXPECT_EQ(chemin(outline(w)->currentItem()), u("Dupont,Jean/Contrat/Annexes"));
    EXPECT_EQ(chemin(outline(w)->openNode()), u("Dupont,Jean/Contrat/Annexes"));
    EXPECT_TRUE(message(w).contains(u("Annexes"))) << message(w).toStdString();
    clique(w, u("Dupont,Jean/Litige"), true);
    EXPECT_EQ(starter.openedFolders, QStringList{racine + u("Dupont,Jean/Contrat/Annexes")});

    // The document goes where the list and the highlight are.
    cree(w, u("Texte"), u("Note"));
    EXPECT_TRUE(QFile::exists(racine + u("Dupont,Jean/Contrat/Annexes/Note.txt")));
    EXPECT_TRUE(message(w).isEmpty());
    ASSERT_EQ(starter.started.size(), 1);

    // The folder shown goes too: nothing is made or started, and the user is told.
    ASSERT_TRUE(QDir(racine + u("Dupont,Jean/Contrat")).removeRecursively());
    // With the shown folder gone, creating makes nothing and starts nothing, and clicking c.txt
    // starts nothing either, so the count stays at the one start from before.
    cree(w, u("Texte"), u("Autre"));
    cliqueFichier(w, u("c.txt"));
    EXPECT_EQ(starter.started.size(), 1);
    EXPECT_FALSE(QDir(racine + u("Dupont,Jean/Contrat")).exists());
    EXPECT_FALSE(message(w).isEmpty());
}

// A folder and a file whose names are not UTF-8 (brought from a Windows share, say): the names
// read as Windows-1252, and their bytes are kept, so that the folder's files are listed and
// the keyboard moves on past it.
TEST_F(Av03Test, NamesThatAreNotUtf8KeepTheirBytesFromTheListingToTheFiles) {
    dossiers({"Dupont,Jean/Abc", "Dupont,Jean/Zoo"});
    // The raw byte is appended after the encoded root, and mkdir is called on those bytes, so the
    // folder name on disk is not valid UTF-8.
    const QByteArray cafe = QFile::encodeName(racine + u("Dupont,Jean/")) + "Caf\xe9";
    ASSERT_EQ(::mkdir(cafe.constData(), 0700), 0);
    // The files inside are made with creat on raw bytes as well, one with plain ASCII and one with
    // non-UTF-8 bytes in its name.
    for (const QByteArray& nom : {QByteArray("note.txt"), QByteArray("r\xe9sum\xe9.txt")}) {
        const int fd = ::creat((cafe + '/' + nom).constData(), 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    Av03* w = ouvre(u("Dupont Jean"));
    // The decoded name takes its sorted place between Abc and Zoo.
    EXPECT_EQ(arbre(w), (QStringList{u("Dupont,Jean"), u("  Abc"), u("  Café"), u("  Zoo")}));
    clique(w, u("Dupont,Jean/Café"));
    EXPECT_EQ(liste(w), (QStringList{u("note.txt"), u("résumé.txt")}));
    EXPECT_TRUE(message(w).isEmpty()) << message(w).toStdString();

    clique(w, u("Dupont,Jean/Abc"));
    outline(w)->setFocus();
    QTest::keyClick(outline(w), Qt::Key_Down);
    EXPECT_EQ(chemin(outline(w)->currentItem()), u("Dupont,Jean/Café"));
    EXPECT_EQ(liste(w).size(), 2);
    QTest::keyClick(outline(w), Qt::Key_Down);
    EXPECT_EQ(chemin(outline(w)->currentItem()), u("Dupont,Jean/Zoo"));
    EXPECT_TRUE(message(w).isEmpty()) << message(w).toStdString();
    // The program, the file manager and a new document get the folder's very bytes.
    module->tableExt[0] = {u(".txt"), u("/opt/editeur"), u("Texte"), true};
    clique(w, u("Dupont,Jean/Café"));
    cliqueFichier(w, u("résumé.txt"));
    ASSERT_EQ(starter.started, QStringList{u("/opt/editeur")});
    // CheminOctets::octets turns the argument back into bytes; they must equal the bytes on disk,
    // so the program reaches the file that really exists.
    EXPECT_EQ(CheminOctets::octets(starter.startedArguments[0].last()), cafe + "/r\xe9sum\xe9.txt");
    clique(w, u("Dupont,Jean/Café"), true);
    ASSERT_EQ(starter.openedFolders.size(), 1);
    EXPECT_EQ(CheminOctets::octets(starter.openedFolders[0]), cafe);
    cree(w, u("Texte"), u("Note"));
    EXPECT_TRUE(message(w).isEmpty()) << message(w).toStdString();
    EXPECT_EQ(::access((cafe + "/Note.txt").constData(), F_OK), 0);
    ASSERT_EQ(starter.started.size(), 2);
    EXPECT_EQ(CheminOctets::octets(starter.startedArguments[1].last()), cafe + "/Note.txt");

    // The temporary folder cannot take away names that are not UTF-8.
    for (const char* nom : {"/note.txt", "/r\xe9sum\xe9.txt", "/Note.txt"})
        EXPECT_EQ(::unlink((cafe + nom).constData()), 0) << nom;
    EXPECT_EQ(::rmdir(cafe.constData()), 0);
}

// With no folder on disk the window still opens and shows the root and matter asked for. It has no
// current folder, shows a message, and creating a document starts nothing and makes no client
// folder.
TEST_F(Av03Test, MissingClientFolderStillOpensAndCreatesNothing) {
    module->tableExt[0] = {u(".txt"), u("/opt/editeur"), u("Texte"), true};
    Av03* w = ouvre(u("Absent Client"), u("Bail"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(arbre(w), (QStringList{u("Absent,Client"), u("  Bail")}));
    EXPECT_TRUE(liste(w).isEmpty());
    EXPECT_EQ(w->dossierCourant(), QString());
    EXPECT_FALSE(message(w).isEmpty());
    cree(w, u("Texte"), u("Note"));
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_FALSE(QDir(racine + u("Absent,Client")).exists());
}

// A long client name makes a long message. Its label must be at least as tall as its wrapped text
// needs and end level with the bottom of the file list it covers.
TEST_F(Av03Test, LongMessageIsShownWholeOverTheFileList) {
    Av03* w = ouvre(u("Delacroix-Montmorency Jean-Baptiste Alexandre-Hippolyte"), u("Bail"));
    auto* m = w->findChild<QLabel*>(u("Message"));
    auto* file1 = w->findChild<QListWidget*>(u("File1"));
    ASSERT_TRUE(m->isVisible());
    EXPECT_GE(m->height(), m->heightForWidth(m->width())) << m->text().toStdString();
    EXPECT_EQ(m->geometry().bottom(), file1->geometry().bottom());
}

// The selection is changed after loading, as the selector would; the window keeps the client it
// loaded with, so the proposed name and the new file both come from Dupont's matter Bail.
TEST_F(Av03Test, BrowserKeepsTheSelectionOfItsLoad) {
    module->tableExt[0] = {u(".txt"), u("/opt/editeur"), u("Texte"), true};
    dossiers({"Dupont,Jean/Bail", "Martin,Paul/Vente"});
    fichiers({"Dupont,Jean/dupont.txt", "Martin,Paul/martin.txt"});
    Av03* w = ouvre(u("Dupont Jean"), u("Bail"));

    // What the selector does when the user picks another client afterwards.
    SelectionEnCours& s = module->selectionEnCours;
    s.ClientChoisi = u("Martin Paul");
    s.DossierChoisi = u("Vente");
    s.CheminClient = racine + u("Martin,Paul/");

    clique(w, u("Dupont,Jean"));
    EXPECT_EQ(liste(w), QStringList{u("dupont.txt")});
    choisitType(w, 0);
    EXPECT_EQ(w->findChild<QLineEdit*>(u("NewDoc"))->text(), u("Bail20110927"));
    QTest::mouseClick(w->findChild<QWidget*>(u("SSCommand2")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(racine + u("Dupont,Jean/Bail20110927.txt")));
    EXPECT_FALSE(QFile::exists(racine + u("Martin,Paul/Bail20110927.txt")));
}

// Slot 0's extension carries blanks around it, and its program carries an option; the cases show
// the blanks ignored and the option passed before the file's path.
TEST_F(Av03Test, OpensDocumentsInTheClickModeOfTheSettings) {
    dossiers({"Dupont,Jean"});
    fichiers({"Dupont,Jean/lettre.odt", "Dupont,Jean/LISEZMOI", "Dupont,Jean/compte.rendu.doc",
              "Dupont,Jean/Note du 'jour'.ODT"});
    module->tableExt[0] = {u(" .odt "), u("/opt/traitement -n"), u("Lettre"), true};
    module->tableExt[1] = {u(".doc"), u("/opt/autre"), u("Doc"), true};
    const QString lettre = racine + u("Dupont,Jean/lettre.odt");

    struct Cas {
        int mode;
        const char* fichier;
        bool doubleClic;
        int lances;
    };
    // Each case gives a click mode, a file, whether the click is double, and the number of
    // programs started: mode 1 opens on either click, once per double click, mode 2 only on a
    // double click, and a file with no extension opens nothing.
    const Cas cas[] = {
        {1, "lettre.odt", false, 1},       {1, "lettre.odt", true, 1}, {2, "lettre.odt", false, 0},
        {2, "lettre.odt", true, 1},        {1, "LISEZMOI", false, 0},  {2, "LISEZMOI", true, 0},
        {1, "compte.rendu.doc", false, 0}, // no slot holds .rendu.doc, nor the registry
    };
    Av03* w = ouvre(u("Dupont Jean"));
    for (const Cas& c : cas) {
        starter.started.clear();
        starter.startedArguments.clear();
        // ModeClic is stored as a 16-bit integer, hence the cast.
        module->parametres.ModeClic = static_cast<std::int16_t>(c.mode);
        cliqueFichier(w, u(c.fichier), c.doubleClic);
        EXPECT_EQ(starter.started.size(), c.lances) << c.mode << c.fichier << c.doubleClic;
        if (c.lances == 1) {
            EXPECT_EQ(starter.started.first(), u("/opt/traitement"));
            EXPECT_EQ(starter.startedArguments.first(), (QStringList{u("-n"), lettre}));
        }
    }

    starter.started.clear();
    starter.startedArguments.clear();
    module->parametres.ModeClic = 1;
    // An upper-case extension still matches " .odt ", and a name with blanks and quotes reaches
    // the program as one whole argument.
    cliqueFichier(w, u("Note du 'jour'.ODT"));
    ASSERT_EQ(starter.startedArguments.size(), 1);
    EXPECT_EQ(starter.startedArguments.first().last(),
              racine + u("Dupont,Jean/Note du 'jour'.ODT"));
}

// Only flagged slots with a non-blank caption enter the type list: Tableur is unflagged and slot
// 2's caption is blanks, so two of the four remain.
TEST_F(Av03Test, ProposedNameOnlyForATypePickedIntoABlankName) {
    dossiers({"Dupont,Jean/Litige"});
    module->tableExt[0] = {u(".odt"), u(""), u("Lettre"), true};
    module->tableExt[1] = {u(".ods"), u(""), u("Tableur"), false};
    module->tableExt[2] = {u(".txt"), u(""), u("  "), true};
    module->tableExt[3] = {u(".md"), u(""), u("Note"), true};

    Av03* w = ouvre(u("Dupont Jean"), u("Litige"));
    auto* combo = w->findChild<QComboBox*>(u("Combo1"));
    auto* newDoc = w->findChild<QLineEdit*>(u("NewDoc"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), u("Lettre"));
    EXPECT_EQ(combo->itemText(1), u("Note"));
    EXPECT_TRUE(combo->currentText().isEmpty());
    EXPECT_TRUE(newDoc->text().isEmpty());

    // A type typed in full, then left for the name box, is no pick from the list.
    QTest::keyClicks(combo->lineEdit(), u("Lettre"));
    // The focus-out is sent directly so the combo sees its text left, as a Tab press would leave
    // it.
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &sortie);
    QTest::keyClick(combo, Qt::Key_Return);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(newDoc->text().isEmpty());
    // A pick into an empty name proposes the matter plus the date, "Litige20110927"; a name the
    // user wrote is left alone.
    choisitType(w, 1);
    EXPECT_EQ(newDoc->text(), u("Litige20110927"));
    newDoc->setText(u("Mon nom"));
    choisitType(w, 0);
    EXPECT_EQ(newDoc->text(), u("Mon nom"));
    module->unloadWindow(u("av03"));

    // Reopened without a matter, a name of blanks counts as empty and the proposal is the date
    // alone.
    w = ouvre(u("Dupont Jean"));
    newDoc = w->findChild<QLineEdit*>(u("NewDoc"));
    newDoc->setText(u("   "));
    choisitType(w, 0);
    EXPECT_EQ(newDoc->text(), u("20110927"));
}

TEST_F(Av03Test, CreatesByTypeInTheFolderShownAndOpensIt) {
    dossiers({"Dupont,Jean/Litige"});
    writeBytes(racine + u("Dupont,Jean/Plein.odt"), "contenu");
    module->tableExt[0] = {u(".odt"), u("/opt/traitement"), u("Lettre"), true};
    module->tableExt[1] = {u(".ods"), u("/opt/tableur"), u("Tableur"), false};
    const QString client = racine + u("Dupont,Jean/");

    struct Cas {
        const char* type;
        const char* nom;
        const char* fichier;   // made in the client's folder, "" when nothing is
        const char* programme; // started with the file's path, "" when nothing is
    };
    // Cases: blanks around the name are trimmed; a typed type matches a slot regardless of case
    // and blanks even though the list hides it; an unknown type makes a file without extension and
    // starts nothing; an empty name gives just the extension; an existing file is opened as it is.
    const Cas cas[] = {
        {"Lettre", " Note ", "Note.odt", "/opt/traitement"},
        {" tableur ", "Chiffres", "Chiffres.ods", "/opt/tableur"}, // typed, not creatable
        {"Inconnu", "Brut", "Brut", ""},                           // no extension, no program
        {"Lettre", "", ".odt", "/opt/traitement"},
        {"Lettre", "Plein", "Plein.odt", "/opt/traitement"}, // kept as it is, opened
    };
    // The matter is shown in the tree but the root stays selected: documents go to the client.
    Av03* w = ouvre(u("Dupont Jean"), u("Litige"));
    for (const Cas& c : cas) {
        starter.started.clear();
        starter.startedArguments.clear();
        cree(w, u(c.type), u(c.nom));
        const QString chemin = client + u(c.fichier);
        EXPECT_TRUE(QFile::exists(chemin)) << c.fichier;
        EXPECT_TRUE(message(w).isEmpty()) << c.fichier;
        if (*c.programme) {
            EXPECT_EQ(starter.started, QStringList{u(c.programme)}) << c.fichier;
            EXPECT_EQ(starter.startedArguments.value(0), QStringList{chemin}) << c.fichier;
        } else {
            EXPECT_TRUE(starter.started.isEmpty()) << c.fichier;
        }
    }
    // The existing Plein.odt keeps its bytes, and a new document is created empty.
    EXPECT_EQ(readBytes(client + u("Plein.odt")), "contenu");
    EXPECT_EQ(QFile(client + u("Note.odt")).size(), 0);
    // The list is read again at the next click only.
    EXPECT_FALSE(liste(w).contains(u("Note.odt")));
    clique(w, u("Dupont,Jean"));
    EXPECT_TRUE(liste(w).contains(u("Note.odt")));
}

// Each name with a slash or made of dots is refused with a message, as is an empty type and name.
// Afterwards the root holds only Dupont,Jean, and that folder is empty; hidden entries are
// included so a file named ".odt" would be caught.
TEST_F(Av03Test, NameThatWouldLeaveTheFolderIsRefused) {
    dossiers({"Dupont,Jean"});
    module->tableExt[0] = {u(".odt"), u("/opt/traitement"), u("Lettre"), true};
    Av03* w = ouvre(u("Dupont Jean"));
    for (const QString& nom : {u("../../evade"), u("a/b"), u(".."), u(".")}) {
        cree(w, u("Lettre"), nom);
        EXPECT_FALSE(message(w).isEmpty()) << nom.toStdString();
    }
    cree(w, QString(), QString());
    EXPECT_FALSE(message(w).isEmpty());
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_EQ(QDir(racine).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u("Dupont,Jean")});
    EXPECT_TRUE(QDir(racine + u("Dupont,Jean"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

// The link already holds the name, so nothing is created: the message names the file, the link's
// target is not made, and the program is still started on the path.
TEST_F(Av03Test, DocumentThatCannotBeMadeIsToldAndStillOpened) {
    dossiers({"Dupont,Jean"});
    module->tableExt[0] = {u(".odt"), u("/opt/traitement"), u("Lettre"), true};
    // A link to nowhere holds the name: nothing is written through it.
    const QString chemin = racine + u("Dupont,Jean/Note.odt");
    ASSERT_TRUE(QFile::link(racine + u("ailleurs.odt"), chemin));
    Av03* w = ouvre(u("Dupont Jean"));
    cree(w, u("Lettre"), u("Note"));
    EXPECT_TRUE(message(w).contains(u("Note.odt"))) << message(w).toStdString();
    EXPECT_FALSE(QFile::exists(racine + u("ailleurs.odt")));
    EXPECT_EQ(starter.started, QStringList{u("/opt/traitement")});
    EXPECT_EQ(starter.startedArguments.value(0), QStringList{chemin});
}

// The open node shows folder2.bmp (blue) and the others folder1.bmp (red); a click on Contrat
// swaps the pictures between the root and Contrat.
TEST_F(Av03Test, SkinPicturesOpenFolderFollowsTheFolderShown) {
    dossiers({"Dupont,Jean/Contrat"});
    env.makeFolder(u("skin"));
    carre(Qt::red).save(env.file(u("skin/folder1.bmp")), "BMP");
    carre(Qt::blue).save(env.file(u("skin/folder2.bmp")), "BMP");
    module->parametres.RepSkin = env.file(u("skin"));
    Av03* w = ouvre(u("Dupont Jean"));
    QTreeWidgetItem* racineArbre = noeud(w, u("Dupont,Jean"));
    QTreeWidgetItem* contrat = noeud(w, u("Dupont,Jean/Contrat"));
    EXPECT_EQ(couleurIcone(racineArbre), QColor(Qt::blue).rgb());
    EXPECT_EQ(couleurIcone(contrat), QColor(Qt::red).rgb());
    clique(w, u("Dupont,Jean/Contrat"));
    EXPECT_EQ(couleurIcone(racineArbre), QColor(Qt::red).rgb());
    EXPECT_EQ(couleurIcone(contrat), QColor(Qt::blue).rgb());
}

// The window is expected at 250 by 428, against the right edge of a screen 1920 wide; qWaitFor
// allows the move to happen after showing. The close box must be the topmost widget at its centre,
// or the click would go elsewhere.
TEST_F(Av03Test, DocksAtTheRightEdgeAndCloseBoxUnloads) {
    dossiers({"Dupont,Jean"});
    module->parametres.TrayActif = true;
    Av03* w = ouvre(u("Dupont Jean"));
    EXPECT_EQ(w->size(), QSize(250, 428));
    EXPECT_EQ(w->objectName(), u("av03"));
    EXPECT_EQ(w->windowTitle(), u("Varnotek"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->x() == 1920 - 250; }));
    EXPECT_GE(sound.plays, 1);
    auto* fermer = w->findChild<QWidget*>(u("Picture2"));
    EXPECT_EQ(w->childAt(fermer->mapTo(w, fermer->rect().center())), fermer);
    QTest::mouseClick(fermer, Qt::LeftButton);
    EXPECT_EQ(module->findWindow(u("av03")), nullptr);
}

// The tree, the documents and the new-document panel draw in the forms' face, as every other
// window; each caption whole, the message's bold seen as bold.
TEST_F(Av03Test, ControlsTakeTheFormsFace) {
    if (!QFileInfo::exists(Polices::dossier() + u("/ms_sans_serif.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    dossiers({"Dupont,Jean/Contrat"});
    fichiers({"Dupont,Jean/note.txt"});
    module->tableExt[0] = {u(".txt"), u("/opt/editeur"), u("Texte"), true};
    Av03* w = ouvre(u("Dupont Jean"));
    ASSERT_TRUE(w);
    // Creating a document named "../dehors" is refused, so the bold message appears and its
    // caption can be checked for clipping.
    choisitType(w, 0); // the type list's popup exists once shown
    EXPECT_EQ(QFontInfo(w->font()).family(), u("MS Sans Serif"));
    EXPECT_EQ(facesEtrangeres(w).join(u("; ")).toStdString(), "");
    cree(w, u("Texte"), u("../dehors"));
    ASSERT_FALSE(message(w).isEmpty());
    EXPECT_EQ(libellesCoupes(w).join(u("; ")).toStdString(), "");
}

// Every row of the document list shows its text whole: the accent of a capital is not cut by
// the row above it, nor a tail by the row below. In the forms' face and in the desktop's, which
// stands in where the forms' is missing.
TEST_F(Av03Test, EveryDocumentRowShowsItsTextWhole) {
    dossiers({"Dupont,Jean"});
    fichiers({"Dupont,Jean/Écritures.odt", "Dupont,Jean/Zèbre.txt", "Dupont,Jean/agenda.txt",
              "Dupont,Jean/Ÿpsilon.doc"});
    Av03* w = ouvre(u("Dupont Jean"));
    ASSERT_TRUE(w);
    auto* file1 = w->findChild<QListWidget*>(u("File1"));
    ASSERT_EQ(file1->count(), 4);
    // The same text drawn alone with this margin around it cannot be clipped, so its ink height is
    // the full height; a row whose grabbed ink is shorter has lost an accent or a tail.
    const int marge = 40;
    // The list's own font, then the application default, which is used where the forms' face is
    // missing.
    for (const QFont& police : {file1->font(), QApplication::font()}) {
        file1->setFont(police);
        SCOPED_TRACE(QFontInfo(police).family().toStdString());
        for (int i = 0; i < file1->count(); ++i) {
            const QString texte = file1->item(i)->text();
            const QRect rangee = file1->visualItemRect(file1->item(i));
            const QRect vue = libelles_detail::encre(file1->viewport()->grab(rangee).toImage(), 0);
            const QRect libre = libelles_detail::encre(
                libelles_detail::dessine(texte, police, QRect(QPoint(), rangee.size()),
                                         Qt::AlignLeft | Qt::AlignVCenter, rangee.size(), marge),
                marge);
            EXPECT_EQ(vue.height(), libre.height()) << texte.toStdString();
        }
    }
}
