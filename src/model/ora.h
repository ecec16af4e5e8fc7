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

// The wet bulbs of four hours at one pressure into `tbu`, worked together: each bit for bit
// the one tbu_da_tbs_ur gives, and its errors those of the first hour it refuses.
void tbu_da_tbs_ur_4(const double* tbs, const double* ur, double pressione, double* tbu);

} // namespace torre
