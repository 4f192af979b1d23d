#pragma once

#include "platform/programstarter.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

// A starter that records what it was asked to run and runs a stand-in instead.
class FakeStarter : public ProgramStarter {
  public:
    // One start: program, arguments and working folder.
    struct Demarrage {
        QString programme;
        QStringList arguments;
        QString dossier;
        bool operator==(const Demarrage&) const = default;
    };

    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override {
        started << program;
        startedArguments << arguments;
        demarrages.push_back({program, arguments, workingFolder});
        return true;
    }
    bool runAndWait(const QString& program, const QStringList&, int timeoutMs) override {
        ran << program;
        lastTimeout = timeoutMs;
        if (onRun)
            onRun();
        return runResult;
    }
    bool openFolder(const QString& folder) override {
        openedFolders << folder;
        return true;
    }

    QStringList started;
    QList<QStringList> startedArguments; // the arguments of each start, in step with `started`
    std::vector<Demarrage> demarrages;   // every start whole, in step with `started`
    QStringList openedFolders;
    QStringList ran;
    int lastTimeout = 0;
    bool runResult = true;
    std::function<void()> onRun;
};
