#pragma once

#include <QFontInfo>
#include <QStringList>
#include <QWidget>

// The controls of a window that draw in another face than the window's, though neither they nor
// a container between them and the window was given a face of its own: each named with the
// face it draws in.
inline QStringList facesEtrangeres(const QWidget* fenetre) {
    const QFontInfo attendue(fenetre->font());
    QStringList etrangeres;
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        bool propre = false;
        for (const QWidget* p = w; p && p != fenetre; p = p->parentWidget())
            propre = propre || p->testAttribute(Qt::WA_SetFont);
        const QFontInfo vue(w->font());
        if (!propre &&
            (vue.family() != attendue.family() || vue.pixelSize() != attendue.pixelSize()))
            etrangeres << QStringLiteral("%1 (%2): %3 %4px")
                              .arg(w->objectName(),
                                   QString::fromLatin1(w->metaObject()->className()), vue.family())
                              .arg(vue.pixelSize());
    }
    return etrangeres;
}
