// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A curve from points 1..n of two arrays, in world units, joined and/or marked.
#include "numeric/aiuti.h"

namespace torre {

// n above 900 is an errore_indice, raised before anything is drawn.
void curva(int n, const vettore_curva& x, const vettore_curva& y, bool unisci, bool simboli,
           int tipo_simbolo, int colore);

} // namespace torre
