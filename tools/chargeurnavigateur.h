#pragma once

#include <QPluginLoader>
#include <QString>
#include <QWidget>
#include <memory>

class FabriqueNavigateur;
class ShellModule;

// The factory of the window "av97": loads the web browser's library the first time a web entry
// needs it, so that the program does not carry the web engine until then. A library that cannot
// be loaded gives no window, and is tried again at the next request.
class ChargeurNavigateur {
  public:
    // The library's path; empty: "varnotek_web.so" in the program's folder.
    explicit ChargeurNavigateur(QString chemin = QString());

    std::unique_ptr<QWidget> cree(ShellModule& shell);

  private:
    QString chemin_;
    std::unique_ptr<QPluginLoader> chargeur_;
    FabriqueNavigateur* fabrique_ = nullptr;
};
