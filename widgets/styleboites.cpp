#include "widgets/styleboites.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The columns of the middle's strip: a box copies it a few times along its width.
constexpr int kLargeurBande = 128;

// Whether what the painter is given lands pixel for pixel on the device, whole: a copy of the
// middle then gives the pixels the style would draw there.
bool copieFidele(const QPainter& peintre) {
    const QTransform t = peintre.combinedTransform();
    const QPaintDevice* appareil = peintre.device();
    return appareil && appareil->devicePixelRatioF() == 1.0 && peintre.opacity() >= 1.0 &&
           peintre.compositionMode() == QPainter::CompositionMode_SourceOver &&
           t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// The frame is drawn from plain colours only: a brush with a pattern or a picture could make
// one column differ from the next.
bool couleursPleines(const QPalette& p) {
    return p.window().style() == Qt::SolidPattern && p.base().style() == Qt::SolidPattern;
}

// What the frame is drawn from: the box's height, state and frame, and the colours its outline,
// highlight and inside are made of.
QString cle(const QStyleOptionFrame& cadre) {
    const QPalette& p = cadre.palette;
    return QString::asprintf("%d %x %d %d %x %d %08x %08x %08x %08x", cadre.rect.height(),
                             static_cast<unsigned>(cadre.state), cadre.lineWidth,
                             cadre.midLineWidth, static_cast<unsigned>(cadre.features),
                             static_cast<int>(cadre.direction), p.window().color().rgba(),
                             p.base().color().rgba(), p.highlight().color().rgba(),
                             p.highlightedText().color().rgba());
}

} // namespace

StyleBoites::StyleBoites(QStyle* base) : QProxyStyle(base) {}

StyleBoites* StyleBoites::cree(QObject* proprietaire) {
    const QStyle* application = QApplication::style();
    if (!application || application->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) ||
        !qApp->styleSheet().isEmpty())
        return nullptr;
    QStyle* base = QStyleFactory::create(application->name());
    if (!base)
        return nullptr;
    auto* style = new StyleBoites(base);
    style->setParent(proprietaire);
    return style;
}

QPixmap StyleBoites::milieu(const QStyleOptionFrame& cadre, const QWidget* widget) const {
    const QString k = cle(cadre);
    if (const auto trouve = milieux_.constFind(k); trouve != milieux_.constEnd())
        return *trouve;

    const int hauteur = cadre.rect.height();
    QImage courte(kCourte, hauteur, QImage::Format_ARGB32_Premultiplied);
    courte.fill(Qt::transparent);
    {
        QPainter peintre(&courte);
        QStyleOptionFrame c = cadre;
        c.rect = QRect(0, 0, kCourte, hauteur);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &c, &peintre, widget);
    }
    // The middle column, kBout pixels from either end, repeated. Where it lets anything under
    // the box show through, each box must draw it over what lies under it.
    QImage bande(kLargeurBande, hauteur, QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    for (int y = 0; y < hauteur; ++y) {
        const QRgb pixel = courte.pixel(kBout, y);
        opaque = opaque && qAlpha(pixel) == 255;
        auto* ligne = reinterpret_cast<QRgb*>(bande.scanLine(y));
        std::fill(ligne, ligne + kLargeurBande, pixel);
    }
    const QPixmap resultat = opaque ? QPixmap::fromImage(bande) : QPixmap();
    milieux_.insert(k, resultat);
    return resultat;
}

void StyleBoites::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QPixmap bande = element == PE_PanelLineEdit && cadre && painter &&
                                  cadre->rect.width() >= 2 * kCourte && copieFidele(*painter) &&
                                  couleursPleines(cadre->palette)
                              ? milieu(*cadre, widget)
                              : QPixmap();
    if (bande.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The two ends, each drawn by the style on a short box at that end; the middle then covers
    // what the short boxes drew inward of the ends.
    const QRect r = cadre->rect;
    QStyleOptionFrame bout = *cadre;
    bout.rect = QRect(r.left(), r.top(), kCourte, r.height());
    QProxyStyle::drawPrimitive(element, &bout, painter, widget);
    bout.rect.moveRight(r.right());
    QProxyStyle::drawPrimitive(element, &bout, painter, widget);
    const int fin = r.right() - kBout + 1;
    for (int x = r.left() + kBout; x < fin; x += kLargeurBande)
        painter->drawPixmap(x, r.top(), bande, 0, 0, std::min(kLargeurBande, fin - x), r.height());
}
