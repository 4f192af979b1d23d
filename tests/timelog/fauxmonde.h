/*
 * Doubles for the timelog tests: a clock set and moved only by hand, dialogs that keep each
 * message's text and answer every file, colour and question request with nothing or no, and a
 * sound that counts its plays.
 */
#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <QStringList>

// A clock the test moves by hand.
class HorlogeManuelle : public Clock {
  public:
    explicit HorlogeManuelle(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void avance(qint64 secondes) { t_ = t_.addSecs(secondes); }
    void regle(const QDateTime& t) { t_ = t; }

  private:
    QDateTime t_;
};

// Dialogs that record the messages shown and cancel every file dialog.
class DialoguesNotes : public Dialogs {
  public:
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }
    // Only the text is kept; the title and icon are dropped.
    void message(const QString& text, const QString&, Icon) override { messages << text; }
    bool ask(const QString&, const QString&) override { return false; }
    QStringList messages;
};

// play() only increments lectures.
class SonMuet : public Sound {
  public:
    void play() override { ++lectures; }
    int lectures = 0;
};
