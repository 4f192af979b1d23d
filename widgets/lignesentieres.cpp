#include "widgets/lignesentieres.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The height a row of `texte` drawn in `police` needs.
int hauteur(const QFont& police, const QString& texte) {
    const QFontMetrics mesures(police);
    // The ink's rectangle around the base line: its top above it is negative.
    const QRect encre = mesures.tightBoundingRect(QStringLiteral("ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÅgjpqy") + texte);
    const int dessus = -encre.top() - mesures.ascent();
    const int dessous = encre.bottom() + 1 - mesures.descent();
    // The line stands in the middle of its row: what it lacks on one side, it needs on both.
    const int manque = std::max({dessus, dessous, 0});
    return mesures.height() + 2 * manque;
}

} // namespace

QSize LignesEntieres::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize taille = QStyledItemDelegate::sizeHint(option, index);
    const int voulue = hauteur(option.font, index.data(Qt::DisplayRole).toString());
    taille.setHeight(std::max(taille.height(), voulue));
    return taille;
}
