// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up: the four windows of the program (Form2, Form8, Form3, Form4), created in
// this order and alive until it ends. Each window's header declares its instance.
#include <string>

namespace torre {

// Records the program's folder (from the path of the program file) and creates the windows
// in the order TForm2, TForm8, TForm3, TForm4, with every shared record at its start value.
void avvia_programma(const std::string& percorso_programma);

// Destroys the windows.
void termina_programma();

} // namespace torre
