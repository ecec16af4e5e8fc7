// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt tests need a QApplication; listing the tests (CTest's discovery) does not.
#include "qt/conversioni.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torre"));
    // Settings go to a folder of this test process alone, never to the user's: the tests run
    // in parallel processes, and one that clears the settings must not touch another's.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
    torre::installa_sostituzioni_font();
    return RUN_ALL_TESTS();
}
