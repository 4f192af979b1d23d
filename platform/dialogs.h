#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The common open, save and colour dialogs and the message boxes, behind one interface so that
// tests answer them. A cancel is nullopt.
class Dialogs {
  public:
    struct FileRequest {
        QString title;
        // Pairs of a description and a pattern joined by "|": "Fiche client (*.vcf) |*.vcf".
        QString filter;
        QString defaultExtension; // without the dot
        QString fileName;         // preset: a pattern, a default name or empty
        QString initialFolder;
    };

    // None: the text and an OK button only.
    enum class Icon { Information, Warning, Critical, Question, None };

    virtual ~Dialogs() = default;
    // Open: the chosen file must exist. Save: asks before replacing an existing file.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColour(const QColor& current) = 0;
    virtual void message(const QString& text, const QString& title, Icon icon) = 0;
    // A yes/no question; true for yes.
    virtual bool ask(const QString& text, const QString& title) = 0;
    // The same question where No is the button that Enter presses.
    virtual bool askDefaultNo(const QString& text, const QString& title) {
        return ask(text, title);
    }

    // "Desc |*.ext|Other|*.o" becomes Qt's "Desc (*.ext);;Other (*.o)".
    static QString qtFilter(const QString& filter);
};
