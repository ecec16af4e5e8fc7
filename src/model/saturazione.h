#pragma once
// Whether the air of a duty stays unsaturated on the whole of the water's way, not only at
// the points a sum or a rule looks at. The air line is straight in the water temperature and
// the enthalpy of saturated air is convex in it, so their gap has a single minimum; where it
// is not positive the air would meet saturation and no tower gives that duty.
#include "model/psicro.h"

namespace torre {

// The smallest driving force hw - ha (kJ/kg) for water cooled from calda to fredda with L/G =
// lg, air entering saturated at tbu at the cold end: found by golden section to 1e-9 °C.
double forza_minima(double fredda, double calda, double tbu, double lg,
                    double pressione = pressione_atmosferica);

// forza_minima is positive.
bool aria_insatura(double fredda, double calda, double tbu, double lg,
                   double pressione = pressione_atmosferica);

} // namespace torre
