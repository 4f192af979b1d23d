/*
 * Tests the tool-bar logic that needs no window: reading tool entries from the settings file,
 * placing icons and titles on the bar, choosing how an entry is launched, and checking, removing
 * and saving entries in the menu builder. Each test feeds literal input and compares exact
 * results. The reading tests first write a settings file into a temporary folder.
 */
#include "support/octets.h"
#include "support/tempenv.h"
#include "tools/constructionmenus.h"
#include "tools/dispositionbarre.h"
#include "tools/lancement.h"
#include "tools/lecteuroutils.h"

#include <gtest/gtest.h>

namespace {

// Writes the bytes as varnotek.ini in a TempEnv local to this call and returns the count
// LecteurOutils::lit gives. The table is filled through the reference, so callers read it after
// the call.
std::int16_t lis(const QByteArray& ini, TableOutils& table) {
    TempEnv env;
    writeBytes(env.file("varnotek.ini"), ini);
    return LecteurOutils::lit(env.file("varnotek.ini"), table);
}

// Builds one complete [ChoixN] block with CRLF line ends. A null titre gives "Outil n", while an
// empty titre gives an empty value. For example, section(3, "exe", "") writes "Titre=\r\n".
QByteArray section(int n, const char* type = "exe", const char* titre = nullptr) {
    const QByteArray t = titre ? QByteArray(titre) : "Outil " + QByteArray::number(n);
    return "[Choix" + QByteArray::number(n) + "]\r\nIcone=/i/" + QByteArray::number(n) +
           ".ico\r\nTitre=" + t + "\r\nCommande=/bin/o" + QByteArray::number(n) +
           "\r\nType=" + type + "\r\n";
}

} // namespace

// Reading stops at the first section that is incomplete or missing, and complete sections after it
// are never counted. An empty title in Choix3 gives 2, a missing Type in Choix2 gives 1, a jump
// from Choix1 to Choix3 gives 1, and a file with no Choix section gives 0.
TEST(LecteurOutils, LitJusquALaPremiereSectionIncomplete) {
    struct Cas {
        const char* nom;
        QByteArray ini;
        int attendu;
    };
    const Cas cas[] = {
        {"complete", section(1) + section(2) + section(3), 3},
        {"titre vide", section(1) + section(2) + section(3, "exe", "") + section(4), 2},
        {"type absent",
         section(1) + "[Choix2]\r\nIcone=a\r\nTitre=b\r\nCommande=c\r\n" + section(3), 1},
        {"trou", section(1) + section(3), 1},
        {"aucune", "[General]\r\nIndex=Non\r\n", 0},
    };
    for (const Cas& c : cas) {
        TableOutils table;
        EXPECT_EQ(lis(c.ini, table), c.attendu) << c.nom;
    }
}

// Section and key names in lower case still match. Values keep their case and their inner blanks:
// "EXE" stays upper case and "Mes outils" keeps its space.
TEST(LecteurOutils, ValeursTellesQueLues) {
    TableOutils table;
    table[1].TitreOutil = "ancien";
    ASSERT_EQ(
        lis("[choix1]\r\nicone=/i/a.ico\r\ntitre=  Calc  \r\ncommande=/opt/Mes outils/calc\r\n"
            "type=EXE\r\n",
            table),
        1);
    EXPECT_EQ(table[0].IconeOutil, "/i/a.ico");
    EXPECT_EQ(table[0].TitreOutil, "Calc"); // the store trims around the value
    EXPECT_EQ(table[0].CommandeOutil, "/opt/Mes outils/calc");
    EXPECT_EQ(table[0].TypeOutil, "EXE");
    EXPECT_EQ(table[1].TitreOutil, "ancien"); // slots above the count are left alone
}

// From 100 complete sections only 99 are counted, so 99 is the ceiling. The last slot filled,
// table[98], holds Choix99.
TEST(LecteurOutils, QuatreVingtDixNeufAuPlus) {
    QByteArray ini;
    for (int n = 1; n <= 100; ++n)
        ini += section(n);
    TableOutils table;
    EXPECT_EQ(lis(ini, table), 99);
    EXPECT_EQ(table[98].TitreOutil, "Outil 99");
}

