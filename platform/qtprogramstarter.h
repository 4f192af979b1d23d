#pragma once

#include "platform/programstarter.h"

#include <QUrl>

class QtProgramStarter : public ProgramStarter {
  public:
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override;
    bool runAndWait(const QString& program, const QStringList& arguments, int timeoutMs) override;
    bool openFolder(const QString& folder) override;

    // The address the file manager is given for a folder, its bytes kept when it carries
    // bytes that are not UTF-8.
    static QUrl urlDuDossier(const QString& folder);
};
