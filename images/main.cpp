// The companion program that installs the default skin and the tool icons next to itself.
// Varnotek starts it on its first run; it shows no window and ends as soon as the files are
// written, with exit code 0 when every file was written.
#include "images/skinwriter.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // No window is ever shown: paint off screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    SkinWriter writer(QCoreApplication::applicationDirPath());
    if (!writer.write()) {
        QTextStream(stderr) << "images: " << writer.error() << '\n';
        return 1;
    }
    return 0;
}
