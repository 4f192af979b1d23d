#pragma once

#include "platform/dialogs.h"

class QMessageBox;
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
    bool question(const QString& text, const QString& title, int defaultButton);
    // Shows the box, wide enough for its title, and returns the button pressed.
    static int showBox(QMessageBox& box);

    QWidget* parent_;
};
