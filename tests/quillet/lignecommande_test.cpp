/*
 * Checks LigneCommande::analyse against a table of command lines, each giving whether a card was
 * named, its path and the two numbers that may follow it after semicolons. Going by the table,
 * outer blanks and quotes are dropped, and a line that is blank or only a quote names no card. A
 * number that is not a whole value within -32768..32767 reads as 0, and when a third field
 * follows, the second reads as 0.
 */
#include "quillet/lignecommande.h"

#include <gtest/gtest.h>

TEST(LigneCommande, Decoupage) {
    // carte is true even for an empty path, as with ";100;200"; haut and gauche are the first and
    // second numbers after the path.
    const struct {
        const char* ligne;
        bool carte;
        const char* fiche;
        int haut, gauche;
    } cas[] = {
        {"", false, "", 0, 0},
        {"   ", false, "", 0, 0},
        {"\"", false, "", 0, 0},
        {" \" ", false, "", 0, 0},
        {"/a/b c.vcf", true, "/a/b c.vcf", 0, 0},
        {"\"/a/b c.vcf\"", true, "/a/b c.vcf", 0, 0},
        {"  /a/x.vcf  ", true, "/a/x.vcf", 0, 0},
        {"\"/a/x.vcf;100;200\"", true, "/a/x.vcf", 100, 200},
        {"/a/x.vcf;1200;300", true, "/a/x.vcf", 1200, 300},
        {"/a/x.vcf ; 1200 ; 300 ", true, "/a/x.vcf ", 1200, 300},
        {"/a/x.vcf;0;500", true, "/a/x.vcf", 0, 500},
        {"/a/x.vcf;;500", true, "/a/x.vcf", 0, 500},
        {"/a/x.vcf;100;200;300", true, "/a/x.vcf", 100, 0},
        {"/a/x.vcf;abc", true, "/a/x.vcf", 0, 0},
        {"/a/x.vcf;-300", true, "/a/x.vcf", -300, 0},
        {"/a/x.vcf;12.5;13.5", true, "/a/x.vcf", 12, 14},
        {"/a/x.vcf;32767;-32768", true, "/a/x.vcf", 32767, -32768},
        {"/a/x.vcf;32768;-40000", true, "/a/x.vcf", 0, 0},
        {"/a/x.vcf;1e9;99999999999999999999", true, "/a/x.vcf", 0, 0},
        {";100;200", true, "", 100, 200},
        {"\"/a/x.vcf", true, "/a/x.vcf", 0, 0},
        {"/a/\"x\".vcf\"", true, "/a/\"x\".vcf", 0, 0},
    };
    // The table expects 12.5 to become 12 and 13.5 to become 14 (halves to even), and it expects a
    // space before a semicolon to stay in the path.
    for (const auto& c : cas) {
        const LigneCommande l = LigneCommande::analyse(QString::fromUtf8(c.ligne));
        EXPECT_EQ(l.carte, c.carte) << c.ligne;
        EXPECT_EQ(l.FicheClient, QString::fromUtf8(c.fiche)) << c.ligne;
        EXPECT_EQ(l.haut, c.haut) << c.ligne;
        EXPECT_EQ(l.gauche, c.gauche) << c.ligne;
    }
}
