#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Starts other programs, never through a shell.
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Starts the program and returns at once; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder) = 0;
    // Runs the program and waits at most timeoutMs for it to end; false when it could not be
    // started or did not end in time (it is then stopped).
    virtual bool runAndWait(const QString& program, const QStringList& arguments,
                            int timeoutMs) = 0;
    // Shows a folder in the desktop's file manager.
    virtual bool openFolder(const QString& folder) = 0;
    // Hands an address to the desktop's opener (its own browser for a web page), started as a
    // program: the address goes as one encoded URL, so that it can never be taken for an option.
    bool openAddress(const QUrl& address) {
        return startDetached(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)},
                             QString());
    }
};
