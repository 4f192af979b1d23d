#include "shell/shellmodule.h"

#include "platform/winvalues.h"
#include "shell/fenetreprincipale.h"
#include "shell/selecteurinterface.h"
#include "shell/ti01.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

ShellModule::ShellModule(ShellEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), ti01_(new Ti01(this)) {}

ShellModule::~ShellModule() {
    for (const auto& window : std::as_const(windows_))
        delete window.data();
}

QString ShellModule::programFile(const QString& name) const {
    return QDir(environment_.programFolder).filePath(name);
}

int ShellModule::screenWidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? WinValues::pixelsToTwips(screen->geometry().width()) : 0;
}

int ShellModule::screenHeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? WinValues::pixelsToTwips(screen->geometry().height()) : 0;
}

void ShellModule::setSelecteur(std::unique_ptr<SelecteurInterface> selecteur) {
    selecteur_ = std::move(selecteur);
}

void ShellModule::retirePrincipale(FenetrePrincipale* principale) {
    if (principale_ == principale)
        principale_ = nullptr;
}

void ShellModule::registerWindow(const QString& name, WindowFactory factory) {
    factories_.insert(name, std::move(factory));
}

QWidget* ShellModule::loadWindow(const QString& name) {
    if (QWidget* open = findWindow(name))
        return open;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        return nullptr;
    std::unique_ptr<QWidget> window = (*factory)(*this);
    if (!window)
        return nullptr;
    window->setObjectName(name);
    QWidget* raw = window.release(); // owned by windows_ until unloadWindow or our destruction
    windows_.insert(name, raw);
    return raw;
}

QWidget* ShellModule::showWindow(const QString& name) {
    QWidget* window = loadWindow(name);
    if (window)
        window->show();
    return window;
}

QWidget* ShellModule::findWindow(const QString& name) const {
    const auto it = windows_.constFind(name);
    return it == windows_.constEnd() ? nullptr : it->data();
}

void ShellModule::unloadWindow(const QString& name) {
    const auto it = windows_.find(name);
    if (it == windows_.end())
        return;
    QPointer<QWidget> window = *it;
    windows_.erase(it);
    if (window) {
        window->hide();
        // Deleted once the current event is done: the window may be the one whose handler
        // asked for its own unload.
        window->deleteLater();
    }
    emit windowUnloaded(name);
}

// Placeholder moves until the animated slides land: each goes straight to its final place.
void ShellModule::slideIn(const QString& name, int /*pace*/) {
    QWidget* window = findWindow(name);
    if (!window)
        return;
    window->move(WinValues::twipsToPixels(screenWidthTwips()) - window->width(), window->y());
}

void ShellModule::slideOut(const QString& name, int /*pace*/) {
    if (!findWindow(name))
        return;
    unloadWindow(name);
}

void ShellModule::SortieFc01() {
    slideOut(QStringLiteral("fc01"), kCardPace);
    etatFiche.ChargeFiche = false;
}

void ShellModule::OuvreMenu() {}
void ShellModule::FermeMenu() {}
void ShellModule::OuvreVignette(int, int) {}
void ShellModule::FermeVignette(int, int) {}

void ShellModule::LitParametres() {}
void ShellModule::ChargeSkin() {}
void ShellModule::InstalleSkins() {}
QString ShellModule::RepMesDocuments() const {
    return {};
}
void ShellModule::MoteurParDefaut() {}
