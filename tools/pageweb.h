#pragma once

#include <QWebEnginePage>

// The page of the browser's one window. A link or a script that asks for another window
// (target="_blank", window.open) has its address opened here. The page's own dialogs (alert,
// confirm, prompt) are the program's, in French, over the browser's window.
class PageWeb : public QWebEnginePage {
    Q_OBJECT
  public:
    // `vue`: the page's view, which owns it and stands under its dialogs.
    explicit PageWeb(QWidget* vue);

  protected:
    void javaScriptAlert(const QUrl& origine, const QString& texte) override;
    bool javaScriptConfirm(const QUrl& origine, const QString& texte) override;
    bool javaScriptPrompt(const QUrl& origine, const QString& texte, const QString& proposee,
                          QString* reponse) override;

  private:
    QWidget* vue_;
};
