#include "platform/qtprogramstarter.h"

#include "platform/cheminoctets.h"
#include "platform/descripteur.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool porteOctets(const QString& program, const QStringList& arguments,
                 const QString& workingFolder) {
    return CheminOctets::porteOctets(program) || CheminOctets::porteOctets(workingFolder) ||
           std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& a) { return CheminOctets::porteOctets(a); });
}

// Starts the program with its arguments and working folder as the file system's bytes, which
// QProcess would turn into UTF-8 and so lose. The program is started from a child that ends at
// once, so that it belongs to no one here and leaves no zombie behind. Between fork and exec
// only calls that are safe there are made; everything is prepared before.
bool demarreEnOctets(const QString& program, const QStringList& arguments,
                     const QString& workingFolder) {
    QString executable = program;
    if (!program.contains(QLatin1Char('/')))
        executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return false;
    std::vector<QByteArray> octets;
    octets.push_back(CheminOctets::octets(executable));
    for (const QString& a : arguments)
        octets.push_back(CheminOctets::octets(a));
    std::vector<char*> argv;
    for (QByteArray& o : octets)
        argv.push_back(o.data());
    argv.push_back(nullptr);
    const QByteArray dossier = CheminOctets::octets(workingFolder);

    // The exec's failure comes back through the pipe; a success closes it empty.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return false;
    Descripteur lecture(tube[0]);
    Descripteur ecriture(tube[1]);
    const pid_t enfant = ::fork();
    if (enfant < 0)
        return false;
    if (enfant == 0) {
        ::setsid();
        const pid_t petit = ::fork();
        if (petit != 0)
            ::_exit(petit < 0 ? 1 : 0);
        // What this program ignores or blocks is not passed on.
        sigset_t aucun;
        ::sigemptyset(&aucun);
        ::sigprocmask(SIG_SETMASK, &aucun, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        int erreur = 0;
        if (!dossier.isEmpty() && ::chdir(dossier.constData()) != 0)
            erreur = errno;
        if (erreur == 0) {
            ::execv(argv[0], argv.data());
            erreur = errno;
        }
        [[maybe_unused]] const ssize_t ecrit = ::write(ecriture.get(), &erreur, sizeof erreur);
        ::_exit(127);
    }
    ecriture = Descripteur();
    int etat = 0;
    while (::waitpid(enfant, &etat, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        return false;
    int erreur = 0;
    ssize_t lus;
    do {
        lus = ::read(lecture.get(), &erreur, sizeof erreur);
    } while (lus < 0 && errno == EINTR);
    return lus == 0;
}

} // namespace

bool QtProgramStarter::startDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder) {
    if (program.trimmed().isEmpty())
        return false;
    if (porteOctets(program, arguments, workingFolder))
        return demarreEnOctets(program, arguments, workingFolder);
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
    return QDesktopServices::openUrl(urlDuDossier(folder));
}

QUrl QtProgramStarter::urlDuDossier(const QString& folder) {
    if (!CheminOctets::porteOctets(folder))
        return QUrl::fromLocalFile(folder);
    // The bytes that are not UTF-8 stay percent-encoded in the address, as the file manager
    // reads them back.
    return QUrl::fromEncoded("file://" + CheminOctets::octets(folder).toPercentEncoding("/"));
}
