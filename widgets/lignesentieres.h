#pragma once

#include <QStyledItemDelegate>

// The rows of a list of names, each tall enough to show its text whole. A view makes a row as
// tall as its face's line and clips what it draws to the row, while the accent of a capital
// ("É") may reach above the face's ascent and a tail below its descent: the accent then showed
// as a stub. A row takes, on both sides of the line that stands in its middle, what the glyphs
// of its own text and of the language's accented capitals and tails reach beyond it, so that
// the rows of one list keep one height.
class LignesEntieres : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
