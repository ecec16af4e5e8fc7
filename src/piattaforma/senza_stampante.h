// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told when there is no printer to print on, and what to do instead.
#include "numeric/testo.h"

namespace torre {

// For a report area: save it as RTF and print it from another program.
testo senza_stampante_rapporto();
// For a diagram: save it as a drawing or a picture.
testo senza_stampante_grafico();

} // namespace torre
