#include "platform/clock.h"
#include "platform/linuxregistry.h"
#include "platform/qtdialogs.h"
#include "platform/qtprogramstarter.h"
#include "platform/wavsound.h"
#include "shell/shellmodule.h"
#include "timelog/av02.h"

#include <QApplication>
#include <QDir>

namespace {
// Varnotek places its own windows at the screen edge, which a Wayland client cannot do:
// run through XWayland unless the user chose a platform.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
} // namespace

int main(int argc, char** argv) {
    preferX11OnWayland();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    const QString programFolder = QCoreApplication::applicationDirPath();
    LinuxRegistry registry;
    QtDialogs dialogs;
    SystemClock clock;
    QtProgramStarter starter;
    WavSound slideSound(QDir(programFolder).filePath(QStringLiteral("slide.wav")));
    ShellModule shell({programFolder, &registry, &dialogs, &clock, &starter, &slideSound});

    // The main window and the others are registered here as they come.
    shell.registerWindow("av02", [](ShellModule& s) { return std::make_unique<Av02>(s); });
    return 0;
}
