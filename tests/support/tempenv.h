#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test, with helpers to make paths and files inside it.
class TempEnv {
public:
    TempEnv() { dir_.setAutoRemove(true); }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
    bool makeFolder(const QString& relative) const { return QDir(dir_.path()).mkpath(relative); }

private:
    QTemporaryDir dir_;
};
