#pragma once
// A year (or any run) of hourly weather read from a file: a CSV with a header naming its
// columns, or an EnergyPlus weather file (EPW). Each usable row becomes one hour's inputs;
// a row with a missing or impossible value is set aside with its line number and why.
#include "model/ora.h"
#include "numeric/testo.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace torre {

// One hour as read: the line of the file it came from and the inputs of its rating.
struct ora_meteo {
    int riga = 0;
    std::optional<double> tbs, ur; // dry bulb (°C) and relative humidity (%), when given
    ingresso_ora ingresso;
};

struct riga_scartata {
    int riga;
    testo motivo; // why the row was set aside
};

struct meteo_letto {
    std::vector<ora_meteo> ore;
    std::vector<riga_scartata> scartate;
};

// What a row leaves out: the inlet water and the flows (kg/h), and the site pressure (Pa).
struct valori_mancanti {
    double thin = 0, acqua = 0, aria = 0;
    double pressione = pressione_atmosferica;
};

// The values a row may leave out, given for every row (by the grid or the options): an
// errore_dati "<name>: <what is wrong>" unless they are ones the thermal model covers
// (model/limiti.h). `nomi` names the inlet water, the water flow and the air flow.
void controlla_valori_mancanti(const valori_mancanti& v, const std::array<testo, 3>& nomi);

// CSV: a header row naming columns among tbu, tbs, ur, acqua, aria, thin in any order, with
// "," or ";" between fields; tbu, or tbs with ur, is required (an errore_dati otherwise).
// EPW (a first line starting with "LOCATION"): dry bulb, relative humidity and station
// pressure of each hour; the wet bulb follows from them. Lines are numbered from 1; a UTF-8
// byte-order mark before the first is skipped. A row is rated only when every column it
// names holds a number the thermal model covers, the wet bulb is not above the dry bulb and
// is below the inlet water; otherwise it is set aside with the first reason, which names the
// column. Nothing is computed for a row before its values pass these checks.
meteo_letto leggi_meteo(const std::vector<std::string>& righe, const valori_mancanti& v);

// The same from a file; an unreadable file is an errore_file, a header the reader cannot use
// an errore_dati naming the file.
meteo_letto leggi_file_meteo(const std::string& percorso, const valori_mancanti& v);

} // namespace torre
