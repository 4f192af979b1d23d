#include "platform/qtprogramstarter.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool QtProgramStarter::startDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder) {
    if (program.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool QtProgramStarter::runAndWait(const QString& program, const QStringList& arguments,
                                  int timeoutMs) {
    if (program.trimmed().isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(500);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit;
}

bool QtProgramStarter::openFolder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
