// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small table of texts in the drawing, in device units: columns of a given number of
// characters, each cell in its own colour, a frame around it. The row pitch fits the text of
// every device, since a canvas font is taller than the character cell the axes use.
#include "numeric/testo.h"

#include <vector>

namespace torre {

struct cella_tabella {
    testo t;
    int colore = 0;
};

struct tabella_testi {
    std::vector<double> colonne; // width of each column, in characters
    std::vector<std::vector<cella_tabella>> righe;
};

struct misura_tabella {
    double larghezza, altezza;
};

// Distance between the tops of two rows on the current device.
double passo_righe();

misura_tabella misura(const tabella_testi& t);

// Draws the table with its top-left corner at (x, y_alto), device units; the caller's
// coordinate mode comes back afterwards. The colour left current is black.
void scrivi_tabella(const tabella_testi& t, double x, double y_alto);

} // namespace torre
