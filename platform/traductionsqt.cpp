#include "platform/traductionsqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TraductionsQt::TraductionsQt() {
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The base, then the web engine's, which only the web browser's library asks for.
    const std::array<const char*, 2> noms = {"qtbase_fr", "qtwebengine_fr"};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (catalogues_[i].load(QString::fromLatin1(noms[i]), dossier))
            installes_[i] = QCoreApplication::installTranslator(&catalogues_[i]);
    }
    base_ = installes_[0];
}

TraductionsQt::~TraductionsQt() {
    for (std::size_t i = 0; i < catalogues_.size(); ++i) {
        if (installes_[i])
            QCoreApplication::removeTranslator(&catalogues_[i]);
    }
}
