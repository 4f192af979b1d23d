#include "platform/traductionsqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <algorithm>
#include <cstring>

namespace {

// The words of the web page's right-click menu (the entries the browser offers) and of its
// question before a page that holds the user back is left, under the two contexts the web
// engine asks them in.
class MenuWebFrancais : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* texte, const char* /*precision*/,
                      int /*n*/) const override {
        if (!contexte || !texte ||
            (std::strcmp(contexte, "RenderViewContextMenuQt") != 0 &&
             std::strcmp(contexte, "QWebEnginePage") != 0))
            return {};
        struct Mot {
            const char* anglais;
            const char* francais;
        };
        static constexpr Mot kMots[] = {
            {"Back", "Précédent"},
            {"Forward", "Suivant"},
            {"Stop", "Arrêter"},
            {"Reload", "Actualiser"},
            {"Reload and bypass cache", "Actualiser sans le cache"},
            {"Cut", "Couper"},
            {"Copy", "Copier"},
            {"Paste", "Coller"},
            {"Paste and match style", "Coller en adaptant le style"},
            {"Undo", "Annuler"},
            {"Redo", "Rétablir"},
            {"Select all", "Tout sélectionner"},
            {"Unselect", "Désélectionner"},
            {"Open link in this window", "Ouvrir le lien dans cette fenêtre"},
            {"Copy link address", "Copier l'adresse du lien"},
            {"Copy image", "Copier l'image"},
            {"Copy image address", "Copier l'adresse de l'image"},
            {"Copy media address", "Copier l'adresse du média"},
            {"Show controls", "Afficher les commandes"},
            {"Loop", "En boucle"},
            {"Exit full screen", "Quitter le plein écran"},
            // What a page that asks before it is left makes the browser ask.
            {"Are you sure you want to leave this page? Changes that you made may not be saved.",
             "Voulez-vous vraiment quitter cette page ? Les modifications que vous avez "
             "apportées ne seront peut-être pas enregistrées."},
        };
        const auto* mot = std::find_if(std::begin(kMots), std::end(kMots), [&](const Mot& m) {
            return std::strcmp(m.anglais, texte) == 0;
        });
        return mot == std::end(kMots) ? QString() : QString::fromUtf8(mot->francais);
    }
};

} // namespace

TraductionsQt::TraductionsQt() {
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The base, then the web engine's, which only the web browser's library asks for.
    const std::array<const char*, 2> noms = {"qtbase_fr", "qtwebengine_fr"};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (catalogues_[i].load(QString::fromLatin1(noms[i]), dossier))
            installes_[i] = QCoreApplication::installTranslator(&catalogues_[i]);
    }
    base_ = installes_[0];
    if (!installes_[1]) {
        menuWeb_ = std::make_unique<MenuWebFrancais>();
        QCoreApplication::installTranslator(menuWeb_.get());
    }
}

TraductionsQt::~TraductionsQt() {
    if (menuWeb_)
        QCoreApplication::removeTranslator(menuWeb_.get());
    for (std::size_t i = 0; i < catalogues_.size(); ++i) {
        if (installes_[i])
            QCoreApplication::removeTranslator(&catalogues_[i]);
    }
}
