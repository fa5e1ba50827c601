#include "support/Kindprozess.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without ctest's environment.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A test that needs the program as a process of its own starts this binary again.
    if (argc >= 2 && std::strcmp(argv[1], KindprozessSchalter) == 0) return KindprozessAusfuehren(argc, argv);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
