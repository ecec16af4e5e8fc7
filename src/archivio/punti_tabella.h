// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database window's table as a tower's points. Rows 1 to 40 are looked at; each is
// either empty (every cell blank) or a complete point: four numbers the thermal model
// covers, the outlet water below the inlet and a positive Merkel NTU. The points keep the
// order of the rows and the row each came from, so that reports name the row the user sees.
#include "archivio/torre.h"
#include "piattaforma/controlli.h"

#include <array>

namespace torre {

// Titles of the table's columns 0 to 4 (UTF-8 literals).
inline constexpr std::array<const char*, 5> titoli_tabella = {
    "Punto", "Tin H2O[°C]", "Tusc H2O[°C]", "TBU[°C]", "Portata acqua[kg/s]"};

// Ends every message of a processing that stops before the fit.
inline constexpr const char* elaborazione_non_eseguita =
    ". Elaborazione non eseguita: C e m restano invariati";

struct punti_tabella {
    punti_torre punti;                     // points 1..numero
    righe_punti righe = righe_in_ordine(); // the table row of each point
    int numero = 0;
};

// "La riga 3, colonna "Tin H2O[°C]",": where a message points in the table.
testo cella_tabella(int riga, int colonna);

// The points of the table for processing: a row that is neither empty nor a complete point
// is an errore_dati naming the row and the column (or what is missing), ended by
// elaborazione_non_eseguita. Every point takes `portata_aria` (kg/s).
punti_tabella punti_da_elaborare(const griglia& tabella, double portata_aria, double pressione);

// The rows that punti_da_elaborare would take, the others left out: the points of a tower
// file as read, which may hold rows that processing would refuse.
punti_tabella punti_completi(const griglia& tabella, double portata_aria, double pressione);

} // namespace torre
