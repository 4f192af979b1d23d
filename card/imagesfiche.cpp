/*
 * Paints the card window's pictures with QPainter, each call returning a new pixmap of the asked
 * size; nothing is kept between calls. A small ruled card figure is shared by the icon and the
 * Open button. The banner and the button start from an opaque filled background, while the icon
 * and the clipboard glyphs start transparent, so only the strokes show.
 */
#include "card/imagesfiche.h"

#include <QPainter>

namespace {

QPixmap fond(int largeur, int hauteur, const QColor& couleur) {
    QPixmap p(largeur, hauteur);
    p.fill(couleur);
    return p;
}

// Four rules sit at each fifth of the height, inset by one fifth of the height at both ends; for a
// height of 10 they fall at 2, 4, 6 and 8 below the top.
void carte(QPainter& peintre, const QRectF& r) {
    peintre.setPen(QPen(QColor(40, 40, 120), 1));
    peintre.setBrush(QColor(250, 250, 235));
    peintre.drawRoundedRect(r, 2, 2);
    const qreal pas = r.height() / 5;
    for (int i = 1; i < 5; ++i)
        peintre.drawLine(QPointF(r.left() + pas, r.top() + i * pas),
                         QPointF(r.right() - pas, r.top() + i * pas));
}

QPixmap bouton(int largeur, int hauteur, const QColor& couleur, const QString& mot) {
    QPixmap p = fond(largeur, hauteur, couleur);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The card square takes 60% of the height, centred vertically and 20% in from the left; for a
    // height of 30 it is (6, 6, 18, 18), and the word then gets x 28 to largeur - 4.
    const qreal cote = hauteur * 0.6;
    const QRectF image(hauteur * 0.2, (hauteur - cote) / 2, cote, cote);
    carte(peintre, image);
    QFont police = peintre.font();
    police.setBold(true);
    // Half the height, but never below 8 pixels, so a small button still has readable text.
    police.setPixelSize(std::max(8, hauteur / 2));
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    peintre.drawText(QRectF(image.right() + 4, 0, largeur - image.right() - 8, hauteur),
                     Qt::AlignCenter, mot);
    return p;
}

} // namespace

QPixmap ImagesFiche::icone(int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The card spans the width less 2 pixels on each side and the middle 60% of the height.
    carte(peintre, QRectF(2, cote * 0.2, cote - 4, cote * 0.6));
    return p;
}

QPixmap ImagesFiche::banniere(int largeur, int hauteur) {
    QPixmap p = fond(largeur, hauteur, QColor(235, 240, 255));
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    QFont police = peintre.font();
    police.setBold(true);
    police.setItalic(true);
    // Three fifths of the height in integer division, at least 8; a height of 20 gives 12.
    police.setPixelSize(std::max(8, hauteur * 3 / 5));
    peintre.setFont(police);
    peintre.setPen(QColor(0, 0, 170));
    peintre.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Fiche Client"));
    return p;
}

QPixmap ImagesFiche::boutonOuvrir(int largeur, int hauteur) {
    return bouton(largeur, hauteur, QColor(180, 30, 30), QStringLiteral("Ouvrir"));
}

QPixmap ImagesFiche::pressePapier(int index, int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // A 20% margin on every side leaves the middle 60% as the drawing zone.
    const qreal m = cote * 0.2;
    const QRectF zone(m, m, cote - 2 * m, cote - 2 * m);
    QPen trait(QColor(30, 30, 90), 2);
    peintre.setPen(trait);
    // Any index other than 0, 1 or 2 falls to the default case, so 3 and any out-of-range value
    // draw the clipboard.
    switch (index) {
    case 0: // scissors
        peintre.drawEllipse(QRectF(zone.left(), zone.bottom() - zone.height() * 0.35,
                                   zone.width() * 0.35, zone.height() * 0.35));
        peintre.drawEllipse(QRectF(zone.right() - zone.width() * 0.35,
                                   zone.bottom() - zone.height() * 0.35, zone.width() * 0.35,
                                   zone.height() * 0.35));
        peintre.drawLine(
            QPointF(zone.left() + zone.width() * 0.3, zone.bottom() - zone.height() * 0.35),
            zone.topRight());
        peintre.drawLine(
            QPointF(zone.right() - zone.width() * 0.3, zone.bottom() - zone.height() * 0.35),
            zone.topLeft());
        break;
    case 1: // two sheets
    case 2: // two sheets and a plus
        peintre.setBrush(Qt::white);
        peintre.drawRect(QRectF(zone.left(), zone.top(), zone.width() * 0.6, zone.height() * 0.7));
        peintre.drawRect(QRectF(zone.left() + zone.width() * 0.4, zone.top() + zone.height() * 0.3,
                                zone.width() * 0.6, zone.height() * 0.7));
        // The plus has arms of 12% of the side in each direction, centred over the lower right
        // sheet.
        if (index == 2) {
            peintre.setPen(QPen(QColor(0, 120, 0), 2));
            const QPointF c(zone.left() + zone.width() * 0.7, zone.top() + zone.height() * 0.65);
            peintre.drawLine(c - QPointF(cote * 0.12, 0), c + QPointF(cote * 0.12, 0));
            peintre.drawLine(c - QPointF(0, cote * 0.12), c + QPointF(0, cote * 0.12));
        }
        break;
    default: // clipboard
        peintre.setBrush(QColor(200, 160, 100));
        peintre.drawRoundedRect(zone, 2, 2);
        peintre.setBrush(Qt::white);
        peintre.drawRect(zone.adjusted(cote * 0.08, cote * 0.12, -cote * 0.08, -cote * 0.06));
        break;
    }
    return p;
}
