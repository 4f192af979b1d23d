#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <optional>
#include <vector>

// Dialogs answered from a script: each file dialog, open or save, takes the next answer
// (nullopt, or none left: cancel), each question the one answer set, the colour dialog its
// colour; every request, message and question is recorded.
class DialoguesScript : public Dialogs {
  public:
    std::optional<QString> openFile(const FileRequest& request) override {
        ouvertures.push_back(request);
        return suivante();
    }
    std::optional<QString> saveFile(const FileRequest& request) override {
        enregistrements << request;
        return suivante();
    }
    std::optional<QColor> chooseColour(const QColor&) override { return couleurChoisie; }
    void message(const QString& text, const QString& title, Icon icon) override {
        messages << text;
        titres << title;
        icones.push_back(icon);
    }
    bool ask(const QString& text, const QString& title) override {
        questions << text;
        titres << title;
        return reponse;
    }

    QQueue<std::optional<QString>> reponses; // answers of the next file dialogs
    bool reponse = false;                    // the answer to every question
    std::optional<QColor> couleurChoisie;
    std::vector<FileRequest> ouvertures;
    QList<FileRequest> enregistrements;
    QStringList messages;
    QStringList questions;
    QStringList titres; // of the messages and questions, in their order
    std::vector<Icon> icones;

  private:
    std::optional<QString> suivante() {
        return reponses.isEmpty() ? std::nullopt : reponses.dequeue();
    }
};
