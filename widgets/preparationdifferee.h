#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;
class QWindow;

// Work that a first use would otherwise pay (a panel built, the faces read, a module loaded),
// done once a window has painted for the first time, while the program waits for the user: one
// step each time the program's event loop is about to wait for events, so that input that comes
// meanwhile is answered between two steps. Never before the first paint, never inside a slide or
// a roll (they let events run without waiting for them), never twice. A step must leave what the
// user sees as it was, and must also cost nothing when the first use it prepares came first.
class PreparationDifferee : public QObject {
    Q_OBJECT
  public:
    using Etape = std::function<void()>;

    // Watches `fenetre` (a top-level window, shown now or later); deleted with it.
    PreparationDifferee(QWidget* fenetre, std::vector<Etape> etapes);

    // Steps not run yet.
    std::size_t restantes() const { return etapes_.size() - suivante_; }

  signals:
    // The last step has run.
    void terminee();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void suitFenetre();
    void commence();
    void etapeSuivante();

    QPointer<QWindow> fenetreNative_;
    std::vector<Etape> etapes_;
    std::size_t suivante_ = 0;
    bool commencee_ = false;
    bool finie_ = false;
};
