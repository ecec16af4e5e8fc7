// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Psychrometrics of the acceptance test code, the recipe its worked examples are computed
// with: saturation pressure over water by Hyland and Wexler (ASHRAE), the enhancement factor
// of moist air, and the code's enthalpy and specific volume. The program's own rating keeps
// model/psicro.h; the acceptance test and `torre-cli kavl` use these.
// Units as psicro.h: °C, Pa, humidity ratio in g/kg of dry air, enthalpy in kJ/kg of dry air
// counted from dry air and liquid water at 0 °C; inside, the code's inch-pound form.
#include "model/psicro.h"

namespace torre {

// Which set of psychrometric functions a calculation uses.
enum class psicrometria { programma, atc };

// 1 Btu/(lb °F), the specific heat of water of the code's inch-pound examples, in kJ/(kg K).
inline constexpr double calore_specifico_atc = 4.1868;

double pressione_saturazione_atc(double t);             // Pa, over water
double fattore_aumento_atc(double t, double pressione); // enhancement factor fs
double titolo_saturazione_atc(double t, double pressione);
double entalpia_atc(double x, double t);
double entalpia_satura_atc(double t, double pressione);
// Specific volume, m³ per kg of dry air, and density of the moist air, kg/m³.
double volume_specifico_atc(double x, double t, double pressione);
double densita_atc(double x, double t, double pressione);
// Humidity ratio of air of dry bulb tbs and wet bulb tbu (ASHRAE's wet-bulb relation).
double titolo_da_bulbi_atc(double tbs, double tbu, double pressione);
// Temperature of saturated air of enthalpy h, to 1e-9 °C.
double temperatura_satura_atc(double h, double pressione);

// The enthalpy of saturated air by the set chosen.
double entalpia_satura_di(psicrometria s, double t, double pressione);

} // namespace torre
