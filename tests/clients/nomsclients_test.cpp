/*
 * Tests the rules that turn client and matter names into file and folder names, and how the card
 * list is read from them. Display names map to stored names and card file names, typed names are
 * tidied, names that would leave their folder or exceed the file-system limit are refused, and
 * card files are listed by letter. Each folder test builds real files in a TempEnv folder and then
 * reads them back through ListeClients, LectureClients, CreeRepertoires, DossiersClients and
 * ParcoursDossiers. The last test covers a card file whose name is not UTF-8, reached through its
 * raw bytes with CheminOctets.
 */
#include "clients/creerepertoires.h"
#include "clients/dossiersclients.h"
#include "clients/lectureclients.h"
#include "clients/listeclients.h"
#include "clients/nomclient.h"
#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "support/tempenv.h"
#include "support/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

// NomStocke swaps only the first space for a comma: "De La Tour Prenom" becomes "De,La Tour
// Prenom", a name with no space is unchanged, and a leading blank becomes a leading comma.
TEST(NomClient, StoredNamesDisplayNamesAndTypedNames) {
    struct Cas {
        const char* affiche;
        const char* stocke;
    };
    for (const Cas& c :
         {Cas{"Nomfamille Prenom", "Nomfamille,Prenom"},
          Cas{"Nomfamille Prenom Second", "Nomfamille,Prenom Second"},
          Cas{"Nomfamille", "Nomfamille"}, Cas{"De La Tour Prenom", "De,La Tour Prenom"},
          Cas{" Étude  x ", ",Étude  x "}})
        EXPECT_EQ(NomClient::NomStocke(u(c.affiche)), u(c.stocke)) << c.affiche;

    struct CasListe {
        const char* fichier;
        const char* liste; // nullptr: not listed
        const char* stockeDeRetour;
    };
    // NomListe drops the card suffix in any case and turns the first comma into a space; a file
    // with no comma is not listed. Storing a listed name need not give back the file's stem: "De
    // La Tour,Prenom" lists as "De La Tour Prenom" and stores as "De,La Tour Prenom".
    for (const CasListe& c :
         {CasListe{"Nomfamille,Prenom.vcf", "Nomfamille Prenom", "Nomfamille,Prenom"},
          CasListe{"NOMFAMILLE,PRENOM.VCF", "NOMFAMILLE PRENOM", "NOMFAMILLE,PRENOM"},
          CasListe{"Nomfamille.vcf", nullptr, nullptr},
          CasListe{"De La Tour,Prenom.vcf", "De La Tour Prenom", "De,La Tour Prenom"},
          CasListe{"De,la tour Prenom.vcf", "De la tour Prenom", "De,la tour Prenom"},
          CasListe{"A,b.vcf.vcf", "A b", "A,b"}, CasListe{"A,b,c.Vcf", "A b,c", "A,b,c"}}) {
        const auto liste = ListeClients::NomListe(u(c.fichier));
        if (!c.liste) {
            EXPECT_FALSE(liste) << c.fichier;
            continue;
        }
        ASSERT_TRUE(liste) << c.fichier;
        EXPECT_EQ(*liste, u(c.liste));
        EXPECT_EQ(NomClient::NomStocke(*liste), u(c.stockeDeRetour));
    }

    struct CasPropre {
        const char* tape;
        const char* propre;
    };
    // NomPropre capitalises the first character, lowers the rest and drops trailing blanks but
    // keeps leading ones, so in " abc  " the first character is the blank and "abc" stays lower
    // case.
    for (const CasPropre& c :
         {CasPropre{"nOMFAMILLE", "Nomfamille"}, CasPropre{"prenom-second", "Prenom-second"},
          CasPropre{"de la tour", "De la tour"}, CasPropre{"contrat bail", "Contrat bail"},
          CasPropre{"", ""}, CasPropre{"x", "X"}, CasPropre{" abc  ", " abc"},
          CasPropre{"éTUDE ", "Étude"}, CasPropre{"a   ", "A"}})
        EXPECT_EQ(NomClient::NomPropre(u(c.tape)), u(c.propre)) << c.tape;
}

TEST(NomClient, RefusesNamesThatLeaveTheirFolder) {
    // Only exact "." or "..", a slash or a NUL character is refused. Padding a dot name with
    // blanks, as in "  ..  " or ".. ", makes it acceptable, and so does a backslash.
    for (const QString& nom :
         {u("a/b"), u("/"), u(".."), u("."), u("Nom/../x Prenom"), u("a") + QChar(0) + u("b")})
        EXPECT_FALSE(NomClient::RefusClient(nom).isEmpty()) << nom.toStdString();
    for (const QString& nom :
         {u(""), u("..."), u(". ."), u("Étude Prenom"), u("a\\b"), u("  "), u("  ..  "), u(".. ")})
        EXPECT_TRUE(NomClient::RefusClient(nom).isEmpty()) << nom.toStdString();

    for (const QString& nom : {u("a/b"), u(".."), u("."), u("../x"), QString(QChar(0))})
        EXPECT_FALSE(NomClient::RefusDossier(nom).isEmpty()) << nom.toStdString();
    for (const QString& nom : {u(""), u(" .."), u("..."), u("Contrat bail")})
        EXPECT_TRUE(NomClient::RefusDossier(nom).isEmpty()) << nom.toStdString();
}

