// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Collaudo window's report: the inputs, the deviations of the test from the design, the
// method's tables, the capability and the verdict, as lines of the window's report area.
#include "app/collaudo.h"

namespace torre {

// Appends the report of an evaluation to the Collaudo window's report area; the view is
// brought to the capability and verdict lines.
void scrivi_rapporto_collaudo(const ingressi_collaudo& in, const risultato_collaudo& r);

} // namespace torre
