#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;

// The hidden holder of the tools bar's right-button menu "Outils", whose one item opens the
// tools-menu builder. It is never shown.
class Ti02 : public QObject {
    Q_OBJECT
  public:
    explicit Ti02(QObject* parent = nullptr);
    ~Ti02() override;

    QMenu* Menu() const { return menu_.get(); }
    QAction* mnu(int index) const { return index == 0 ? mnu0_ : nullptr; }

  signals:
    // The item "Construction menus outils..." was chosen.
    void constructionDemandee();

  private:
    std::unique_ptr<QMenu> menu_;
    QAction* mnu0_ = nullptr;
};
