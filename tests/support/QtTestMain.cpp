#include "clone/ui/Accessibility.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The shell's windows need an application object; the tests run without a display.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    InstallAccessibleInterfaces(); // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
