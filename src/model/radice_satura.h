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

} // namespace torre
