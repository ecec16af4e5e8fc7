// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tower over a file of hourly weather, in the desktop program: the outlet water
// temperature over the run of hours and its duration curve (hours above each temperature),
// each shown in the graph window, with the summary in the results window.
#include "app/curve_anno.h"
#include "studi/anno.h"

#include <optional>
#include <string>
#include <vector>

namespace torre {

// Asks for a weather file (CSV or EPW), rates its hours with the grid's flows and inlet
// water, the tower in memory and the site pressure, and shows the two diagrams, then the
// summary, the file, the pressure and the rows set aside in the results window. Grid cells
// that are no number or outside the model's range, and a file with no hour rated, are an
// errore_dati (the first rows set aside with their reasons) before anything is shown.
void apri_anno();

// The same over a given file.
void mostra_anno(const std::string& file);

// When the graph window draws one of the year's diagrams, what its printed title block says
// in place of the grid's inputs: the weather file, the pressure and the hours rated.
std::optional<std::vector<testo>> dati_stampa_anno();

} // namespace torre
