#include "widgets/selectiontexte.h"

#include "platform/textewin.h"
#include "widgets/boitevaleur.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Runs the focus procedure when its box takes the focus from another control or window; owned
// by the box. The box's own context menu gives the focus back as it closes, before its entry
// acts: selecting the whole field then would make "Paste" replace it and "Copy" take all of it.
class FiltreFocus : public QObject {
  public:
    FiltreFocus(QWidget* boite, QString& champActif) : QObject(boite), champActif_(champActif) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ContextMenu) {
            menuOuvert_ = true;
        } else if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            // A desktop that activates the menu as a window of its own gives the focus back as
            // an activation of the box's window.
            const bool retourDuMenu = raison == Qt::PopupFocusReason ||
                                      (menuOuvert_ && raison == Qt::ActiveWindowFocusReason);
            menuOuvert_ = false;
            if (!retourDuMenu)
                SelectionTexte::applique(qobject_cast<QWidget*>(watched), champActif_);
        }
        return false;
    }

  private:
    QString& champActif_;
    bool menuOuvert_ = false;
};

} // namespace

void SelectionTexte::applique(QString& champActif) {
    applique(QApplication::focusWidget(), champActif);
}

void SelectionTexte::applique(QWidget* controle, QString& champActif) {
    if (!controle)
        return;
    if (auto* boite = qobject_cast<BoiteValeur*>(controle)) {
        // The whole value is trimmed, the part the box sets aside included.
        boite->rogne();
        boite->selectAll();
    } else if (auto* ligne = qobject_cast<QLineEdit*>(controle)) {
        const QString texte = TexteWin::trim(ligne->text());
        if (texte != ligne->text())
            ligne->setText(texte);
        ligne->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(controle)) {
        const QString texte = TexteWin::trim(plain->toPlainText());
        if (texte != plain->toPlainText())
            plain->setPlainText(texte);
        plain->selectAll();
    } else if (auto* riche = qobject_cast<QTextEdit*>(controle)) {
        const QString texte = TexteWin::trim(riche->toPlainText());
        if (texte != riche->toPlainText())
            riche->setPlainText(texte);
        riche->selectAll();
    }
    champActif = controle->objectName();
}

void SelectionTexte::surPriseDeFocus(QWidget* boite, QString& champActif) {
    boite->installEventFilter(new FiltreFocus(boite, champActif));
}
