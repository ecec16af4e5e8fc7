// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard stays with the program's windows. Without a window manager nobody gives the
// focus back when a dialog, a message box or a menu closes, and every key typed afterwards
// would be lost: the window that is then on top (the modal one, or the main window) takes it.
class QWidget;

namespace torre {

// Watches the application's windows from now on; `principale` takes the keyboard when no
// modal window is left.
void custodisci_fuoco(QWidget* principale);

// Gives the keyboard to the window on top now, once the events in the queue have run.
void riprendi_fuoco();

} // namespace torre
