// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diagram axes: the world window and its scales, the x and y axes with arrowheads, ticks
// and labels, a second y axis, and the title line. Laid out in character cells of the
// current device, so the same diagram fits the screen, a printed page and a DXF drawing.
#include "numeric/testo.h"

namespace torre {

// World window, plot origin and area, and the scales (device units per world unit).
// A window of zero width or height is an errore_aritmetico.
void imposta_finestra(double x_min, double y_min, double x_max, double y_max);

// Scales both ranges, sets the window and draws both axes in colour `colore`.
void assi(const testo& titolo_x, const testo& titolo_y, int colore, double x_min, double y_min,
          double x_max, double y_max);

// A new y range and its axis at label column `posizione` (1: at the origin, with the x axis
// drawn again); the x range is kept.
void secondo_asse_y(int posizione, const testo& titolo_y, int colore, double y_min, double y_max);

void disegna_assi();
void asse_x();
void asse_y();

// The diagram title at the left margin, below the x axis labels.
void scrivi_titolo(const testo& t);

} // namespace torre
