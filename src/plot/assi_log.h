// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logarithmic axes: whole decades on both axes, each decade labelled, minor ticks at 2 and
// 5 times it. The world window holds the decimal logarithms of the values, so a curve goes
// through curva_logaritmica (or the primitives with log10 coordinates) and the same diagram
// fits the screen, a printed page and a DXF drawing.
#include "numeric/aiuti.h"
#include "numeric/testo.h"

namespace torre {

// The decades that hold [minimo, massimo] (both positive): the power of ten at or below the
// first and at or above the second. A value that is not positive is an errore_aritmetico.
struct decadi {
    int bassa, alta;
};
decadi decadi_di(double minimo, double massimo, const char* nome_asse);

// Sets the world window over the decades that hold both ranges and draws both axes.
void assi_logaritmici(const testo& titolo_x, const testo& titolo_y, int colore, double x_min,
                      double y_min, double x_max, double y_max);

// The label of the decade 10^esponente: "0.01", "1", "100".
testo etichetta_decade(int esponente);

// A curve of positive values through points 1..n, drawn on the logarithmic window.
void curva_logaritmica(int n, const vettore_curva& x, const vettore_curva& y, bool unisci,
                       bool simboli, int tipo_simbolo, int colore);

} // namespace torre
