#include "platform/qtprogramstarter.h"
#include "support/tempenv.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

TEST(QtProgramStarter, StartsProgramsWithoutAShell) {
    TempEnv env;
    QtProgramStarter starter;
    EXPECT_FALSE(starter.startDetached(QString(), {}, env.path()));
    EXPECT_FALSE(starter.startDetached(QStringLiteral("  "), {}, env.path()));
    EXPECT_FALSE(starter.startDetached(env.file("missing"), {}, env.path()));

    // Words that a shell would act on reach the program as they are.
    const QString marker = env.file("touched; touch planted");
    ASSERT_TRUE(starter.startDetached(QStringLiteral("/usr/bin/touch"), {marker}, env.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
    EXPECT_FALSE(QFile::exists(env.file("planted")));
}

TEST(QtProgramStarter, RunAndWaitEndsInTime) {
    QtProgramStarter starter;
    EXPECT_TRUE(starter.runAndWait(QStringLiteral("/bin/true"), {}, 5000));
    EXPECT_FALSE(starter.runAndWait(QString(), {}, 5000));
    EXPECT_FALSE(starter.runAndWait(QStringLiteral("/nowhere/program"), {}, 5000));
    // A program that does not end in time is stopped and reported.
    EXPECT_FALSE(starter.runAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 200));
}
