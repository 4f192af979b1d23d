// The least a window with text costs: the minimal program's window with one caption and one
// text box, in the desktop's default face. Its first text reads the desktop's whole font
// configuration and asks the accessibility bus, both before its window is mapped; the minimal
// program, which draws no text, pays neither.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(268, 85);
    QLabel caption(QStringLiteral("Nom"), &window);
    caption.setGeometry(8, 8, 60, 20);
    QLineEdit box(&window);
    box.setGeometry(72, 8, 180, 20);
    window.show();
    return app.exec();
}
