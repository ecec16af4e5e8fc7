// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The site of the tower as the reports show it: the air's total pressure, when it is not
// the program's default.
#include "numeric/testo.h"

#include <optional>

namespace torre {

// "pressione atmosferica[kPa] =" and the pressure of dati_calcolo as x:7:2; nothing at the
// default, so that a report at the default pressure keeps its lines.
std::optional<testo> riga_pressione();

} // namespace torre
