/*
 * Builds the "Dossiers" menu the first time it is asked for and hands out its items by position.
 * Each caption, separators included, takes one slot in mnu_, and each item's triggered signal
 * becomes mnuClick carrying that slot's index. mnu builds the menu itself first, so any index from
 * 0 to 9 finds its action even if Menu was never called.
 */
#include "shell/ti01.h"
#include "widgets/nomsfenetres.h"

#include <QAction>
#include <QMenu>

Ti01::Ti01(QObject* parent) : QObject(parent) {
    setObjectName(NomsFenetres::ti01);
}

Ti01::~Ti01() = default;

// A second call returns the menu already built and adds no items.
QMenu* Ti01::Menu() {
    if (menu_)
        return menu_.get();
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("Menu"));
    menu_->setTitle(QStringLiteral("Dossiers"));
    // The pop-up is a window of its own: its title names it on the desktop.
    menu_->setWindowTitle(QStringLiteral("Dossiers"));
    // A null caption is a separator.
    constexpr std::array<const char*, kNbItems> legendes = {
        "Temps passé...", "Fiche client...", "Dossier client...", "Utilitaires...", nullptr,
        "Préférences...", nullptr,           "A propos...",       nullptr,          "Quitter"};
    for (int i = 0; i < kNbItems; ++i) {
        const char* legende = legendes[static_cast<std::size_t>(i)];
        QAction* item =
            legende ? menu_->addAction(QString::fromUtf8(legende)) : menu_->addSeparator();
        item->setObjectName(QStringLiteral("mnu(%1)").arg(i));
        // i is captured by value, so each item reports its own slot; with this as the receiver,
        // the connection ends when the Ti01 is destroyed.
        connect(item, &QAction::triggered, this, [this, i] { emit mnuClick(i); });
        mnu_[static_cast<std::size_t>(i)] = item;
    }
    return menu_.get();
}

QAction* Ti01::mnu(int index) {
    if (index < 0 || index >= kNbItems)
        return nullptr;
    // Called only so the slots are filled; its result is not needed here.
    Menu();
    return mnu_[static_cast<std::size_t>(index)];
}
