#include "widgets/outline.h"

#include "widgets/lignesentieres.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>

Outline::Outline(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of text: the view then measures one row instead of every node.
    setUniformRowHeights(true);
    // The pictures make the rows taller than the line; a face with tall accents may need more.
    setItemDelegate(new LignesEntieres(this));
    setRootIsDecorated(false);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit nodeClicked(item); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit nodeDoubleClicked(item); });
}

void Outline::setPictureClosed(const QIcon& icon) {
    closed_ = icon;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (*it != openNode_)
            (*it)->setIcon(0, closed_);
}

void Outline::setPictureOpen(const QIcon& icon) {
    open_ = icon;
    if (openNode_)
        openNode_->setIcon(0, open_);
}

QTreeWidgetItem* Outline::newNode(const QString& text, QTreeWidgetItem* parent) const {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    node->setText(0, text);
    node->setIcon(0, closed_);
    return node;
}

void Outline::setOpenNode(QTreeWidgetItem* node) {
    // Only the node that was open can hold the open picture.
    if (openNode_ && openNode_ != node)
        openNode_->setIcon(0, closed_);
    openNode_ = node;
    if (openNode_)
        openNode_->setIcon(0, open_);
}

void Outline::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        emit nodeClicked(currentItem());
}
