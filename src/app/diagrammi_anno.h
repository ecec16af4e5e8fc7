#pragma once
// The tower over a file of hourly weather, in the desktop program: the outlet water
// temperature over the run of hours and its duration curve (hours above each temperature),
// each shown in the graph window, with the summary in the results window.
#include "app/anno.h"
#include "numeric/aiuti.h"

#include <string>

namespace torre {

// Asks for a weather file (CSV or EPW), rates its hours with the grid's flows and inlet
// water, the tower in memory and the site pressure, and shows the two diagrams, then the
// summary and the rows set aside in the results window. Grid cells that are no number or
// outside the model's range, and a file with no hour rated, are an errore_dati (the first
// rows set aside with their reasons) before anything is shown.
void apri_anno();

// The same over a given file.
void mostra_anno(const std::string& file);

// The two diagrams' curves for the hours rated: the outlet water of each point of the run
// (hours grouped so that at most 900 points remain, each the group's mean) and the duration
// curve (x hours above y °C). Abscissae in hours from the first.
struct curve_anno {
    int n = 0;
    vettore_curva ora, thu; // outlet water over the run
    int n_durata = 0;
    vettore_curva ore_sopra, t_durata; // the duration curve
};
curve_anno calcola_curve_anno(const std::vector<ora_valutata>& esiti);

} // namespace torre
