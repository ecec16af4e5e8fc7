// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (file dialogs, message-box buttons, context menus) in Italian, as the rest
// of the program.
class QCoreApplication;

namespace torre {

// Loads Qt's Italian translations when the system has them; true when it did.
bool installa_traduzioni_qt(QCoreApplication& app);

} // namespace torre
