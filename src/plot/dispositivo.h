// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing primitives that a diagram procedure calls without knowing where the drawing
// goes: the current device of stato_grafico (screen, printer or DXF file) turns each into
// its own operation. Coordinates are world or device units as stato_grafico.modo_mondo says.
#include "numeric/testo.h"
#include "piattaforma/controlli.h"

#include <optional>

namespace torre {

// Prepares the current device for one drawing; the first call of every drawing procedure.
void inizia_dispositivo();

// World (or device) position to device units; in length mode an x length.
double dispositivo_x(double x);
double dispositivo_y(double y);

void sposta(double x, double y);
void linea_a(double x, double y);
void segmento(double x1, double y1, double x2, double y2);
void rettangolo(double x1, double y1, double x2, double y2);
void cerchio(double x, double y, double raggio);
// Point marker: 0 none, 1 circle, 2 cross, 3 square, 4 circle and square, 5 cross and square.
void simbolo(int tipo, double x, double y);
// Writes " " + testo (a leading "#" dropped) with its reference point at (x, y).
void scrivi_testo(const testo& t, double x, double y);
void imposta_colore(int indice);

class tela;

// The canvas of the current device: the graph window's or the printer's; none for a DXF
// file. A screen or printer run without its canvas is an error.
tela* tela_dispositivo();

// The screen and printer colour of an index; none for an index outside the table.
std::optional<colore> colore_indice(int indice);

// Truncation toward zero to a canvas coordinate; a value that does not fit is an error.
int tronca_coordinata(double v);

} // namespace torre
