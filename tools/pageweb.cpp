#include "tools/pageweb.h"

#include "tools/dialoguepage.h"

#include <QWebEngineNewWindowRequest>

PageWeb::PageWeb(QWidget* vue) : QWebEnginePage(vue), vue_(vue) {
    // No window is made for the request, so the engine drops the one it had begun; the address
    // is loaded here once the engine is out of its call, as a click on a plain link would.
    // A window opened without an address (to be written by its script) has nothing to show.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& demande) {
                const QUrl adresse = demande.requestedUrl();
                if (adresse.isEmpty() || adresse == QUrl(QStringLiteral("about:blank")))
                    return;
                QMetaObject::invokeMethod(
                    this, [this, adresse] { load(adresse); }, Qt::QueuedConnection);
            });
}

void PageWeb::javaScriptAlert(const QUrl& /*origine*/, const QString& texte) {
    DialoguePage dialogue(DialoguePage::Genre::Alerte, texte, QString(), vue_);
    dialogue.exec();
}

bool PageWeb::javaScriptConfirm(const QUrl& /*origine*/, const QString& texte) {
    DialoguePage dialogue(DialoguePage::Genre::Confirmation, texte, QString(), vue_);
    return dialogue.exec() == QDialog::Accepted;
}

bool PageWeb::javaScriptPrompt(const QUrl& /*origine*/, const QString& texte,
                               const QString& proposee, QString* reponse) {
    DialoguePage dialogue(DialoguePage::Genre::Invite, texte, proposee, vue_);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    if (reponse)
        *reponse = dialogue.saisie();
    return true;
}
