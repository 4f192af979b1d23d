#pragma once

#include <QIcon>
#include <QPointer>
#include <QTreeWidget>

// The folder tree control: a tree of one column without a header. It reports a click on a
// node, and a move of the current node with the keyboard as a click too, so that the window
// always shows what the highlighted node stands for. Every node shows the closed-folder
// picture but the open node, which shows the open-folder picture.
class Outline : public QTreeWidget {
    Q_OBJECT
  public:
    explicit Outline(QWidget* parent = nullptr);

    // The two folder pictures of the whole tree.
    void setPictureClosed(const QIcon& icon);
    void setPictureOpen(const QIcon& icon);

    // A node made with this gets the closed picture.
    QTreeWidgetItem* newNode(const QString& text, QTreeWidgetItem* parent = nullptr) const;

    // Gives `node` the open picture and every other node the closed one.
    void setOpenNode(QTreeWidgetItem* node);
    QTreeWidgetItem* openNode() const { return openNode_; }

  signals:
    void nodeClicked(QTreeWidgetItem* node);
    void nodeDoubleClicked(QTreeWidgetItem* node);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QIcon closed_;
    QIcon open_;
    QTreeWidgetItem* openNode_ = nullptr;
};
