/*
 * Checks BoiteValeur, a line edit that holds a value longer than it shows. A value longer than
 * kEntiere shows as its first kBout characters, the kMarque mark and its last kBout characters. An
 * edit at either end changes only that end of the value. An edit whose selection covers the mark
 * takes with it the whole hidden middle. A table of cases runs each action on a fresh box holding
 * the long value and compares the value it leaves.
 */
#include "widgets/boitevaleur.h"
#include "widgets/selectiontexte.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A value far longer than the box shows: 500,000 characters, its two ends told apart.
QString longue() {
    // The ends take 8 + 6 = 14 characters, so 499,986 'x' fill the middle; the spaces at both ends
    // let trimming be seen.
    return QStringLiteral("  debut ") + QString(500000 - 14, QLatin1Char('x')) +
           QStringLiteral(" fin  ");
}

void touche(BoiteValeur& boite, Qt::Key cle, Qt::KeyboardModifiers modifs = Qt::NoModifier) {
    QTest::keyClick(&boite, cle, modifs);
}

} // namespace

// A long value shows by its ends around a "…", a value up to the bound shows whole; either
// way the box gives the value back whole.
TEST(BoiteValeur, ShowsALongValueByItsEndsAndKeepsItWhole) {
    BoiteValeur boite;
    const QString v = longue();
    boite.setValeur(v);
    EXPECT_FALSE(boite.entiere());
    // kBout characters from each end plus the single mark between them.
    EXPECT_EQ(boite.text().size(), 2 * BoiteValeur::kBout + 1);
    EXPECT_EQ(boite.text().at(BoiteValeur::kBout), BoiteValeur::kMarque);
    EXPECT_TRUE(boite.text().startsWith(v.left(BoiteValeur::kBout)));
    EXPECT_TRUE(boite.text().endsWith(v.right(BoiteValeur::kBout)));
    EXPECT_EQ(boite.valeur(), v);

    // A value of exactly kEntiere characters is the bound and still shows whole.
    const QString moyenne(BoiteValeur::kEntiere, QLatin1Char('m'));
    boite.setValeur(moyenne);
    EXPECT_TRUE(boite.entiere());
    EXPECT_EQ(boite.text(), moyenne);
    EXPECT_EQ(boite.valeur(), moyenne);
}

// What a user does in the box of a long value, and the value it leaves.
TEST(BoiteValeur, EditsAtEitherEndKeepTheRestAndOnesOverTheMarkTakeIt) {
    const QString v = longue();
    const qsizetype bout = BoiteValeur::kBout;
    // Drops the two leading and two trailing spaces, leaving 499,996 characters.
    const QString rognee = v.trimmed();
    struct Cas {
        const char* nom;
        std::function<void(BoiteValeur&)> fait;
        QString valeur;
    };
    const Cas cas[] = {
        {"the focus procedure, then a letter replaces it all",
         [](BoiteValeur& b) {
             QString champ;
             SelectionTexte::applique(&b, champ);
             QTest::keyClicks(&b, QStringLiteral("A"));
         },
         QStringLiteral("A")},
        {"the focus procedure trims the whole value",
         [](BoiteValeur& b) {
             QString champ;
             SelectionTexte::applique(&b, champ);
         },
         rognee},
        {"End, then letters",
         [](BoiteValeur& b) {
             touche(b, Qt::Key_End);
             QTest::keyClicks(&b, QStringLiteral("Z!"));
         },
         v + QStringLiteral("Z!")},
        {"Home, then a letter",
         [](BoiteValeur& b) {
             touche(b, Qt::Key_Home);
             QTest::keyClicks(&b, QStringLiteral("A"));
         },
         QStringLiteral("A") + v},
        {"a Backspace at the end",
         [](BoiteValeur& b) {
             touche(b, Qt::Key_End);
             touche(b, Qt::Key_Backspace);
         },
         v.chopped(1)},
        {"typing just before the mark",
         [bout](BoiteValeur& b) {
             // The mark sits at index kBout in the shown text, so this cursor stands just before
             // it.
             b.setCursorPosition(static_cast<int>(bout));
             b.insert(QString(BoiteValeur::kMarque)); // as typed
         },
         v.left(bout) + BoiteValeur::kMarque + v.mid(bout)},
        {"a Delete over the mark takes what it stands for",
         [bout](BoiteValeur& b) {
             // Five characters from kBout - 2 are two before the mark, the mark and two after it.
             // The value keeps its left kBout - 2 characters and its right kBout - 2 characters.
             b.setSelection(static_cast<int>(bout - 2), 5);
             touche(b, Qt::Key_Delete);
         },
         v.left(bout - 2) + v.right(bout - 2)},
        {"and undoing it brings it back",
         [bout](BoiteValeur& b) {
             b.setSelection(static_cast<int>(bout - 2), 5);
             touche(b, Qt::Key_Delete);
             QTest::keyClicks(&b, QStringLiteral("ab"));
             // Three undos are enough to take back both the typed letters and the delete over the
             // mark.
             for (int i = 0; i < 3; ++i)
                 touche(b, Qt::Key_Z, Qt::ControlModifier);
         },
         v},
        {"a cut over the mark takes the whole part",
         [bout](BoiteValeur& b) {
             b.setSelection(static_cast<int>(bout - 2), 5);
             touche(b, Qt::Key_X, Qt::ControlModifier);
         },
         v.left(bout - 2) + v.right(bout - 2)},
        {"a paste of a long text at the end",
         [](BoiteValeur& b) {
             // 300,001 characters go in, then the typed '.' follows them, so the value grows to
             // 800,002 characters.
             QApplication::clipboard()->setText(QString(300000, QLatin1Char('p')) + "!");
             touche(b, Qt::Key_End);
             touche(b, Qt::Key_V, Qt::ControlModifier);
             QTest::keyClicks(&b, QStringLiteral("."));
         },
         v + QString(300000, QLatin1Char('p')) + QStringLiteral("!.")},
    };
    // Each case starts from its own box, so no edit or undo history carries over.
    for (const Cas& c : cas) {
        BoiteValeur boite;
        boite.setValeur(v);
        c.fait(boite);
        // Sizes are compared first, and equality is tested with == below, so a failure does not
        // print strings of hundreds of thousands of characters.
        EXPECT_EQ(boite.valeur().size(), c.valeur.size()) << c.nom;
        EXPECT_TRUE(boite.valeur() == c.valeur) << c.nom;
        // Whatever the value, the box never holds more than it can show at once.
        EXPECT_LE(boite.text().size(), BoiteValeur::kEntiere) << c.nom;
    }
}

// A copy of a selection that holds the mark takes the part of the value it stands for.
TEST(BoiteValeur, CopyOverTheMarkTakesTheValue) {
    BoiteValeur boite;
    const QString v = longue();
    boite.setValeur(v);
    boite.selectAll();
    QTest::keyClick(&boite, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text() == v);
    EXPECT_TRUE(boite.valeur() == v);
    // The shown text begins with the value's "  debut", so indices 2 to 4 are "deb".
    boite.setSelection(2, 3);
    QTest::keyClick(&boite, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("deb"));
}
