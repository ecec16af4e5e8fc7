#pragma once
// The diagrams of the main window: the enthalpy diagram of a rating and the three series
// of ratings with their tables.

namespace torre {

// Stores disegna_entalpia as the drawing procedure and shows the graph window.
void mostra_entalpia();

// The three series of 20 ratings: tables in the results window, one diagram each.
void calcola_serie();

// Drawing procedures.
void disegna_entalpia();
void disegna_serie();

} // namespace torre
