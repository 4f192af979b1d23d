/*
 * Checks SelectionTexte through real Qt widgets. surPriseDeFocus hooks a box so that taking the
 * focus cuts the spaces from its ends, selects all of it and writes its object name into the
 * caller's string. applique does the same at once on a given control. Each focus test shows its
 * window and waits until it is active before moving the focus, so that setFocus delivers real
 * focus-in events.
 */
#include "widgets/selectiontexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SelectionTexte, BoiteQuiPrendLeFocusEstRogneeSelectionneeEtNommee) {
    struct Cas {
        QString avant, apres;
    };
    // The third case shows that only spaces are cut from the ends: the tabs stay, so " \tA B\t "
    // becomes "\tA B\t".
    for (const Cas& c : {Cas{"  mot  ", "mot"}, Cas{"", ""}, Cas{" \tA B\t ", "\tA B\t"}}) {
        QWidget fenetre;
        auto* autre = new QLineEdit(&fenetre);
        auto* boite = new QLineEdit(c.avant, &fenetre);
        boite->setObjectName("NOMtxt");
        // champActif starts with another name, so the last check proves the focus overwrote it.
        QString champActif = "Text2";
        SelectionTexte::surPriseDeFocus(boite, champActif);
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        // The focus goes to the other box first, so the next line makes the box take the focus
        // anew rather than keep it.
        autre->setFocus();
        boite->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(boite->text(), c.apres);
        EXPECT_EQ(boite->selectedText(), c.apres);
        EXPECT_EQ(champActif, "NOMtxt");
    }
}

// A right click in the box that has the focus, then an entry of its own menu: the menu's closing
// gives the focus back to the box, which must not select the whole field again.
TEST(SelectionTexte, LeMenuDeLaBoiteAgitSurLaSelectionDeLUtilisateur) {
    struct Cas {
        const char* action;  // the entry's caption in the standard menu
        int debut, longueur; // the user's selection before the right click
        const char* texte;   // the box's text after the entry
        const char* presse;  // the clipboard's after it
    };
    for (const Cas& c :
         {Cas{"Paste", 6, 0, "DupontJean", "Jean"}, Cas{"Copy", 0, 3, "Dupont", "Dup"}}) {
        // A known clipboard text makes the Paste case's result predictable.
        QApplication::clipboard()->setText("Jean");
        QWidget fenetre;
        fenetre.resize(300, 100);
        auto* autre = new QLineEdit(&fenetre);
        // The trailing space is cut when the box takes the focus. Pasting "Jean" at the end
        // (position 6) then gives "DupontJean", and copying 3 characters from 0 gives "Dup".
        auto* boite = new QLineEdit("Dupont ", &fenetre);
        boite->setObjectName("NOMtxt");
        boite->move(0, 40);
        QString champActif;
        SelectionTexte::surPriseDeFocus(boite, champActif);
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        autre->setFocus();
        boite->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(boite->selectedText(), "Dupont"); // trimmed and selected as it takes the focus
        // A length of 0 stands for a bare cursor with no selection, as in the Paste case.
        if (c.longueur)
            boite->setSelection(c.debut, c.longueur);
        else
            boite->setCursorPosition(c.debut);

        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5),
                               boite->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(boite, &clic);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << c.action;
        QAction* action = nullptr;
        for (QAction* entree : menu->actions()) {
            // The '&' mnemonic markers are dropped, and only the start is compared, because a
            // caption may carry its shortcut after the word.
            if (entree->text().remove('&').startsWith(c.action))
                action = entree;
        }
        ASSERT_TRUE(action) << c.action;
        // Clicking at the entry's centre both triggers it and closes the menu, which is what gives
        // the focus back to the box.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(boite->text(), c.texte) << c.action;
        EXPECT_EQ(QApplication::clipboard()->text(), c.presse) << c.action;
        EXPECT_EQ(QApplication::focusWidget(), boite);
        EXPECT_EQ(champActif, "NOMtxt");
    }
}

TEST(SelectionTexte, TexteMultiligneGardeSesRetoursALaLigne) {
    QPlainTextEdit boite("  \nligne\n  ");
    boite.setObjectName("Text3");
    QString champActif;
    // The newlines inside the text survive: only the spaces at both ends go, leaving "\nligne\n",
    // which is then selected whole.
    SelectionTexte::applique(&boite, champActif);
    EXPECT_EQ(boite.toPlainText(), "\nligne\n");
    EXPECT_EQ(boite.textCursor().selectedText().size(), boite.toPlainText().size());
    EXPECT_EQ(champActif, "Text3");
}

TEST(SelectionTexte, ControleSansTexteOuAbsent) {
    QLabel image;
    image.setObjectName("Picture2");
    QString champActif = "NOMtxt";
    // A null control changes nothing, while a label with no text still records its name.
    SelectionTexte::applique(nullptr, champActif);
    EXPECT_EQ(champActif, "NOMtxt");
    SelectionTexte::applique(&image, champActif);
    EXPECT_EQ(champActif, "Picture2");
}
