#include "widgets/styleboites.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Cas {
    const char* nom;
    QColor fond;    // the window's colour, invalid for the desktop's
    bool dansCadre; // the box stands in a group box, whose frame tints what lies under it
    int largeur;
    int hauteur;
    bool active;     // the box is enabled
    bool focus;      // the box has the focus in the active window
    QColor surligne; // the highlight colour, invalid for the desktop's
};

// What the window shows of a box drawn as `cas` says, with the application's style or with the
// boxes' style.
QImage vue(const Cas& cas, QStyle* style) {
    QWidget fenetre;
    fenetre.resize(340, 80);
    QPalette palette = fenetre.palette();
    if (cas.fond.isValid())
        palette.setColor(QPalette::Window, cas.fond);
    if (cas.surligne.isValid())
        palette.setColor(QPalette::Highlight, cas.surligne);
    fenetre.setPalette(palette);
    QGroupBox cadre(QStringLiteral("Adresse domicile"), &fenetre);
    cadre.setGeometry(4, 2, 332, 76);
    QLineEdit boite(cas.dansCadre ? static_cast<QWidget*>(&cadre) : &fenetre);
    boite.setGeometry(7, 21, cas.largeur, cas.hauteur);
    boite.setText(QStringLiteral("Dupont"));
    boite.setEnabled(cas.active);
    if (style)
        boite.setStyle(style);
    fenetre.show();
    if (cas.focus) {
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre)) << cas.nom;
        boite.setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return boite.hasFocus(); })) << cas.nom;
    }
    return fenetre.grab().toImage();
}

} // namespace

// The boxes' style draws a box exactly as the application's style does, pixel for pixel: over
// the window's colour or a group box's tinted inside, in every state, at every width, the ends'
// corners blending with what lies under them, and boxes too narrow for the copied middle.
TEST(StyleBoites, DrawsTheBoxesPixelForPixelAsTheApplicationStyle) {
    QObject proprietaire;
    StyleBoites* style = StyleBoites::cree(&proprietaire);
    ASSERT_NE(style, nullptr) << "the tests run under Fusion";
    const QColor sable(231, 224, 197);
    const QColor vert(12, 200, 90);
    const Cas cas[] = {
        {"desktop colours", {}, false, 266, 19, true, false, {}},
        {"in a frame", {}, true, 301, 19, true, false, {}},
        {"sand window", sable, false, 266, 19, true, false, {}},
        {"sand window, in a frame", sable, true, 239, 19, true, false, {}},
        {"green window, in a frame", vert, true, 191, 19, true, false, {}},
        {"disabled", sable, true, 266, 19, false, false, {}},
        {"focused", {}, false, 266, 19, true, true, {}},
        {"focused on sand, in a frame", sable, true, 301, 19, true, true, {}},
        {"focused, own highlight", vert, true, 266, 19, true, true, QColor(200, 30, 30)},
        {"taller", sable, false, 266, 25, true, false, {}},
        {"one column of middle", sable, true, 2 * StyleBoites::kCourte, 19, true, false, {}},
        {"too narrow for a middle", sable, true, 2 * StyleBoites::kCourte - 1, 19, true, false, {}},
        {"narrow", vert, false, 9, 19, true, false, {}},
    };
    for (const Cas& c : cas) {
        const QImage attendue = vue(c, nullptr);
        const QImage obtenue = vue(c, style);
        ASSERT_EQ(obtenue.size(), attendue.size()) << c.nom;
        int differents = 0;
        for (int y = 0; y < attendue.height(); ++y)
            for (int x = 0; x < attendue.width(); ++x)
                differents += attendue.pixel(x, y) != obtenue.pixel(x, y);
        EXPECT_EQ(differents, 0) << c.nom;
    }
}

// The middle is drawn once for boxes alike: a second box of another width, in the same state and
// colours, takes the drawn middle; a box in another state gets its own.
TEST(StyleBoites, DrawsTheMiddleOncePerHeightStateAndColours) {
    QObject proprietaire;
    StyleBoites* style = StyleBoites::cree(&proprietaire);
    ASSERT_NE(style, nullptr);
    QWidget fenetre;
    fenetre.resize(400, 120);
    QLineEdit a(&fenetre);
    QLineEdit b(&fenetre);
    QLineEdit c(&fenetre);
    a.setGeometry(5, 5, 266, 19);
    b.setGeometry(5, 30, 191, 19);
    c.setGeometry(5, 55, 300, 19);
    c.setEnabled(false);
    for (QLineEdit* boite : {&a, &b, &c})
        boite->setStyle(style);
    fenetre.show();
    fenetre.grab();
    EXPECT_EQ(style->milieuxDessines(), 2);
}
