#pragma once
// Reading back the tables of a report area where the program keeps their values nowhere
// else (the Merkel steps, the points of a fit). A row is numbers in x:w:d fields joined
// with no separator: knowing each field's decimals splits it even where a wide number
// fills its field to the brim.
#include "piattaforma/controlli.h"

#include <optional>
#include <vector>

namespace torre::cli {

// The numbers of a row whose fields have the given decimals (0: a whole number), or
// nothing when the row is not such a row.
std::optional<std::vector<double>> leggi_campi(const testo& riga, const std::vector<int>& decimali);

// The rows that follow the first line equal to `intestazione` (after `salta` lines more),
// as long as they read with `decimali`; nothing when the header is missing.
std::optional<std::vector<std::vector<double>>> righe_tabella(const area_testo& area,
                                                              const testo& intestazione,
                                                              const std::vector<int>& decimali,
                                                              std::size_t salta = 0);

// The number after the "=" of the first line that starts with `etichetta`.
std::optional<double> valore_dopo(const area_testo& area, const testo& etichetta);

} // namespace torre::cli