// For sizes 16 to 256 the icon side is fifteen times the size, e.g. 32 gives 480. Any size outside
// that range falls back to 480. Icon tops follow 150 + (n−1)×500 for a 480 side: 150, 650, 1150.
TEST(DispositionBarre, PlacesDesEntrees) {
    EXPECT_EQ(DispositionBarre::coteIcone(32), 480);
    EXPECT_EQ(DispositionBarre::coteIcone(16), 240);
    EXPECT_EQ(DispositionBarre::coteIcone(256), 3840);
    for (std::int16_t horsBornes : {std::int16_t{0}, std::int16_t{15}, std::int16_t{257},
                                    std::int16_t{-32}, std::int16_t{2184}})
        EXPECT_EQ(DispositionBarre::coteIcone(horsBornes), 480) << horsBornes;

    EXPECT_EQ(DispositionBarre::hautIcone(1, 480), 150);
    EXPECT_EQ(DispositionBarre::hautIcone(2, 480), 650);
    EXPECT_EQ(DispositionBarre::hautIcone(3, 480), 1150);
    EXPECT_EQ(DispositionBarre::gaucheTitre(480), 780);
    // The title is centred on its icon: the top is 150, plus half the 480 side, minus 113 for a
    // title 225 high.
    EXPECT_EQ(DispositionBarre::hautTitre(1, 480, 225), 150 + 240 - 113);

    // An empty bar is the two 150 margins, 300. One entry adds the 480 side, giving 780.
    EXPECT_EQ(DispositionBarre::hauteurBarre(0, 480), 300);
    EXPECT_EQ(DispositionBarre::hauteurBarre(1, 480), 780);
    // Every icon lies wholly inside the bar, with the top margin again under the last one,
    // also from nine entries on.
    for (int n : {8, 9, 10, 99}) {
        const int basDerniere = DispositionBarre::hautIcone(n, 480) + 480;
        EXPECT_EQ(DispositionBarre::hauteurBarre(n, 480), basDerniere + 150) << n;
    }
    // Nine entries: the last top is 150 + 8×500 = 4150, plus 480 plus the 150 margin gives 4780.
    EXPECT_EQ(DispositionBarre::hauteurBarre(9, 480), 4780);
}

// Only the exact type "exe" launches a program, and then the navigator string is ignored. The
// command is the program, unsplit and with no arguments. The folder is everything up to the last
// slash, or empty when there is none. Any other type, even "EXE", is an address and is kept
// unchanged. A blank navigator means the internal browser. Otherwise the navigator string is
// split, honouring quotes, and the address is appended as its last argument.
TEST(Lancement, ProgrammeOuAdresse) {
    struct Cas {
        const char* nom;
        EntreeOutil entree;
        QString navigateur;
        Lancement::Genre genre;
        QString programme;
        QStringList arguments;
        QString dossier;
    };
    using G = Lancement::Genre;
    const QString adresse = "http://exemple.fr/a b?x=1&y=2";
    const Cas cas[] = {
        {"programme avec blancs",
         {"i", "t", "/opt/Mes outils/calc", "exe"},
         "",
         G::Programme,
         "/opt/Mes outils/calc",
         {},
         "/opt/Mes outils/"},
        {"programme sans dossier",
         {"i", "t", "calc", "exe"},
         "firefox",
         G::Programme,
         "calc",
         {},
         ""},
        {"EXE est une adresse", {"i", "t", adresse, "EXE"}, "", G::NavigateurInterne, "", {}, ""},
        {"navigateur blanc", {"i", "t", adresse, "url"}, "   ", G::NavigateurInterne, "", {}, ""},
        {"navigateur externe",
         {"i", "t", adresse, "url"},
         "\"/opt/mon nav/nav\" --new-window",
         G::NavigateurExterne,
         "/opt/mon nav/nav",
         {"--new-window", adresse},
         ""},
    };
    for (const Cas& c : cas) {
        const Lancement l = Lancement::decide(c.entree, c.navigateur);
        EXPECT_EQ(l.genre, c.genre) << c.nom;
        EXPECT_EQ(l.programme, c.programme) << c.nom;
        EXPECT_EQ(l.arguments, c.arguments) << c.nom;
        EXPECT_EQ(l.dossier, c.dossier) << c.nom;
        if (c.genre != G::Programme) {
            EXPECT_EQ(l.adresse, adresse) << c.nom;
        }
    }
}

