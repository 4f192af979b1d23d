#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The labels of a window whose caption does not fit: each named with its caption, the width
// (or, word-wrapped, the height) its face needs and the room the label has.
inline QStringList libellesCoupes(const QWidget* fenetre) {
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
                mesures.boundingRect(place, Qt::TextWordWrap | label->alignment(), label->text())
                    .height();
            room = place.height();
        } else if (mesures.height() > place.height()) {
            besoin = mesures.height();
            room = place.height();
        }
        if (besoin > room)
            coupes << QStringLiteral("%1 \"%2\" %3 > %4")
                          .arg(label->objectName(), label->text())
                          .arg(besoin)
                          .arg(room);
    }
    return coupes;
}
