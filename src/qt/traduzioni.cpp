// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace torre {

bool installa_traduzioni_qt(QCoreApplication& app) {
    // The program speaks Italian whatever the locale: Qt's texts follow it, not the locale.
    auto* traduttore = new QTranslator(&app);
    const bool caricata =
        traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!caricata || !QCoreApplication::installTranslator(traduttore)) {
        delete traduttore;
        return false;
    }
    return true;
}

} // namespace torre
