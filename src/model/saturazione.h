// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the air of a duty stays unsaturated on the whole of the water's way, not only at
// the points a sum or a rule looks at. The air line is straight in the water temperature and
// the enthalpy of saturated air is convex in it, so their gap has a single minimum; where it
// is not positive the air would meet saturation and no tower gives that duty.
#include "model/psicro_atc.h"

namespace torre {

// The smallest driving force hw - ha (kJ/kg) for water cooled from calda to fredda with L/G =
// lg, air entering saturated at tbu at the cold end: found by golden section to 1e-9 °C.
// The air's enthalpy rises by cp × L/G per degree of water: cp of the set chosen.
double forza_minima(double fredda, double calda, double tbu, double lg,
                    double pressione = pressione_atmosferica,
                    psicrometria s = psicrometria::programma);

// forza_minima is positive.
bool aria_insatura(double fredda, double calda, double tbu, double lg,
                   double pressione = pressione_atmosferica,
                   psicrometria s = psicrometria::programma);

// The specific heat of water the set's calculations use, kJ/(kg K).
double calore_specifico_di(psicrometria s);

} // namespace torre
