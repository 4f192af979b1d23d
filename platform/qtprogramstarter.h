#pragma once

#include "platform/programstarter.h"

class QtProgramStarter : public ProgramStarter {
  public:
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override;
    bool runAndWait(const QString& program, const QStringList& arguments, int timeoutMs) override;
    bool openFolder(const QString& folder) override;
};