// A name the file system cannot hold is refused: 255 bytes at most in its stored form, the
// card's name counting its ".vcf".
TEST(NomClient, RefusesNamesTooLongForTheFileSystem) {
    const QString e(1, QChar(0xE9)); // two bytes in UTF-8
    struct Cas {
        QString nom;
        bool client;
        bool refuse;
    };
    // The limit counts UTF-8 bytes, not characters: 251 'a' plus ".vcf" is 255 bytes and passes.
    // 252 'a' gives 256 and is refused. 128 é is only 128 characters but 256 bytes, over the 255
    // allowed for a matter.
    const Cas cas[] = {
        {QString(251, 'a'), true, false}, // card "aaa….vcf": 255 bytes
        {QString(252, 'a'), true, true},  // card: 256 bytes
        // stored: 253 bytes, 257 with ".vcf"
        {QString(120, 'a') + " " + e.repeated(66), true, true},
        {QString(255, 'a'), false, false},
        {QString(256, 'a'), false, true},
        {e.repeated(128), false, true}, // 128 characters, 256 bytes
    };
    for (const Cas& c : cas) {
        const QString refus =
            c.client ? NomClient::RefusClient(c.nom) : NomClient::RefusDossier(c.nom);
        EXPECT_EQ(!refus.isEmpty(), c.refuse) << c.nom.size() << (c.client ? " client" : " matter");
    }
}

TEST(ListeClients, ListsByLetterInFileOrder) {
    ListeClients liste;
    // The cards are given in the order they are stored, not sorted. "Seul.vcf" has no comma and is
    // left out.
    liste.prend({u("Zola,Emile.vcf"), u("Étude,Prenom.vcf"), u("Seul.vcf"), u("martin,Jean.vcf"),
                 u("Eiffel,Gustave.vcf"), u("Morin,Anne.VCF")});
    EXPECT_EQ(liste.clients(0), QStringList({u("Zola Emile"), u("Étude Prenom"), u("martin Jean"),
                                             u("Eiffel Gustave"), u("Morin Anne")}));
    // Letters run from 1 for A to 26 for Z, case-insensitively; 0 lists every client.
    EXPECT_EQ(liste.clients(13), QStringList({u("martin Jean"), u("Morin Anne")})); // M
    // The initial is matched as it stands, so É never falls under E (5), and 27 is out of range
    // and lists nothing.
    EXPECT_EQ(liste.clients(5), QStringList({u("Eiffel Gustave")}));                // not Étude
    EXPECT_TRUE(liste.clients(1).isEmpty());
    EXPECT_TRUE(liste.clients(27).isEmpty());
}

