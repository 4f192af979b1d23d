#include "clients/lectureclients.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

// Runs on the worker thread: nothing here but the folder, the names and this thread's own
// collator.
ListeClients lit(const QString& repFiches) {
    ListeClients liste;
    liste.relit(repFiches); // a folder that cannot be read lists no client
    return liste;
}

} // namespace

LectureClients::LectureClients(QObject* parent) : QObject(parent) {
    fil_.setMaxThreadCount(1);
    connect(&veille_, &QFutureWatcher<ListeClients>::finished, this, &LectureClients::livre);
}

void LectureClients::lance(const QString& repFiches) {
    enCours_ = true;
    // The watcher lets go of the previous reading and of its pending notices.
    veille_.setFuture(QtConcurrent::run(&fil_, lit, repFiches));
}

void LectureClients::abandonne() {
    enCours_ = false;
    veille_.setFuture(QFuture<ListeClients>());
}

void LectureClients::termine() {
    if (!enCours_)
        return;
    veille_.waitForFinished();
    livre();
}

void LectureClients::livre() {
    // A notice of a dropped reading finds the latest one still running, or none at all.
    if (!enCours_ || !veille_.isFinished())
        return;
    enCours_ = false;
    emit lue(veille_.result());
}
