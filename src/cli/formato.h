#pragma once
// The output formats of torre-cli: the report as text, or the values as JSON or CSV for
// other programs.
#include "cli/comune.h"

#include <nlohmann/json.hpp>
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

// RFC 4180 text of the table with the given separator and decimal mark, lines ended by
// "\n". Numbers are written in their shortest exact form; texts that a spreadsheet would
// take as a formula get a leading "'".
std::string testo_csv(const tabella& t, char separatore, char decimale);

// Writes the table or the document on stdout in the chosen format (not testo).
void stampa_tabella(const tabella& t, formato f);
void stampa_json(const documento_json& d);

} // namespace torre::cli
