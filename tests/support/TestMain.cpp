// One QApplication for the whole test program, created before any test.
// Programs outside window/ draw on Qt's offscreen platform; window/ uses the real display.
#include <QApplication>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef PORONEKA_REAL_WINDOWS
#define PORONEKA_REAL_WINDOWS 0
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("PORONEKA_TEST_WINDOWS")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
