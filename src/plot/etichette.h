// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric labels of the axis ticks.
#include "numeric/testo.h"

namespace torre {

enum class asse { x, y };

// The label of a tick at `valore`, with as many decimals as the axis step asks for and
// no trailing zeros; on the y axis right-aligned in exactly 8 characters.
testo formatta_etichetta(asse quale, double valore);

} // namespace torre
