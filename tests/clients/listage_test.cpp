// The folder listing and the tree built from it, without a window.
#include "clients/arbredossiers.h"
#include "clients/listagedossiers.h"
#include "platform/cheminoctets.h"
#include "support/octets.h"
#include "support/tempenv.h"
#include "support/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Same printer as in the other test file, so QString mismatches read as quoted text.
void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace {

void fichierVide(const QString& chemin) {
    QFile f(chemin);
    // A fatal assertion in a void helper returns from the helper only; the test goes on after a
    // failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Each node as its path of texts from the root, indented by depth, in the model's order.
QStringList chemins(const ArbreDossiers& arbre) {
    QStringList sortie;
    for (const auto& n : arbre.noeuds()) {
        QString chemin = n.texte;
        // A negative parent marks the root. The loop climbs parent indexes and prepends each
        // ancestor's text, so "Annexes" under "Contrat" prints as "Dupont,Jean > Contrat >
        // Annexes".
        for (int p = n.parent; p >= 0; p = arbre.noeuds()[static_cast<std::size_t>(p)].parent)
            chemin = arbre.noeuds()[static_cast<std::size_t>(p)].texte + u(" > ") + chemin;
        sortie << chemin;
    }
    return sortie;
}

// Only the text of each entry is kept, which is what the listing tests compare.
QStringList textes(const std::vector<ListageDossiers::Entree>& entrees) {
    QStringList sortie;
    for (const auto& e : entrees)
        sortie << e.texte;
    return sortie;
}

struct ListageTest : ::testing::Test {
    ListageTest() {
        // The client folder ends in a slash and is not created here, so a test that adds no
        // folders sees a missing client. The runtime folder for the listing file is created.
        client = env.file(u("~dossiers/Dupont,Jean")) + u("/");
        listage = env.file(u("runtime/~varnotek.tmp"));
        env.makeFolder(u("runtime"));
    }
    void dossiers(std::initializer_list<const char*> relatifs) {
        for (const char* r : relatifs)
            ASSERT_TRUE(QDir().mkpath(client + u(r)));
    }
    QStringList affDir(const QString& scanne) {
        // AffDir is given the folder to scan, the client folder that entry texts are relative to,
        // and the listing file to write.
        return textes(ListageDossiers::AffDir(scanne, client, listage));
    }

    TempEnv env;
    QString client;
    QString listage;
};

} // namespace

// The expected listing holds every folder at any depth, relative to the client. It leaves out
// plain files and the .cache folder, and keeps the link back up as one entry with nothing below
// it.
TEST_F(ListageTest, EveryFolderBelowAndNothingElse) {
    dossiers({"Contrat/Annexes", "a.b/Sous", "Éléonore Été", "vide", ".cache/x", "Zèbre"});
    fichierVide(client + u("sans-extension"));
    fichierVide(client + u("Contrat/lettre.doc"));
    fichierVide(client + u("Contrat/Annexes/LISEZMOI"));
    // A link back up: listed as the folder it is, never walked into.
    ASSERT_EQ(::symlink("..", QFile::encodeName(client + u("Contrat/retour")).constData()), 0);

    // Accented capitals stand among their letters, as in the selector's matter list.
    EXPECT_EQ(affDir(client),
              (QStringList{u("a.b"), u("a.b/Sous"), u("Contrat"), u("Contrat/Annexes"),
                           u("Contrat/retour"), u("Éléonore Été"), u("vide"), u("Zèbre")}));
}

TEST_F(ListageTest, NamesComeBackIntactWhateverTheirCharacters) {
    // The name mixes a newline, a backslash, a lone carriage return and non-ASCII characters, and
    // must come back unchanged in the entry text.
    const QString etrange = u("ligne\nsuite\\fin\rretour « x »");
    ASSERT_TRUE(QDir().mkpath(client + u("Contrat/") + etrange));
    EXPECT_EQ(affDir(client), (QStringList{u("Contrat"), u("Contrat/") + etrange}));
    // One line a folder in the listing file, with full paths.
    const QByteArray ecrit = readBytes(listage);
    // The name holds \n and \r apart, never as the pair, so the count of \r\n stays at one per
    // listed folder: two here.
    EXPECT_EQ(ecrit.count("\r\n"), 2);
    EXPECT_TRUE(ecrit.startsWith(QFile::encodeName(client + u("Contrat\r\n"))));
}

TEST_F(ListageTest, MatterListingIsRelativeToTheClient) {
    dossiers({"Litige/Pièces", "Litige/Notes", "Contrat"});
    // Scanning a matter folder lists only its subfolders, still named from the client
    // ("Litige/…"), and leaves out the sibling Contrat.
    EXPECT_EQ(affDir(client + u("Litige")), (QStringList{u("Litige/Notes"), u("Litige/Pièces")}));
}

TEST_F(ListageTest, MissingOrEmptyFolderGivesNothing) {
    // First a client folder that does not exist, then the same folder created empty: both give no
    // entries.
    EXPECT_TRUE(affDir(client).isEmpty());
    dossiers({""});
    EXPECT_TRUE(affDir(client).isEmpty());
}

TEST_F(ListageTest, ListingFileIsPrivateAndNoLinkIsFollowed) {
    dossiers({"Contrat"});
    const QString cible = env.file(u("cible"));
    writeBytes(cible, "intact");
    // The listing path is made a link to another file beforehand. The listing must replace the
    // link with a regular file that has no group or other read or write bits, leaving the target's
    // bytes intact.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(cible).constData(), QFile::encodeName(listage).constData()), 0);

    EXPECT_EQ(affDir(client), QStringList{u("Contrat")});
    EXPECT_EQ(readBytes(cible), "intact");
    const QFileInfo fichier(listage);
    EXPECT_FALSE(fichier.isSymLink());
    EXPECT_EQ(fichier.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(readBytes(listage), QFile::encodeName(client + u("Contrat\r\n")));
}

TEST_F(ListageTest, UnusableListingFileStillGivesTheWholeListing) {
    dossiers({"Contrat/Annexes"});
    // A listing place below a regular file can never be made.
    writeBytes(env.file(u("bloc")), "");
    EXPECT_EQ(textes(ListageDossiers::AffDir(client, client, env.file(u("bloc/~varnotek.tmp")))),
              (QStringList{u("Contrat"), u("Contrat/Annexes")}));
}

TEST(ListageFichier, RuntimeFolderElseCache) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ListageDossiers::fichierListage(),
              QString::fromLocal8Bit(runtime) + u("/~varnotek.tmp"));
    // XDG_RUNTIME_DIR is restored before the fallback is checked, so later tests see the variable
    // as it was.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString repli = ListageDossiers::fichierListage();
    qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(repli, QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME")) + u("/~varnotek.tmp"));
}

TEST(ListageOrdre, FolderBeforeWhatItHoldsBrothersInFrenchOrder) {
    const QStringList l{u("b"),           u("A/z"),          u("a b"),       u("A"),
                        u("a.b"),         u("A/Y/x"),        u("A/y"),       u("é"),
                        u("B/a"),         u("Ab"),           u("Zèbre"),     u("Écritures"),
                        u("Zèbre/Étude"), u("Zèbre/Martin"), u("Zèbre/élan")};
    // Each folder is followed by its descendants. Siblings compare with case and accents set aside
    // (é with e, É among the E's), and a blank and a dot come before letters, as "a b", "a.b",
    // "Ab" shows.
    EXPECT_EQ(ListageDossiers::ordonne(l),
              (QStringList{u("A"), u("A/y"), u("A/Y/x"), u("A/z"), u("a b"), u("a.b"), u("Ab"),
                           u("b"), u("B/a"), u("é"), u("Écritures"), u("Zèbre"), u("Zèbre/élan"),
                           u("Zèbre/Étude"), u("Zèbre/Martin")}));
}

TEST(ArbreDossiers, Epluche) {
    // Epluche returns the last component and also rewrites its argument to it. A trailing slash is
    // dropped first, and an empty path stays empty.
    for (const auto& [entree, epluche] :
         {std::pair{"A/B/C", "C"}, std::pair{"A", "A"},
          std::pair{"/docs/~dossiers/Nomfamille,Prenom/", "Nomfamille,Prenom"},
          std::pair{"", ""}}) {
        QString nom = u(entree);
        EXPECT_EQ(ArbreDossiers::Epluche(nom), u(epluche)) << entree;
        EXPECT_EQ(nom, u(epluche)) << entree;
    }
}

TEST(ArbreDossiers, EveryFolderHangsUnderItsOwnParent) {
    ArbreDossiers arbre(u("/d/~dossiers/Dupont,Jean/"), QString());
    EXPECT_EQ(arbre.dossierAScanner(), u("/d/~dossiers/Dupont,Jean/"));
    // "Perdu/Orphelin" has no listed parent, so it and its subfolder are left out of the tree. The
    // two "Annexes" folders stay separate, each under its own parent.
    arbre.AjouteRep({u("Contrat"), u("Contrat/Annexes"), u("Contrat/Annexes/X"), u("Litige"),
                     u("Litige/Annexes"), u("Litige/Annexes/Y"), u("Perdu/Orphelin"),
                     u("Perdu/Orphelin/Sous")});
    EXPECT_EQ(
        chemins(arbre),
        (QStringList{u("Dupont,Jean"), u("Dupont,Jean > Contrat"),
                     u("Dupont,Jean > Contrat > Annexes"), u("Dupont,Jean > Contrat > Annexes > X"),
                     u("Dupont,Jean > Litige"), u("Dupont,Jean > Litige > Annexes"),
                     u("Dupont,Jean > Litige > Annexes > Y")}));
    EXPECT_EQ(arbre.dossierDe(0), u("/d/~dossiers/Dupont,Jean/"));
    EXPECT_EQ(arbre.dossierDe(6), u("/d/~dossiers/Dupont,Jean/Litige/Annexes/Y"));
    // Seven nodes are built, indexes 0 to 6, so index 7 gives an empty string; the root gives the
    // client path with its slash.
    EXPECT_EQ(arbre.dossierDe(7), QString());
}

// A client folder and a matter folder whose names are not UTF-8: the root reads as the user
// reads it, and the scan goes to the matter folder's own bytes.
TEST(ArbreDossiers, NamesThatAreNotUtf8ShowAsReadAndScanTheirOwnBytes) {
    // The literal is split after \xe9 because a hex escape would otherwise take in the following
    // "a" as a further hex digit. The matter is given both as display text and as its own path
    // bytes.
    const ArbreDossiers arbre(CheminOctets::chemin("/d/~dossiers/Dupont,J\xe9"
                                                   "an/"),
                              u("Café"), CheminOctets::chemin("Caf\xe9"));
    EXPECT_EQ(arbre.noeuds().front().texte, u("Dupont,Jéan"));
    EXPECT_EQ(CheminOctets::octets(arbre.dossierAScanner()), QByteArray("/d/~dossiers/Dupont,J\xe9"
                                                                        "an/Caf\xe9"));
}

TEST(ArbreDossiers, MatterModeHangsTheListingUnderTheMatter) {
    // With a matter, the folder to scan is the client path plus the matter with no final slash,
    // and listed entries hang under a node for that matter, which is node 1.
    ArbreDossiers arbre(u("/d/~dossiers/Dupont,Jean/"), u("Litige"));
    EXPECT_EQ(arbre.dossierAScanner(), u("/d/~dossiers/Dupont,Jean/Litige"));
    arbre.AjouteRep({u("Litige/Notes"), u("Litige/Notes/2011")});
    EXPECT_EQ(chemins(arbre), (QStringList{u("Dupont,Jean"), u("Dupont,Jean > Litige"),
                                           u("Dupont,Jean > Litige > Notes"),
                                           u("Dupont,Jean > Litige > Notes > 2011")}));
    EXPECT_EQ(arbre.dossierDe(1), u("/d/~dossiers/Dupont,Jean/Litige"));
}
