// The Qt tests need a QApplication; listing the tests (CTest's discovery) does not.
#include "qt/conversioni.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torre"));
    // Settings go to a test folder of their own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    torre::installa_sostituzioni_font();
    return RUN_ALL_TESTS();
}
