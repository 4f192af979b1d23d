#pragma once

#include "platform/dialogs.h"

class QWidget;

// The dialogs shown with Qt's own file, colour and message dialogs.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& current) override;
    void message(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title) override;
    bool askDefaultNo(const QString& text, const QString& title) override;

  private:
    QWidget* parent_;
};