TEST(ConstructionMenus, MessagesDansLeurOrdre) {
    const QString long255(255, 'a');
    struct Cas {
        QString icone, titre, commande;
        bool programme;
        std::optional<QString> message;
    };
    const Cas cas[] = {
        {"", "Titre", "", true, "Vous devez choisir un icône !"},
        {"  ", "Titre", "/bin/x", true, "Vous devez choisir un icône !"},
        {"/i.ico", " ", "/bin/x", true, "Vous devez donner un titre !"},
        {"/i.ico", "T", "  ", true, "Vous devez choisir un programme !"},
        {"/i.ico", "T", "", false, "Vous devez saisir l'adresse d'un site Web !"},
        {"/i.ico", "T", "http://x.fr/" + QString(242, 'a'), false, std::nullopt},
        {"/i.ico", "T", "http://x.fr/" + QString(243, 'a'), false,
         "Le chemin de l'icône, le titre et la commande ne peuvent dépasser 254 caractères !"},
        {"/i.ico", long255, "/bin/x", true,
         "Le chemin de l'icône, le titre et la commande ne peuvent dépasser 254 caractères !"},
        {"/" + long255, "T", "/bin/x", true,
         "Le chemin de l'icône, le titre et la commande ne peuvent dépasser 254 caractères !"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConstructionMenus::refus(c.icone, c.titre, c.commande, c.programme), c.message)
            << c.icone.left(20).toStdString() << " " << c.titre.left(20).toStdString();
}

TEST(ConstructionMenus, SupprimeEtEnregistre) {
    TableOutils table;
    std::int16_t nb = 5;
    for (int i = 0; i < 5; ++i)
        table[static_cast<std::size_t>(i)] = {"i", QString("T%1").arg(i + 1), "c", "exe"};
    // supprime takes a 1-based position, moves later entries down and clears the freed slot.
    // T1..T5 minus entry 2 gives T1 T3 T4 T5 with nb 4. Removing entry 4 then leaves T1 T3 T4 with
    // nb 3. Position 9, beyond the count, changes nothing.
    ConstructionMenus::supprime(table, nb, 2);
    ConstructionMenus::supprime(table, nb, 4);
    ConstructionMenus::supprime(table, nb, 9); // beyond the count: nothing
    ASSERT_EQ(nb, 3);
    EXPECT_EQ(table[0].TitreOutil, "T1");
    EXPECT_EQ(table[1].TitreOutil, "T3");
    EXPECT_EQ(table[2].TitreOutil, "T4");
    EXPECT_TRUE(table[3].TitreOutil.isEmpty());

    table[0].TitreOutil = "  T1  ";
    const auto changements = ConstructionMenus::enregistrement(table, nb, 5);
    // Each kept entry yields four keyed changes, 3×4 = 12. Each section from nb+1 up to the old
    // count 5 yields one change with no key: Choix4 and Choix5. Index 1 is the Titre of Choix1,
    // saved trimmed.
    ASSERT_EQ(changements.size(), 3u * 4 + 2);
    EXPECT_EQ(changements[1].section, "Choix1");
    EXPECT_EQ(changements[1].key, "Titre");
    EXPECT_EQ(changements[1].value, "T1");
    EXPECT_EQ(changements[12].section, "Choix4");
    EXPECT_FALSE(changements[12].key.has_value());
    EXPECT_EQ(changements[13].section, "Choix5");

    // Only the exact lower-case "exe" counts as a program; case changes or a leading blank do not.
    EXPECT_TRUE(ConstructionMenus::estProgramme("exe"));
    for (const char* autre : {"EXE", "url", "URL", " exe"})
        EXPECT_FALSE(ConstructionMenus::estProgramme(autre)) << autre;
}
