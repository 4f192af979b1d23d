#pragma once

#include <QCursor>
#include <QGuiApplication>

// The wait cursor over every window of the program while a piece of work that may outlast the
// user's patience runs on the user-interface thread; the earlier cursor comes back at the end
// of the scope.
class CurseurAttente {
  public:
    CurseurAttente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurAttente() { QGuiApplication::restoreOverrideCursor(); }
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;
};
