#include "tools/ti02.h"
#include "widgets/nomsfenetres.h"

#include <QAction>
#include <QMenu>

Ti02::Ti02(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>()) {
    setObjectName(NomsFenetres::ti02);
    menu_->setObjectName(QStringLiteral("Menu"));
    menu_->setTitle(QStringLiteral("Outils"));
    // The pop-up is a window of its own: its title names it on the desktop.
    menu_->setWindowTitle(QStringLiteral("Outils"));
    mnu0_ = menu_->addAction(QStringLiteral("Construction menus outils..."));
    mnu0_->setObjectName(QStringLiteral("mnu(0)"));
    connect(mnu0_, &QAction::triggered, this, &Ti02::constructionDemandee);
}

Ti02::~Ti02() = default;
