/*
 * Checks SelectionTexte on a one-line box, a multi-line box and controls without text. Gaining
 * focus, or a direct call to applique, trims the outer spaces of the text and selects all of it.
 * It also writes the control's object name into the caller's champActif string, which
 * SelectionTexte changes in place.
 */
#include "shell/selectiontexte.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SelectionTexte, BoiteQuiPrendLeFocusEstRogneeSelectionneeEtNommee) {
    struct Cas {
        QString avant, apres;
    };
    // Only spaces are trimmed, so " \tA B\t " keeps its tabs; an empty box stays empty but its
    // name is still recorded.
    for (const Cas& c : {Cas{"  mot  ", "mot"}, Cas{"", ""}, Cas{" \tA B\t ", "\tA B\t"}}) {
        QWidget fenetre;
        auto* autre = new QLineEdit(&fenetre);
        auto* boite = new QLineEdit(c.avant, &fenetre);
        boite->setObjectName("NOMtxt");
        QString champActif = "Text2";
        SelectionTexte::surPriseDeFocus(boite, champActif);
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        // Focus first goes to the other box, so the mouse focus given to boite is a real change
        // that runs the handler set up by surPriseDeFocus.
        autre->setFocus();
        boite->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(boite->text(), c.apres);
        EXPECT_EQ(boite->selectedText(), c.apres);
        EXPECT_EQ(champActif, "NOMtxt");
    }
}

TEST(SelectionTexte, TexteMultiligneGardeSesRetoursALaLigne) {
    QPlainTextEdit boite("  \nligne\n  ");
    boite.setObjectName("Text3");
    QString champActif;
    SelectionTexte::applique(&boite, champActif);
    // The spaces around the lines go, the line breaks stay, and the whole remaining text is
    // selected.
    EXPECT_EQ(boite.toPlainText(), "\nligne\n");
    EXPECT_EQ(boite.textCursor().selectedText().size(), boite.toPlainText().size());
    EXPECT_EQ(champActif, "Text3");
}

TEST(SelectionTexte, ControleSansTexteOuAbsent) {
    QLabel image;
    image.setObjectName("Picture2");
    QString champActif = "NOMtxt";
    // A null control leaves champActif as it was; a label has no text to trim, but its name is
    // still recorded.
    SelectionTexte::applique(nullptr, champActif);
    EXPECT_EQ(champActif, "NOMtxt");
    SelectionTexte::applique(&image, champActif);
    EXPECT_EQ(champActif, "Picture2");
}
