// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagrams of the main window: the enthalpy diagram of a rating and the three series
// of ratings with their tables.

namespace torre {

// Stores disegna_entalpia as the drawing procedure and shows the graph window.
void mostra_entalpia();

// The three series of 20 ratings: tables in the results window, one diagram each.
void calcola_serie();

// The start of every drawing procedure of the graph window: the device begun, the window's
// caption, no extra text rows, label columns for one or two y axes.
void inizia_diagramma(const char* caption, int colonne_etichette);

// Drawing procedures.
void disegna_entalpia();
void disegna_serie();

} // namespace torre
