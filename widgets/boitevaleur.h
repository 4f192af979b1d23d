#pragma once

#include <QLineEdit>
#include <QString>

class QContextMenuEvent;
class QKeyEvent;

// A one-line text box for a value of any length. The line edit measures and lays out its whole
// text at every paint (the cursor's blink included) and at every key: with a text of hundreds
// of thousands of characters each of those takes seconds, and the window freezes. So a value
// longer than kEntiere characters is shown as its first and last kBout characters around a "…"
// standing for the rest, which the box keeps aside: the value stays whole while the user reads,
// moves, types at either end, or replaces it, and an edit that takes in the "…" takes the rest
// with it. Values up to kEntiere characters are shown and edited as in a plain line edit.
class BoiteValeur : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr qsizetype kEntiere = 65535;
    static constexpr qsizetype kBout = 4000;
    static const QChar kMarque;

    explicit BoiteValeur(QWidget* parent = nullptr);

    // The whole value, the part set aside included.
    QString valeur() const;
    void setValeur(const QString& valeur);
    // Whether the box shows the whole value.
    bool entiere() const { return marque_ < 0; }
    // Trims the value's blanks (spaces) at both ends, as the focus procedure does.
    void rogne();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    void suitEdition(const QString& texte);
    // The selected part of the value, the part set aside included when the selection holds the
    // "…".
    QString valeurSelectionnee() const;
    void copieSelection(bool couper);

    QString montre_;        // the text the box showed before its last change
    QString milieu_;        // the part set aside
    qsizetype marque_ = -1; // where the "…" stands in the text, -1 when the value is whole
    bool pose_ = false;     // the box's text is being set from a value
    // The state before an edit took the part set aside, so that undoing the edit brings it back.
    QString montreAvant_;
    QString milieuAvant_;
    qsizetype marqueAvant_ = -1;
};
