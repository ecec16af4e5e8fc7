// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-hand sides of the Poppe equations for a counterflow fill: humidity ratio x, air
// enthalpy h and Merkel number Me, each differentiated by the water temperature.
#include "model/poppe_proprieta.h"

namespace torre {

struct derivate_poppe {
    double x, h, me;
    bool valide; // the denominator is positive: the water still gives up heat to the air
};

// Derivatives at a point where the water surface offers s and the air, of humidity ratio x and
// enthalpy h, is saturated at xa (the saturation humidity ratio at its own temperature) when
// supersaturated, or has xa = x when not: one formula then covers both branches, the mist
// term (x - xa) vanishing in the unsaturated one. r is the ratio of the water flow at that
// point to the dry-air flow. With come_merkel the Lewis factor is 1 and the enthalpy carried
// off by the evaporated water is left out: Merkel's equation.
derivate_poppe equazioni_poppe(const superficie_acqua& s, double x, double h, double xa, double r,
                               bool come_merkel);

} // namespace torre
