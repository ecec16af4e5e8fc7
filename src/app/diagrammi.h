// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagrams of the main window: the enthalpy diagram of a rating and the three series
// of ratings with their tables.

#include "app/stato.h"
#include "numeric/aiuti.h"

namespace torre {

// Stores the drawing of the enthalpy diagram of the last traced sum (curve_grafico's Merkel
// curves) as the drawing procedure and shows the graph window.
void mostra_entalpia();

// The three series of 20 ratings: tables in the results window, one diagram each.
void calcola_serie();

// The start of every drawing procedure of the graph window: the device begun, the window's
// caption, no extra text rows, label columns for one or two y axes.
void inizia_diagramma(const char* caption, int colonne_etichette);

// What a series diagram draws: the series (1 inlet water, 2 wet bulb, 3 L/G varies), its
// points 1..n (abscissa, duty, outlet water) and the grid's values it holds fixed.
struct serie_disegnata {
    int tipo, n;
    double tbu, thin, lg;
    vettore_curva x1, y1, y2;
};

// Drawing procedures; the procedure stored for the graph window captures what it draws.
// The enthalpy diagram of a traced sum: the Merkel curves at 1..n.
void disegna_entalpia(const curve& c, int n);
void disegna_serie(const serie_disegnata& s);

} // namespace torre
