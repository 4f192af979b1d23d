// The yardstick for varnotek's start-up: a Qt Widgets program that shows one small window and
// does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(268, 85);
    window.show();
    return app.exec();
}
