#include "widgets/boitevaleur.h"

#include "platform/textewin.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <limits>
#include <utility>

const QChar BoiteValeur::kMarque(0x2026);

BoiteValeur::BoiteValeur(QWidget* parent) : QLineEdit(parent) {
    // The line edit's own limit would cut a long value; the box bounds what it shows itself.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &BoiteValeur::suitEdition);
}

QString BoiteValeur::valeur() const {
    const QString texte = text();
    if (marque_ < 0)
        return texte;
    return texte.left(marque_) + milieu_ + texte.mid(marque_ + 1);
}

void BoiteValeur::setValeur(const QString& valeur) {
    pose_ = true;
    montreAvant_.clear();
    milieuAvant_.clear();
    marqueAvant_ = -1;
    if (valeur.size() <= kEntiere) {
        milieu_.clear();
        marque_ = -1;
        setText(valeur);
    } else {
        milieu_ = valeur.mid(kBout, valeur.size() - 2 * kBout);
        marque_ = kBout;
        setText(valeur.left(kBout) + kMarque + valeur.right(kBout));
    }
    montre_ = text();
    pose_ = false;
}

void BoiteValeur::rogne() {
    const QString v = valeur();
    const QString rognee = TexteWin::trim(v);
    if (rognee.size() != v.size())
        setValeur(rognee);
}

void BoiteValeur::suitEdition(const QString& texte) {
    if (pose_)
        return;
    const QString ancien = std::exchange(montre_, texte);
    if (marque_ < 0) {
        // Undoing the edit that took the part set aside brings it back with its text.
        if (marqueAvant_ >= 0 && texte == montreAvant_) {
            marque_ = std::exchange(marqueAvant_, -1);
            milieu_ = std::exchange(milieuAvant_, QString());
            montreAvant_.clear();
        }
    } else {
        // The edit replaced one stretch of the text. It ends at the cursor for the box's own
        // edits (typing, a paste, a deletion), which tells it apart where characters repeat;
        // otherwise (an undo) where the two texts stop having the same end.
        const qsizetype a = ancien.size();
        const qsizetype n = texte.size();
        qsizetype fin = n - cursorPosition();
        if (fin < 0 || fin > a || QStringView(texte).right(fin) != QStringView(ancien).right(fin)) {
            fin = 0;
            while (fin < a && fin < n && ancien[a - 1 - fin] == texte[n - 1 - fin])
                ++fin;
        }
        qsizetype debut = 0;
        const qsizetype borne = std::min(a, n) - fin;
        while (debut < borne && ancien[debut] == texte[debut])
            ++debut;
        if (a - fin <= marque_) {
            marque_ += n - a;
        } else if (debut <= marque_) {
            // The edit took in the "…": the part set aside goes with it.
            montreAvant_ = ancien;
            milieuAvant_ = std::exchange(milieu_, QString());
            marqueAvant_ = std::exchange(marque_, -1);
        }
    }
    if (texte.size() <= kEntiere)
        return;
    // A paste or typing made the text too long to be shown whole: the value is shown again
    // by its ends, the cursor staying where it stands in it (on the "…" when in the rest).
    const QString v = valeur();
    qsizetype curseur = cursorPosition();
    if (marque_ >= 0 && curseur > marque_)
        curseur += milieu_.size() - 1;
    setValeur(v);
    if (curseur > kBout && curseur < v.size() - kBout)
        curseur = kBout;
    else if (curseur >= v.size() - kBout)
        curseur -= v.size() - 2 * kBout - 1;
    setCursorPosition(static_cast<int>(curseur));
}

QString BoiteValeur::valeurSelectionnee() const {
    const qsizetype debut = selectionStart();
    const qsizetype fin = selectionEnd();
    const QString texte = text();
    if (marque_ < debut || marque_ >= fin)
        return texte.mid(debut, fin - debut);
    return texte.mid(debut, marque_ - debut) + milieu_ + texte.mid(marque_ + 1, fin - marque_ - 1);
}

void BoiteValeur::copieSelection(bool couper) {
    if (!hasSelectedText())
        return;
    QGuiApplication::clipboard()->setText(valeurSelectionnee());
    if (couper && !isReadOnly())
        del();
}

void BoiteValeur::keyPressEvent(QKeyEvent* e) {
    // A copy or a cut of a selection that holds the "…" takes the part it stands for.
    if (!entiere() && hasSelectedText()) {
        const bool couper = e->matches(QKeySequence::Cut);
        if (couper || e->matches(QKeySequence::Copy)) {
            copieSelection(couper);
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void BoiteValeur::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!entiere()) {
        for (QAction* action : menu->actions()) {
            const bool couper = action->objectName() == QLatin1String("edit-cut");
            if (!couper && action->objectName() != QLatin1String("edit-copy"))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, couper] { copieSelection(couper); });
        }
    }
    menu->popup(e->globalPos());
}
