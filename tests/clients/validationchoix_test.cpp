/*
 * Tests ValidationChoix. verifie judges an action's client and matter names and returns a verdict
 * carrying an issue, a refusal text and the names it keeps. creeFiche makes a client's card file
 * once, and reports a warning instead of failing when the file cannot be written. dossierACreer
 * tells whether a matter folder still has to be made.
 */
#include "clients/validationchoix.h"
#include "support/tempenv.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Issue = ValidationChoix::Issue;
using Champ = ValidationChoix::Champ;

// The refusal texts end with a space, and verdicts are compared with them character for character.
const QString kSlash = QStringLiteral("Le nom ne doit pas contenir « / » ! ");
const QString kSaut = QStringLiteral("Le nom ne doit contenir ni saut de ligne ni tabulation ! ");

// Each case: the action, the client and matter fields, then the verdict, its refusal and the
// names it keeps.
TEST(ValidationChoix, ChecksTheNamesInTheOrderTheUserMeetsThem) {
    // Each Champ holds the text and, as a second value, whether the name was picked from a list. A
    // listed name is spared the line-break and tab check but not the other checks.
    struct Cas {
        const char* quoi;
        ActionChoisie action;
        Champ client;
        Champ dossier;
        Issue issue;
        QString refus;
        QString client_;
        QString dossier_;
    };
    const ActionChoisie temps = ActionChoisie::TempsPasse;
    const ActionChoisie fiche = ActionChoisie::FicheClient;
    const ActionChoisie rep = ActionChoisie::DossierClient;
    // The order of checks shows in the mixed cases. A client with a slash and a matter of ".."
    // gives the client's refusal. An empty client with a ".." matter is refused rather than
    // reported as having no client. The card action never looks at the matter, so "a/b" passes
    // there.
    const std::vector<Cas> cas = {
        {"both names",
         temps,
         {"DUPONT Jean"},
         {"Vente"},
         Issue::Acceptee,
         {},
         "DUPONT Jean",
         "Vente"},
        {"blanks count as empty", temps, {"   "}, {" "}, Issue::SansClient, {}, {}, {}},
        {"no client for the card", fiche, {}, {"a/b"}, Issue::SansClient, {}, {}, "a/b"},
        {"no client for the folder", rep, {}, {}, Issue::Acceptee, {}, {}, {}},
        {"client refused first", temps, {"a/b"}, {".."}, Issue::Refusee, kSlash, "a/b", ".."},
        {"typed client with a break",
         temps,
         {"A\nB"},
         {"x/y"},
         Issue::Refusee,
         kSaut,
         "A\nB",
         "x/y"},
        {"listed client with a break", temps, {"A\nB", true}, {}, Issue::Acceptee, {}, "A\nB", {}},
        {"matter refused", rep, {"A"}, {"x/y"}, Issue::Refusee, kSlash, "A", "x/y"},
        {"typed matter with a tab", temps, {"A"}, {"x\ty"}, Issue::Refusee, kSaut, "A", "x\ty"},
        {"listed matter with a tab",
         temps,
         {"A"},
         {"x\ty", true},
         Issue::Acceptee,
         {},
         "A",
         "x\ty"},
        {"the card ignores the matter", fiche, {"A"}, {"x/y"}, Issue::Acceptee, {}, "A", "x/y"},
        {"refusal before the missing client",
         temps,
         {},
         {".."},
         Issue::Refusee,
         QStringLiteral("Le nom ne peut pas être « . » ni « .. » ! "),
         {},
         ".."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Blank names come back empty; every other name comes back as it was typed, even when
        // refused.
        const auto verdict = ValidationChoix::verifie(c.action, c.client, c.dossier);
        EXPECT_EQ(verdict.issue, c.issue);
        EXPECT_EQ(verdict.refus, c.refus);
        EXPECT_EQ(verdict.client, c.client_);
        EXPECT_EQ(verdict.dossier, c.dossier_);
    }
}

// A card stub is made once; one that cannot be made lets the action go on with a warning that
// names the file.
TEST(ValidationChoix, CardStubIsMadeOnceOrWarnedOf) {
    // Each run gets its own temporary folder, so the card file never exists before the first call.
    TempEnv env;
    const QString fiche = env.file("DUPONT Jean.vcf");
    const auto creee = ValidationChoix::creeFiche("DUPONT Jean", fiche);
    EXPECT_TRUE(creee.creee);
    EXPECT_TRUE(creee.avertissement.isEmpty());
    EXPECT_TRUE(QFileInfo(fiche).isFile());

    // A second call on the same path neither rewrites the file nor warns.
    const auto existante = ValidationChoix::creeFiche("DUPONT Jean", fiche);
    EXPECT_FALSE(existante.creee);
    EXPECT_TRUE(existante.avertissement.isEmpty());

    // The "absent" folder is never made, so opening the file fails, and the warning puts the path
    // on a line of its own.
    const QString ailleurs = env.file("absent/DUPONT Jean.vcf");
    const auto echec = ValidationChoix::creeFiche("DUPONT Jean", ailleurs);
    EXPECT_FALSE(echec.creee);
    EXPECT_EQ(echec.avertissement,
              "La fiche du client n'a pas pu être créée dans le fichier\n" + ailleurs);
}

// With no listed name, an empty second argument, only the time and folder actions ask for a matter
// folder.
TEST(ValidationChoix, MatterFolderIsMadeForTheActionsThatTakeOne) {
    EXPECT_TRUE(ValidationChoix::dossierACreer(ActionChoisie::TempsPasse, {}));
    EXPECT_TRUE(ValidationChoix::dossierACreer(ActionChoisie::DossierClient, {}));
    EXPECT_FALSE(ValidationChoix::dossierACreer(ActionChoisie::FicheClient, {}));
    // Listed under a name that is not UTF-8: it is there already.
    EXPECT_FALSE(ValidationChoix::dossierACreer(ActionChoisie::TempsPasse, "Vente"));
}

} // namespace
