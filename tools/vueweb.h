#pragma once

#include <QWebEngineView>

// The browser's page. The browser has one window: its page opens in itself what a page asks to
// open elsewhere, and its right-click menu offers only the entries that do something here.
class VueWeb : public QWebEngineView {
    Q_OBJECT
  public:
    explicit VueWeb(QWidget* parent = nullptr);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
