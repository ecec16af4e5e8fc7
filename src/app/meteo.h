#pragma once
// A year (or any run) of hourly weather read from a file: a CSV with a header naming its
// columns, or an EnergyPlus weather file (EPW). Each usable row becomes one hour's inputs;
// a row with a missing or impossible value is set aside with its line number and why.
#include "model/ora.h"
#include "numeric/testo.h"

#include <string>
#include <vector>

namespace torre {

// One hour as read: the line of the file it came from and the inputs of its rating.
struct ora_meteo {
    int riga = 0;
    double tbs = 0, ur = 0; // dry bulb (°C) and relative humidity (%), when the file gives them
    bool con_tbs_ur = false;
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

// CSV: a header row naming columns among tbu, tbs, ur, acqua, aria, thin in any order, with
// "," or ";" between fields; tbu, or tbs with ur, is required (an errore_dati otherwise).
// EPW (a first line starting with "LOCATION"): dry bulb, relative humidity and station
// pressure of each hour; the wet bulb follows from them. Lines are numbered from 1.
meteo_letto leggi_meteo(const std::vector<std::string>& righe, const valori_mancanti& v);

// The same from a file; an unreadable file is an errore_file.
meteo_letto leggi_file_meteo(const std::string& percorso, const valori_mancanti& v);

} // namespace torre
