#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace libelles_detail {

// The caption drawn as a label draws it, into its contents, but on a canvas larger than the
// label so that nothing is clipped: the returned image has `marge` pixels all around.
inline QImage dessine(const QString& texte, const QFont& police, const QRect& place, int flags,
                      const QSize& taille, int marge) {
    QImage image(taille + QSize(2 * marge, 2 * marge), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.translate(marge, marge);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(place, flags, texte);
    return image;
}

// The rectangle of the image's ink, in the coordinates it was drawn in.
inline QRect encre(const QImage& image, int marge) {
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 224)
                r |= QRect(x - marge, y - marge, 1, 1);
        }
    }
    return r;
}

// How dark the caption is, all its pixels together.
inline long noirceur(const QString& texte, const QFont& police) {
    const QImage image =
        dessine(texte, police, QRect(0, 0, 400, 80), Qt::AlignCenter, QSize(400, 80), 0);
    long total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            total += 255 - qGray(image.pixel(x, y));
    }
    return total;
}

} // namespace libelles_detail

// The captions of a window that the user does not see as drawn: each named with its caption and
// what is wrong.
// - A label's caption does not fit: the width (or, word-wrapped, the height) its face needs
//   against the room the label has, or its glyphs' ink (an accent above a capital, the tail of
//   a g) past the label's frame above or below the line.
// - A label or button asked in bold that its face draws plain (a bitmap face without bold).
inline QStringList libellesCoupes(const QWidget* fenetre) {
    using namespace libelles_detail;
    QStringList coupes;
    for (const QLabel* label : fenetre->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics mesures(label->font());
        const QRect place = label->contentsRect();
        int besoin = mesures.horizontalAdvance(label->text());
        int room = place.width();
        if (label->wordWrap()) {
            besoin =
                mesures
                    .boundingRect(place, static_cast<int>(Qt::TextWordWrap | label->alignment()),
                                  label->text())
                    .height();
            room = place.height();
        } else if (mesures.height() > place.height()) {
            besoin = mesures.height();
            room = place.height();
        }
        if (besoin > room) {
            coupes << QStringLiteral("%1 \"%2\" %3 > %4")
                          .arg(label->objectName(), label->text())
                          .arg(besoin)
                          .arg(room);
            continue;
        }
        if (label->wordWrap())
            continue;
        // Drawn in the contents, but seen anywhere within the frame.
        const int marge = 40;
        const QRect contenu =
            place.adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int bord = label->frameWidth();
        const QRect dedans = label->rect().adjusted(bord, bord, -bord, -bord);
        const QRect vue = encre(dessine(label->text(), label->font(), contenu,
                                        int(label->alignment()), label->size(), marge),
                                marge);
        if (vue.top() < dedans.top() || vue.bottom() > dedans.bottom())
            coupes << QStringLiteral("%1 \"%2\" ink from %3 to %4 outside %5 to %6")
                          .arg(label->objectName(), label->text())
                          .arg(vue.top())
                          .arg(vue.bottom())
                          .arg(dedans.top())
                          .arg(dedans.bottom());
    }
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        QString texte;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texte = label->text();
        else if (const auto* bouton = qobject_cast<const QAbstractButton*>(w))
            texte = bouton->text();
        if (texte.isEmpty() || !w->font().bold())
            continue;
        QFont maigre = w->font();
        maigre.setBold(false);
        if (noirceur(texte, w->font()) <= noirceur(texte, maigre))
            coupes
                << QStringLiteral("%1 \"%2\" asked bold, drawn plain").arg(w->objectName(), texte);
    }
    return coupes;
}
