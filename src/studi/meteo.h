// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A year (or any run) of hourly weather read from a file: a CSV with a header naming its
// columns, or an EnergyPlus weather file (EPW). Each usable row becomes one hour's inputs;
// a row with a missing or impossible value is set aside with its line number and why.
// The rows are read one at a time, so a file of any length can be read.
#include "model/ora.h"
#include "model/verifica.h"
#include "numeric/testo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torre {

using numero_riga = std::int64_t; // a line of the file, from 1

// One hour as read: the line of the file it came from and the inputs of its rating.
struct ora_meteo {
    numero_riga riga = 0;
    std::optional<double> tbs, ur; // dry bulb (°C) and relative humidity (%), when given
    ingresso_verifica ingresso;
    bool pressione_sostitutiva = false; // an EPW hour without a valid station pressure
    int mese = 1;                       // 1 to 12
    std::optional<double> carico;       // kW, the hour's heat load when the file gives one
};

// The month of the hour `indice` (from 0) of a year of 8760 hours, a longer run starting the
// year again.
int mese_dell_ora(std::int64_t indice);

struct riga_scartata {
    numero_riga riga;
    testo motivo; // why the row was set aside
};

struct meteo_letto {
    std::vector<ora_meteo> ore;
    std::vector<riga_scartata> scartate;
    // The last hours of `ore` whose wet bulb, from dry bulb and humidity, is still to come:
    // they are worked four together (formato_meteo::completa).
    std::size_t senza_bulbo = 0;
};

// What a row leaves out: the inlet water and the flows (kg/h), and the site pressure (Pa).
struct valori_mancanti {
    double thin = 0, acqua = 0, aria = 0;
    double pressione = pressione_atmosferica;
    // The hot water is solved from a heat load, not given: the wet bulb is then not checked
    // against `thin`.
    bool thin_risolta = false;
};

// The values a row may leave out, given for every row (by the grid or the options): an
// errore_dati "<name>: <what is wrong>" unless they are ones the thermal model covers
// (model/limiti.h). `nomi` names the inlet water, the water flow and the air flow.
void controlla_valori_mancanti(const valori_mancanti& v, const std::array<testo, 3>& nomi);

// Where the pressure of the hours comes from. A CSV's hours take the site's. An EPW hour
// takes its station pressure when it gives one from 50 to 110 kPa; otherwise the pressure of
// the file's elevation (the LOCATION line's last field, by the standard atmosphere), or the
// site's when that field is no elevation from -500 to 5000 m.
struct pressione_meteo {
    bool epw = false;
    std::optional<double> altitudine; // m, of a valid EPW elevation
    double sostitutiva = 0;           // Pa, for the hours without a station pressure
};

// Lines longer than this are set aside whole, never read cut.
inline constexpr std::size_t lunghezza_riga_meteo = 4096;

// The layout of a weather file, from its first line.
// CSV: a header row naming columns among tbu, tbs, ur, acqua, aria, thin, carico (the hour's
// heat load, kW, above 0; its hot water is then solved) in any order, with
// "," or ";" between fields; tbu, or tbs with ur, is required (an errore_dati otherwise). In a
// file whose header holds ";" a number may have a decimal comma (or a point). The year's own
// CSV output reads back: its inputs' columns count as tbu, acqua, aria and thin, and its
// summary rows (no line number in the first field) are not data.
// EPW (a first line starting with "LOCATION"): dry bulb, relative humidity and station
// pressure of each hour; the wet bulb follows from them. A UTF-8 byte-order mark before the
// first line is skipped. A row is rated only when every column it names holds a number the
// thermal model covers, the wet bulb is not above the dry bulb and is below the inlet water;
// otherwise it is set aside with the first reason, which names the column. Nothing is
// computed for a row before its values pass these checks. Its L/G is the rating's check, as
// every duty's is: an hour beyond it is refused when rated, before any computing. The month
// of an hour is the EPW's own, else the month of its place among the rows (mese_dell_ora).
class formato_meteo {
  public:
    formato_meteo(std::string_view prima_riga, const valori_mancanti& v);

    // Lines of the header: the rows of data start after them.
    int righe_intestazione() const { return fonte_pressione.epw ? 8 : 1; }
    // One line of data (`riga`: its line in the file) into `m`: an hour, or a row set aside;
    // a blank line adds nothing. Safe from several threads at once. The wet bulbs from dry
    // bulb and humidity come four hours at a time: after the last line, `completa`.
    void interpreta(std::string_view testo_riga, numero_riga riga, meteo_letto& m) const;
    // The hours of `m` still without their wet bulb, completed (or set aside) in their place.
    void completa(meteo_letto& m) const;
    const pressione_meteo& pressione() const { return fonte_pressione; }
    // A CSV whose header names the column carico.
    bool con_carico() const { return !fonte_pressione.epw && posto[6] >= 0; }

  private:
    void interpreta_csv(std::string_view testo_riga, numero_riga riga, meteo_letto& m) const;
    void interpreta_epw(std::string_view testo_riga, numero_riga riga, meteo_letto& m) const;

    valori_mancanti v;
    pressione_meteo fonte_pressione;
    ora_meteo modello; // an hour before its row is read: what a row leaves out
    char separatore = ',';
    bool virgola_decimale = false;
    std::array<int, 7> posto{}; // the field of each column, -1 when the header has none
    std::size_t campi_intestazione = 0;
    bool uscita_propria = false; // the header is the year's own CSV output
};

// A whole file's lines (the header first) read at once: for short runs and tests.
meteo_letto leggi_meteo(const std::vector<std::string>& righe, const valori_mancanti& v);

} // namespace torre
