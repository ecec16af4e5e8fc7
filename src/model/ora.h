// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wet bulb of an hour's air from what weather files give: dry bulb and humidity.
#include "model/psicro.h"

namespace torre {

// Wet-bulb temperature of air at dry bulb tbs and relative humidity ur (%), on the program's
// wet-bulb line (the enthalpy of the air equals that of saturated air at the wet bulb), to
// 0.0001 °C. A relative humidity outside 0 … 100 % or a dry bulb outside the psychrometrics'
// range (model/limiti.h) is an errore_dati.
double tbu_da_tbs_ur(double tbs, double ur, double pressione = pressione_atmosferica);

} // namespace torre
