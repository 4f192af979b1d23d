#pragma once

#include <QDialog>

class QLineEdit;

// A web page's own dialog, in French: the page's text exactly as the page gives it (never read
// as markup), "OK", and for a question or a prompt "Annuler"; a prompt has a line to type in,
// preset with what the page proposes.
class DialoguePage : public QDialog {
    Q_OBJECT
  public:
    enum class Genre { Alerte, Confirmation, Invite };

    DialoguePage(Genre genre, const QString& texte, const QString& proposee, QWidget* parent);

    // What the user typed in a prompt.
    QString saisie() const;

  private:
    QLineEdit* saisie_ = nullptr;
};
