#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cerrno>
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

// Runs the writer (tests/support/ecrivain.cpp) with these arguments, its environment this
// process's with `extra` ("NAME=value") added; its wait status, or -1 when it could not start.
inline int lanceEcrivain(const QStringList& arguments, const QStringList& extra = {}) {
    QList<QByteArray> octets{QByteArray(VARNOTEK_ECRIVAIN)};
    for (const QString& argument : arguments)
        octets << argument.toLocal8Bit();
    QList<QByteArray> environnement;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environnement << QByteArray(*variable);
    for (const QString& variable : extra)
        environnement << variable.toLocal8Bit();
    const auto pointeurs = [](QList<QByteArray>& liste) {
        QList<char*> p;
        for (QByteArray& chaine : liste)
            p << chaine.data();
        p << nullptr;
        return p;
    };
    QList<char*> argv = pointeurs(octets);
    QList<char*> envp = pointeurs(environnement);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

// True when the status is that of a process killed by SIGKILL.
inline bool tueParSigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
