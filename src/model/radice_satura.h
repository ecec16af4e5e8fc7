// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the saturated enthalpy meets a level, found by Newton's steps before the program's
// halvings that invert it: the root then decides every midpoint clearly to one side of it
// (radice_nota), and only one within the margin is evaluated.
#include "numeric/radice_nota.h"

#include <optional>

namespace torre {

// The root for an h of saturated air within -10 … 60 °C at a pressure the model admits;
// nothing otherwise. The last one found on the thread is kept: the outlet air's temperature
// and its humidity invert the same enthalpy one after the other.
std::optional<radice_nota> radice_entalpia_satura(double h, double pressione);

// The margin of every root found.
inline constexpr double margine_radice_satura = 1e-6; // K

// The roots of four enthalpies at one pressure into `radice`, the four worked together, each
// the one radice_entalpia_satura finds when a single Newton step settles it, as one nearly
// always does; the lanes found, lane j as bit j. The others are left to
// radice_entalpia_satura.
unsigned radici_entalpia_satura_4(const double* h, double pressione, double* radice);

} // namespace torre
