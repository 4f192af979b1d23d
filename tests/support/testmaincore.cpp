// Test entry point for the window-less logic: a QCoreApplication only. Logic tests link no GUI
// library, so a widget or a picture reached from the logic fails to build instead of passing here.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
