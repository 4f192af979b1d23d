#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>

class QSystemTrayIcon;

// The notification-area icon. Where the desktop has no tray the icon behaves as if it were
// there but invisible: every call succeeds and nothing is shown.
class TrayIcon : public QObject {
    Q_OBJECT
  public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    void add();
    void setPicture(const QIcon& picture);
    void setTooltip(const QString& tooltip);
    void remove();

    bool isAdded() const { return added_; }
    QIcon picture() const { return picture_; }
    QString tooltip() const { return tooltip_; }

  signals:
    // A left click: open or fold the main window.
    void toggleRequested();
    // A right click: pop up the menu.
    void menuRequested();

  private:
    void showIfReady();

    std::unique_ptr<QSystemTrayIcon> icon_;
    bool added_ = false;
    QIcon picture_;
    QString tooltip_;
};
