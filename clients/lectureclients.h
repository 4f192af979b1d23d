#pragma once

#include "clients/listeclients.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

// The card list read away from the thread that paints and answers the user: the folder is read,
// sorted and named on a worker thread over plain data (no object of the window crosses), and
// the list is handed back in this object's thread once it is done, or at once to a caller that
// cannot wait for that.
class LectureClients : public QObject {
    Q_OBJECT
  public:
    explicit LectureClients(QObject* parent = nullptr);

    // Starts reading the card files of `repFiches`. A reading still running is dropped: its
    // list is never handed over.
    void lance(const QString& repFiches);
    // Drops the reading that runs, if any.
    void abandonne();
    // True from lance() until the list is handed over.
    bool enCours() const { return enCours_; }
    // Waits for the reading that runs, if any, and hands its list over before it returns.
    void termine();

  signals:
    // The list of the latest reading, handed over once.
    void lue(const ListeClients& liste);

  private:
    void livre();

    // A thread of its own rather than the program's shared pool, where the painting's picture
    // conversions wait for their parts to run: a long reading must never hold them. Gone with
    // this object, once the reading that runs has ended.
    QThreadPool fil_;
    QFutureWatcher<ListeClients> veille_;
    bool enCours_ = false;
};
