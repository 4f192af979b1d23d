#pragma once

#include "platform/dialogs.h"

#include <QStringList>

// Dialogs that record the messages shown and cancel every file dialog.
class DialoguesNotes : public Dialogs {
  public:
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }
    void message(const QString& text, const QString&, Icon) override { messages << text; }
    bool ask(const QString&, const QString&) override { return false; }
    QStringList messages;
};
