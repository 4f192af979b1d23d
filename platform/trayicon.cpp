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
    icon_->setIcon(picture_);
    icon_->setToolTip(tooltip_);
    icon_->show();
}

void TrayIcon::setPicture(const QIcon& picture) {
    picture_ = picture;
    if (icon_)
        icon_->setIcon(picture_);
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
