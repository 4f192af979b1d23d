// The slide sound's player, built as a module of its own and loaded by WavSound on the first
// slide: linking Qt Multimedia into the program would cost every start memory and time for a
// sound that plays only when a window slides.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT void* varnotek_son_creer(const char* utf8Path) {
    auto* effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(utf8Path)));
    return effect;
}

Q_DECL_EXPORT void varnotek_son_jouer(void* player) {
    static_cast<QSoundEffect*>(player)->play();
}

Q_DECL_EXPORT void varnotek_son_liberer(void* player) {
    delete static_cast<QSoundEffect*>(player);
}
}
