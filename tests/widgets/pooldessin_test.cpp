#include "widgets/pooldessin.h"

#include <QDir>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <iterator>

namespace {

// The threads the process runs, the test's own included.
qsizetype fils() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

// Each asked thread is started, as many as the pool allows, and left idle in the pool for the
// painting that comes after.
TEST(PoolDessin, StartsTheAskedThreadsUpToThePoolsLimit) {
    const struct {
        int demandes;
        int limite;
        qsizetype attendus;
    } cas[] = {{3, 8, 3}, {4, 2, 2}, {0, 8, 0}};
    // The pools live to the end: no thread leaves the process while one is counted.
    QThreadPool pools[std::size(cas)];
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const auto& c = cas[i];
        QThreadPool& pool = pools[i];
        pool.setMaxThreadCount(c.limite);
        pool.setExpiryTimeout(-1); // idle threads are kept until the pool goes
        const qsizetype avant = fils();
        PoolDessin::prepare(pool, c.demandes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pool.activeThreadCount() == 0; }, 5000))
            << c.demandes << " of " << c.limite;
        EXPECT_EQ(fils() - avant, c.attendus) << c.demandes << " of " << c.limite;
    }
}

// A pool busy with other work is not held: the started thread stops waiting for the one that
// cannot start, and the other work's task runs once a thread is free.
TEST(PoolDessin, NeverHoldsABusyPool) {
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    QSemaphore libre;
    pool.start([&libre] { libre.acquire(); });
    PoolDessin::prepare(pool, 2);
    QSemaphore suivante;
    pool.start([&suivante] { suivante.release(); });
    EXPECT_TRUE(suivante.tryAcquire(1, 5000));
    libre.release();
    EXPECT_TRUE(pool.waitForDone(5000));
}
