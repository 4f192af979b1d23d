#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <vector>

// Dialogs that record the messages shown and the open requests, and give the answers set
// beforehand: by default every file and colour dialog is cancelled.
class DialoguesNotes : public Dialogs {
  public:
    std::optional<QString> openFile(const FileRequest& request) override {
        ouvertures.push_back(request);
        return fichierOuvert;
    }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColour(const QColor&) override { return couleurChoisie; }
    void message(const QString& text, const QString&, Icon) override { messages << text; }
    bool ask(const QString&, const QString&) override { return false; }
    QStringList messages;
    std::vector<FileRequest> ouvertures;
    std::optional<QString> fichierOuvert;
    std::optional<QColor> couleurChoisie;
};
