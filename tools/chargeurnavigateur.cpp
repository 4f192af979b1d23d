#include "tools/chargeurnavigateur.h"

#include "platform/bacasableweb.h"
#include "platform/dialogs.h"
#include "platform/programstarter.h"
#include "shell/shellmodule.h"
#include "tools/fabriquenavigateur.h"
#include "widgets/nomsfenetres.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {
const QString kTitre = QStringLiteral("Navigateur Web");

// The browser's host: the settings as the program holds them at each use.
class HoteNavigateur : public NavigateurHote {
  public:
    explicit HoteNavigateur(ShellModule& shell) : shell_(shell) {}
    QString moteurRecherche() const override { return shell_.parametres.MoteurRecherche; }
    QString couleurFond() const override { return shell_.parametres.CouleurFond; }
    void fermee() override { shell_.unloadWindow(NomsFenetres::av97); }

  private:
    ShellModule& shell_;
};

// The address of the web entry being started, the one the browser would have shown.
QString adresseCourante(const ShellModule& shell) {
    const int index = shell.OutilCourant;
    if (index < 1 || index > shell.NbOutils)
        return QString();
    return shell.tableOutils[static_cast<std::size_t>(index - 1)].CommandeOutil;
}

// The desktop's own browser shows the page instead; the address goes as a URL, as the
// internal browser reads it, so that it can never be taken for an option.
bool confieAuBureau(ShellModule& shell, const QString& adresse) {
    const QUrl url = QUrl::fromUserInput(adresse.trimmed());
    if (!url.isValid())
        return false;
    return shell.starter().openAddress(url);
}
} // namespace

ChargeurNavigateur::ChargeurNavigateur(QString chemin) : chemin_(std::move(chemin)) {}

std::unique_ptr<QWidget> ChargeurNavigateur::cree(ShellModule& shell) {
    if (!fabrique_) {
        // Loaded as root with its sandbox on, the web engine would end the whole program, and
        // every window and a running stopwatch with it.
        if (BacASableWeb::moteurRefuse()) {
            const bool confiee = confieAuBureau(shell, adresseCourante(shell));
            shell.dialogs().message(
                QStringLiteral("Le navigateur interne ne peut pas s'ouvrir : Varnotek fonctionne "
                               "sous le compte root, où le moteur web refuse de démarrer avec "
                               "sa protection (le bac à sable).\n\n") +
                    (confiee ? QStringLiteral("La page est ouverte dans le navigateur du bureau.")
                             : QStringLiteral("Le navigateur du bureau n'a pas pu être lancé "
                                              "non plus.")),
                kTitre, Dialogs::Icon::Warning);
            return nullptr;
        }
        const QString chemin = chemin_.isEmpty() ? QDir(QCoreApplication::applicationDirPath())
                                                       .filePath(QStringLiteral("varnotek_web.so"))
                                                 : chemin_;
        chargeur_ = std::make_unique<QPluginLoader>(chemin);
        fabrique_ = qobject_cast<FabriqueNavigateur*>(chargeur_->instance());
        if (!fabrique_) {
            shell.dialogs().message(
                QStringLiteral("Le navigateur interne ne peut pas s'ouvrir : sa bibliothèque "
                               "varnotek_web.so est absente ou ne peut pas être chargée.\n\n%1")
                    .arg(chargeur_->errorString()),
                kTitre, Dialogs::Icon::Warning);
            return nullptr;
        }
    }
    return fabrique_->cree(std::make_unique<HoteNavigateur>(shell));
}
