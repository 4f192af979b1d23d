#include "platform/trayicon.h"

#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

TrayIcon::~TrayIcon() = default;

void TrayIcon::add() {
    added_ = true;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        connect(icon_.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        emit toggleRequested();
                    else if (reason == QSystemTrayIcon::Context)
                        emit menuRequested();
                });
    }
    showIfReady();
}

void TrayIcon::setPicture(const QIcon& picture) {
    picture_ = picture;
    showIfReady();
}

void TrayIcon::setTooltip(const QString& tooltip) {
    tooltip_ = tooltip;
    if (icon_)
        icon_->setToolTip(tooltip_);
}

void TrayIcon::remove() {
    added_ = false;
    if (icon_)
        icon_->hide();
}

// The picture comes right after the add: a tray icon with no picture yet is not shown, as Qt
// would only warn about it.
void TrayIcon::showIfReady() {
    if (!icon_ || !added_)
        return;
    icon_->setIcon(picture_);
    icon_->setToolTip(tooltip_);
    if (!picture_.isNull())
        icon_->show();
}