// The card list read from a real folder: the entries, their order and the names shown, before
// and after a card is made.
TEST(ListeClients, ReadsTheCardFilesOfTheFolderInFrenchOrder) {
    TempEnv env;
    // Besides the cards, this folder holds a ".txt" file, a hidden card, a ".bak" file and a
    // folder named like a card, and relit lists none of them. "Dupont,Jean,Second" keeps its
    // second comma, since only the first one becomes a space.
    for (const char* nom :
         {"Zèbre,Anne.vcf", "Martin,Paul.vcf", "Étude,Prenom.vcf", "durand,Marie.VCF",
          "De La Tour,Jean.vcf", "Seul.vcf", "c,z.txt", ".Cache,Cachee.vcf", "Nom,Prenom.vcf.bak",
          "Écritures,Léa.vcf", "Dupont,Jean,Second.vcf", "Abc,Def.Vcf"}) {
        QFile f(env.file(u(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nom;
    }
    ASSERT_TRUE(env.makeFolder(u("Dossier,Carte.vcf")));
    // French order ignores case and accents, so "durand" sorts among the D names and "Écritures"
    // sorts before "Étude".
    const QStringList avant = {u("Abc Def"),      u("De La Tour Jean"), u("Dupont Jean,Second"),
                               u("durand Marie"), u("Écritures Léa"),   u("Étude Prenom"),
                               u("Martin Paul"),  u("Zèbre Anne")};
    ListeClients liste;
    ASSERT_TRUE(liste.relit(env.path()));
    EXPECT_EQ(liste.clients(0), avant);
    EXPECT_EQ(liste.clients(4),
              QStringList({u("De La Tour Jean"), u("Dupont Jean,Second"), u("durand Marie")})); // D
    EXPECT_EQ(liste.clients(5), QStringList()); // É is not E

    QFile nouvelle(env.file(u("Eiffel,Gustave.vcf")));
    ASSERT_TRUE(nouvelle.open(QIODevice::WriteOnly));
    // The list is a snapshot: a file written after relit shows only at the next reading.
    EXPECT_EQ(liste.clients(0), avant); // until the list is read again
    ASSERT_TRUE(liste.relit(env.path()));
    QStringList apres = avant;
    // Index 5 falls after "Écritures Léa" and before "Étude Prenom": compared as E, "Ei" lies
    // between "Éc" and "Ét".
    apres.insert(5, u("Eiffel Gustave"));
    EXPECT_EQ(liste.clients(0), apres);

    // A failed reading returns false and also empties the list read before.
    EXPECT_FALSE(liste.relit(env.file(u("absent"))));
    EXPECT_TRUE(liste.clients(0).isEmpty());
}

// The card list read on a worker thread: handed over once, through the event loop or at once to
// a caller that waits for it; a reading replaced or dropped is never handed over.
TEST(LectureClients, HandsOverTheLatestReadingOnce) {
    TempEnv env;
    ASSERT_TRUE(env.makeFolder(u("a")));
    ASSERT_TRUE(env.makeFolder(u("b")));
    for (const char* nom : {"a/Zola,Emile.vcf", "a/Étude,Prenom.vcf", "b/Martin,Paul.vcf"}) {
        QFile f(env.file(u(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nom;
    }
    const QStringList a = {u("Étude Prenom"), u("Zola Emile")};
    const QStringList b = {u("Martin Paul")};
    LectureClients lecture;
    std::vector<QStringList> recues;
    QObject::connect(&lecture, &LectureClients::lue,
                     [&recues](const ListeClients& liste) { recues.push_back(liste.clients(0)); });

    // The second launch replaces the first, so termine waits for the reading still running and
    // hands over only b, and at once.
    lecture.lance(env.file(u("a")));
    lecture.lance(env.file(u("b")));
    EXPECT_TRUE(lecture.enCours());
    lecture.termine();
    EXPECT_FALSE(lecture.enCours());
    EXPECT_EQ(recues, std::vector<QStringList>({b}));
    // Nothing queued is left after termine, so the event loop delivers no second copy.
    QCoreApplication::processEvents();
    EXPECT_EQ(recues.size(), 1u);

    lecture.lance(env.file(u("a")));
    // Without termine, the reading arrives through the event loop, which qWaitFor turns.
    EXPECT_TRUE(QTest::qWaitFor([&recues] { return recues.size() == 2; }));
    EXPECT_EQ(recues.back(), a);
    EXPECT_FALSE(lecture.enCours());
    lecture.termine(); // nothing runs: nothing more is handed over

    lecture.lance(env.file(u("b")));
    // The dropped reading of b is never handed over. A missing folder still yields a reading,
    // handed over as an empty list.
    lecture.abandonne();
    EXPECT_FALSE(lecture.enCours());
    lecture.lance(env.file(u("absent")));
    lecture.termine();
    QCoreApplication::processEvents();
    ASSERT_EQ(recues.size(), 3u);
    EXPECT_TRUE(recues.back().isEmpty());
}

TEST(DossiersClients, CreatesTheTopFoldersEachOnItsOwn) {
    TempEnv env;
    const QString docs = env.file(u("docs"));
    // When the documents root is missing, nothing is created, not even the root itself.
    CreeRepertoires(docs, u("~dossiers"), u("~fiches")); // documents root missing: nothing
    EXPECT_FALSE(QDir(docs).exists());

    ASSERT_TRUE(env.makeFolder(u("docs/~fiches/garde")));
    CreeRepertoires(docs, u("~dossiers"), u("~fiches"));
    EXPECT_TRUE(QDir(docs + u("/~dossiers")).exists());
    EXPECT_TRUE(QDir(docs + u("/~fiches/garde")).exists()); // the present one is left alone
}

TEST(DossiersClients, ClientAndMatterFoldersAndPaths) {
    TempEnv env;
    const QString docs = env.file(u("docs"));
    ASSERT_TRUE(env.makeFolder(u("docs/~dossiers")));
    const DossiersClients dossiers(docs, u("~dossiers"), u("~fiches"));

    // The leading blank becomes the stored comma and the trailing blank is dropped, and the path
    // ends with a slash.
    EXPECT_EQ(dossiers.dossierClient(u(" Nomfamille Prenom ")),
              docs + u("/~dossiers/,Nomfamille Prenom/"));
    // An empty client gives the folder of every client.
    EXPECT_EQ(dossiers.dossierClient(u("")), docs + u("/~dossiers/"));
    EXPECT_EQ(dossiers.ficheClient(u("Nomfamille Prenom")),
              docs + u("/~fiches/Nomfamille,Prenom.vcf"));

    dossiers.CreeRepClient(u("Nomfamille Prenom"));
    dossiers.CreeRepDossier(u("Nomfamille Prenom"), u("Contrat bail"));
    // Making a folder that already exists, or one with an empty name, changes nothing.
    dossiers.CreeRepDossier(u("Nomfamille Prenom"), u("Contrat bail")); // exists: no change
    dossiers.CreeRepDossier(u("Nomfamille Prenom"), u(""));
    dossiers.CreeRepClient(u(""));
    EXPECT_EQ(QDir(docs + u("/~dossiers")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({u("Nomfamille,Prenom")}));
    EXPECT_EQ(ParcoursDossiers::nomsDesDossiers(dossiers.dossierClient(u("Nomfamille Prenom"))),
              QStringList({u("Contrat bail")}));

    // Refused names make nothing, wherever they would have led.
    dossiers.CreeRepClient(u(".."));
    dossiers.CreeRepDossier(u("Nomfamille Prenom"), u(".."));
    dossiers.CreeRepDossier(u("Nomfamille Prenom"), u("../../evade"));
    dossiers.CreeRepDossier(u("a/b"), u("x"));
    EXPECT_FALSE(QDir(docs + u("/evade")).exists());
    EXPECT_EQ(QDir(env.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({u("docs")}));
    EXPECT_EQ(QDir(docs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({u("~dossiers")}));

    // Only the folders directly inside, by name; a missing folder lists nothing.
    const QString client = dossiers.dossierClient(u("Nomfamille Prenom"));
    // Folders nested deeper and plain files are left out of nomsDesDossiers.
    ASSERT_TRUE(QDir(client).mkpath(u("appel/profond")));
    QFile fichier(client + u("Temps_Passés.prn"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // In the system's order: the matter list sorts what it shows.
    QStringList noms = ParcoursDossiers::nomsDesDossiers(client).value_or(QStringList());
    // nomsDesDossiers returns names in the order the system gives, so they are sorted before
    // comparing.
    noms.sort();
    EXPECT_EQ(noms, QStringList({u("Contrat bail"), u("appel")}));
    // A missing folder gives no list at all, not an empty one.
    EXPECT_FALSE(ParcoursDossiers::nomsDesDossiers(dossiers.dossierClient(u("Absent X"))));
}

// A client whose card file's name is not UTF-8: its folder is the folder of the card's bytes,
// made so when missing, unless only a folder under the name as read exists.
TEST(DossiersClients, ACardNameThatIsNotUtf8LeadsToTheFolderOfItsBytes) {
    TempEnv env;
    const QString docs = env.file(u("docs"));
    ASSERT_TRUE(env.makeFolder(u("docs/~dossiers")));
    const DossiersClients dossiers(docs, u("~dossiers"), u("~fiches"));
    // CheminOctets carries the card's raw file-name bytes, which include one byte that is not
    // valid UTF-8, inside a QString path.
    const QString fiche = CheminOctets::chemin("Dupont,J\xe9"
                                               "an.VCF");
    const QByteArray octets = QFile::encodeName(docs) + "/~dossiers/Dupont,J\xe9"
                                                        "an/";
    const QString lu = docs + u("/~dossiers/Dupont,Jéan/");
    const QString client = u("Dupont Jéan");

    // Without a card, the folder follows the name as read.
    EXPECT_EQ(dossiers.dossierClient(client, QString()), lu);
    // An empty client gives the root of the client folders, even when a card is given.
    EXPECT_EQ(dossiers.dossierClient(u(""), fiche), docs + u("/~dossiers/"));
    // Neither exists: the card's bytes, and that folder is the one made.
    EXPECT_EQ(CheminOctets::octets(dossiers.dossierClient(client, fiche)), octets);
    dossiers.CreeRepClient(client, fiche);
    dossiers.CreeRepDossier(client, u("Bail"), fiche);
    // The bytes path is checked with POSIX access because no QString path can name it.
    EXPECT_EQ(::access((octets + "Bail").constData(), F_OK), 0);
    EXPECT_FALSE(QFileInfo::exists(lu));
    // Both exist: the card's bytes still.
    ASSERT_TRUE(QDir().mkdir(lu));
    EXPECT_EQ(CheminOctets::octets(dossiers.dossierClient(client, fiche)), octets);
    // Only the one under the name read: that one, with what it holds.
    ASSERT_EQ(::rmdir((octets + "Bail").constData()), 0);
    ASSERT_EQ(::rmdir(octets.constData()), 0);
    EXPECT_EQ(dossiers.dossierClient(client, fiche), lu);
}

} // namespace
