// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The site in the desktop program: the atmospheric pressure, set from the main window and
// the database window with Ctrl+P and remembered between runs, and the year of weather,
// opened from the main window with Ctrl+Y. Keyboard shortcuts leave the windows' layout as
// it is.
class QWidget;

namespace torre {

class servizi_qt;

// The remembered pressure into the shared state (one that is not valid is reported through
// `servizi` and forgotten); then the shortcuts on the two windows.
void aggiungi_sito(servizi_qt& servizi, QWidget* principale, QWidget* database);

} // namespace torre
