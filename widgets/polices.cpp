#include "widgets/polices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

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

// A face that draws no bold: one of fixed sizes (a bitmap face) with no bold among them.
bool sansGras(const QFont& police) {
    const QString famille = QFontInfo(police).family();
    if (QFontDatabase::isScalable(famille))
        return false; // drawn bold by the renderer when it has no bold of its own
    const QStringList styles = QFontDatabase::styles(famille);
    return std::none_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(famille, style) >= QFont::DemiBold;
    });
}

// The next size down of the face, or Tahoma's where the face has no smaller size; false below
// the smallest size worth reading.
bool plusPetite(QFont& police) {
    // From the size asked when smaller than the one drawn, so that each step goes down.
    int courant = QFontInfo(police).pixelSize();
    if (police.pixelSize() > 0)
        courant = std::min(courant, police.pixelSize());
    const int pixels = courant - 1;
    if (pixels < 6)
        return false;
    police.setPixelSize(pixels);
    // A bitmap face keeps its one size whatever is asked: a scalable one takes over.
    if (QFontInfo(police).pixelSize() > pixels)
        police.setFamily(QStringLiteral("Tahoma"));
    return true;
}

} // namespace

bool Polices::tient(const QLabel* label) {
    const QFontMetrics mesures(label->font());
    const QRect r = place(label, mesures);
    if (label->wordWrap()) {
        const QRect texte = mesures.boundingRect(
            r, static_cast<int>(Qt::TextWordWrap | label->alignment()), label->text());
        return texte.height() <= r.height() && texte.width() <= r.width();
    }
    if (mesures.horizontalAdvance(label->text()) > r.width() || mesures.height() > r.height())
        return false;
    // The line stands where the label draws it; the accents above the capitals and the tails
    // of g and p may reach past the face's ascent and descent.
    qreal haut = r.top();
    if (label->alignment() & Qt::AlignBottom)
        haut = r.top() + r.height() - mesures.height();
    else if (label->alignment() & Qt::AlignVCenter)
        haut = r.top() + (r.height() - mesures.height()) / 2.0;
    const qreal ligne = haut + mesures.ascent();
    const QRect encre = mesures.tightBoundingRect(label->text());
    return ligne + encre.top() >= r.top() - 0.5 &&
           ligne + encre.top() + encre.height() <= r.top() + r.height() + 0.5;
}

void Polices::charge() {
    static const bool chargees = [] {
        const QDir rep(dossier());
        // Not its "tahomabd.ttf": the plain outlines set wider, which looks plain. Without it
        // Tahoma's bold is drawn by thickening the plain face, and shows.
        for (const char* fichier : {"ms_sans_serif.ttf", "tahoma.ttf"}) {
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

QFont Polices::comicSansMS(qreal points) {
    QFont police;
    // Comic Neue is drawn to the measures of "Comic Sans MS": the date fits the box it was
    // drawn for. Without either, the desktop's nearest face.
    police.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    police.setPointSizeF(points);
    return police;
}

QFont Polices::gras(QFont police) {
    charge();
    police.setBold(true);
    // The size asked for, not the bitmap's nearest one.
    if (sansGras(police))
        police.setFamily(QStringLiteral("Tahoma"));
    return police;
}

QFont Polices::communeA(const QList<QLabel*>& labels) {
    charge();
    if (labels.isEmpty())
        return {};
    QFont police = labels.front()->font();
    police.setBold(false);
    const auto toutesTiennent = [&labels](const QFont& essai) {
        for (QLabel* label : labels) {
            for (const QFont& f : {essai, gras(essai)}) {
                label->setFont(f);
                if (!label->text().isEmpty() && !tient(label))
                    return false;
            }
        }
        return true;
    };
    while (!toutesTiennent(police) && plusPetite(police)) {
    }
    for (QLabel* label : labels)
        label->setFont(police);
    return police;
}

QFont Polices::tahoma(int pixels) {
    charge();
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(pixels);
    return police;
}

bool Polices::tient(const QAbstractButton* bouton) {
    const bool option = qobject_cast<const QRadioButton*>(bouton) != nullptr;
    if (!option && !qobject_cast<const QCheckBox*>(bouton))
        return bouton->sizeHint().width() <= bouton->width();
    QStyleOptionButton style;
    style.initFrom(bouton);
    style.text = bouton->text();
    const QRect place = bouton->style()->subElementRect(
        option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, bouton);
    return bouton->fontMetrics().horizontalAdvance(bouton->text()) <= place.width();
}

namespace {

// Shrinks the control's face until its caption fits, as Polices::tient() tells.
template <typename Controle> void retrecit(Controle* controle) {
    Polices::charge(); // the caption is measured in the face it will be drawn with
    if (!controle || controle->text().isEmpty() || Polices::tient(controle))
        return;
    QFont police = controle->font();
    while (plusPetite(police)) {
        controle->setFont(police);
        if (Polices::tient(controle))
            return;
    }
}

} // namespace

void Polices::ajuste(QLabel* label) {
    retrecit(label);
}

void Polices::ajuste(QAbstractButton* bouton) {
    retrecit(bouton);
}
