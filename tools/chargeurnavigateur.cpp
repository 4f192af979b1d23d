#include "tools/chargeurnavigateur.h"

#include "shell/shellmodule.h"
#include "tools/fabriquenavigateur.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The browser's host: the settings as the program holds them at each use.
class HoteNavigateur : public NavigateurHote {
  public:
    explicit HoteNavigateur(ShellModule& shell) : shell_(shell) {}
    QString moteurRecherche() const override { return shell_.parametres.MoteurRecherche; }
    QString couleurFond() const override { return shell_.parametres.CouleurFond; }

  private:
    ShellModule& shell_;
};
} // namespace

ChargeurNavigateur::ChargeurNavigateur(QString chemin) : chemin_(std::move(chemin)) {}

std::unique_ptr<QWidget> ChargeurNavigateur::cree(ShellModule& shell) {
    if (!fabrique_) {
        const QString chemin = chemin_.isEmpty() ? QDir(QCoreApplication::applicationDirPath())
                                                       .filePath(QStringLiteral("varnotek_web.so"))
                                                 : chemin_;
        chargeur_ = std::make_unique<QPluginLoader>(chemin);
        fabrique_ = qobject_cast<FabriqueNavigateur*>(chargeur_->instance());
        if (!fabrique_) {
            qWarning("Varnotek: the web browser cannot be loaded: %s",
                     qUtf8Printable(chargeur_->errorString()));
            return nullptr;
        }
    }
    return fabrique_->cree(std::make_unique<HoteNavigateur>(shell));
}
