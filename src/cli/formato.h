// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output formats of torre-cli: the report as text, or the values as JSON or CSV for
// other programs.
#include "cli/comune.h"
#include "numeric/numero_breve.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace torre::cli {

enum class formato { testo, json, csv, csv_it };

// --formato testo|json|csv|csv-it; text when the option is missing. Anything else is an
// errore_uso.
formato leggi_formato(const opzioni& o);

// One value of a record: a number or a text (UTF-8).
using valore = std::variant<double, std::string>;

// Named values in their order; the names carry the unit ("t_aria_uscita_C").
struct campo {
    std::string nome;
    valore v;
};
using record = std::vector<campo>;

// A table for CSV: one header row, then the rows.
struct tabella {
    std::vector<std::string> colonne;
    std::vector<std::vector<valore>> righe;
    void aggiungi(const record& r); // the first record gives the header
};

using documento_json = nlohmann::ordered_json;
documento_json oggetto_json(const record& r);
documento_json elenco_json(const std::vector<record>& righe);

// Appends x to s as CSV writes it: fixed notation with the fewest digits that read back as
// the same double, the decimal mark given; nothing for a value that is not finite.
void aggiungi_numero_csv(std::string& s, double x, char decimale);

// The same text in a buffer of its own, for a writer that keeps it: its length, 0 for a
// value that is not finite. The buffer holds any double's.
inline constexpr std::size_t lunghezza_numero_csv = lunghezza_numero_breve;
std::size_t scrivi_numero_csv(double x, char decimale, std::span<char, lunghezza_numero_csv> b);

// RFC 4180 text of the table with the given separator and decimal mark, lines ended by
// "\n". Numbers are written as aggiungi_numero_csv writes them; texts that a spreadsheet would
// take as a formula get a leading "'".
std::string testo_csv(const tabella& t, char separatore, char decimale);

// Writes the table or the document on stdout in the chosen format (not testo). Both carry
// the site pressure the command used, in kPa, as campo_pressione: a last column of every
// row, a field after "esito", unless the command gave it itself.
inline constexpr const char* campo_pressione = "pressione_kPa";
void stampa_tabella(tabella t, formato f);
void stampa_json(const documento_json& d);

} // namespace torre::cli
