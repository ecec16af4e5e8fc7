// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What printed pages say about the program's state: the tower in memory and the inputs of
// the main window's grid (for a diagram of the year, its weather file and pressure).
#include "qt/stampa_qt.h"

namespace torre {

contesto_stampa contesto_programma();

} // namespace torre
