// The Qt tests need a QApplication; listing the tests (CTest's discovery) does not.
#include "qt/conversioni.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torre"));
    torre::installa_sostituzioni_font();
    return RUN_ALL_TESTS();
}
