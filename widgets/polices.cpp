#include "widgets/polices.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {

// The room the label gives its caption: its contents less its margin, and less the indent that
// a framed label keeps on the side its caption is aligned to.
QRect place(const QLabel* label, const QFontMetrics& mesures) {
    const int marge = label->margin();
    QRect r = label->contentsRect().adjusted(marge, marge, -marge, -marge);
    int retrait = label->indent();
    if (retrait < 0)
        retrait = label->frameWidth() > 0 ? mesures.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))
        r.setWidth(r.width() - retrait);
    return r;
}

bool tient(const QLabel* label) {
    const QFontMetrics mesures(label->font());
    const QRect r = place(label, mesures);
    if (label->wordWrap()) {
        const QRect texte =
            mesures.boundingRect(r, Qt::TextWordWrap | label->alignment(), label->text());
        return texte.height() <= r.height() && texte.width() <= r.width();
    }
    return mesures.horizontalAdvance(label->text()) <= r.width() && mesures.height() <= r.height();
}

} // namespace

void Polices::charge() {
    static const bool chargees = [] {
        const QDir rep(dossier());
        for (const char* fichier : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
            const QString chemin = rep.filePath(QString::fromLatin1(fichier));
            if (QFileInfo::exists(chemin))
                QFontDatabase::addApplicationFont(chemin);
        }
        return true;
    }();
    (void)chargees;
}

QFont Polices::msSansSerif(int pixels) {
    charge();
    return msSansSerifNommee(pixels);
}

QFont Polices::msSansSerifNommee(int pixels) {
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(pixels);
    return police;
}

QFont Polices::tahoma(int pixels) {
    charge();
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(pixels);
    return police;
}

void Polices::ajuste(QLabel* label) {
    charge(); // the caption is measured in the face it will be drawn with
    if (!label || label->text().isEmpty() || tient(label))
        return;
    QFont police = label->font();
    int pixels = QFontInfo(police).pixelSize();
    while (pixels > 6) {
        --pixels;
        police.setPixelSize(pixels);
        // A bitmap face keeps its one size whatever is asked: a scalable one takes over.
        if (QFontInfo(police).pixelSize() > pixels)
            police.setFamily(QStringLiteral("Tahoma"));
        label->setFont(police);
        if (tient(label))
            return;
    }
}
