// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Collaudo diagram: both demand curves and both characteristic lines on logarithmic axes,
// or the performance-curve method's cross-plot, from the window's last evaluation.

#include "app/collaudo.h"

namespace torre {

void disegna_collaudo(const ingressi_collaudo& in, const risultato_collaudo& r);

// The diagram of one evaluation as a drawing procedure: it holds what it draws, and the
// printed title block reads the inputs and the capability from it.
struct disegno_collaudo {
    ingressi_collaudo in;
    risultato_collaudo r;
    void operator()() const { disegna_collaudo(in, r); }
};

} // namespace torre
