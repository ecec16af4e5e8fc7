// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The acceptance test's data file (".col"): one line "key=value" for each of the Collaudo
// grid's inputs, in a fixed order, each ended by CR LF. Reading takes LF or CR LF line ends
// and a UTF-8 byte-order mark; it takes the file whole or not at all. The first fourteen
// keys are required; the keys after them came later, and a file without them (an older one)
// opens with them blank: the site pressure, the characteristic-curve method, induced draft,
// no tolerance, no limits. The performance curves follow as lines "curva=portata;range;tbu;
// fredda", one point each, in the order of the window's table.
#include "numeric/testo.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torre {

inline constexpr std::size_t voci_collaudo = 25;
inline constexpr std::size_t voci_obbligatorie_collaudo = 14;

// The keys, in the order of the file: the design point, the test point, the design L/G, the
// slope m, the two barometric pressures, the method and the draft (by name), the contract
// tolerance and the six limits of the test conditions.
inline constexpr std::array<const char*, voci_collaudo> chiavi_collaudo = {"progetto.portata",
                                                                           "progetto.calda",
                                                                           "progetto.fredda",
                                                                           "progetto.tbu",
                                                                           "progetto.tbs",
                                                                           "progetto.potenza",
                                                                           "prova.portata",
                                                                           "prova.calda",
                                                                           "prova.fredda",
                                                                           "prova.tbu",
                                                                           "prova.tbs",
                                                                           "prova.potenza",
                                                                           "lg_progetto",
                                                                           "m",
                                                                           "progetto.pressione",
                                                                           "prova.pressione",
                                                                           "metodo",
                                                                           "tiraggio",
                                                                           "tolleranza",
                                                                           "limite.tbu",
                                                                           "limite.range",
                                                                           "limite.portata",
                                                                           "limite.carico",
                                                                           "limite.potenza",
                                                                           "limite.pressione"};

// The key of each point of the performance curves, and the values the method and the draft
// take (blank: the first).
inline constexpr const char* chiave_curva = "curva";
inline constexpr std::size_t voce_metodo = 16, voce_tiraggio = 17;
inline constexpr std::array<const char*, 2> nomi_metodo = {"curva_caratteristica",
                                                           "curve_prestazione"};
inline constexpr std::array<const char*, 2> nomi_tiraggio = {"indotto", "forzato"};

// Largest file read: a hundred times what the fourteen lines need.
inline constexpr std::size_t dimensione_massima_collaudo = 64 * 1024;

// The values as texts (Windows-1252), in the order of chiavi_collaudo.
using valori_collaudo = std::array<testo, voci_collaudo>;

// A point of the performance curves as the table's four cells: portata, range, tbu, fredda.
using riga_curva_collaudo = std::array<testo, 4>;

struct contenuto_collaudo {
    valori_collaudo valori;
    std::vector<riga_curva_collaudo> curve;
    friend bool operator==(const contenuto_collaudo&, const contenuto_collaudo&) = default;
};

// The file's text. A value holding a line break (it would split its line) or another control
// character (reading refuses it), a method or draft not among their names, or a curve cell
// holding ";" is an errore_dati naming the key.
std::string testo_file_collaudo(const valori_collaudo& v,
                                const std::vector<riga_curva_collaudo>& curve = {});

// The values of a file's content. An empty content, a line end other than LF or CR LF, a
// last line with no line end (a file cut short), a line that is no "key=value" of the
// keys, a key given twice, a control character in a value, a method or draft not among
// their names, a curve line without four values or a missing required key is an errore_dati
// saying what, to follow "il file <name> ". A missing later key is blank.
contenuto_collaudo leggi_file_collaudo(std::string_view contenuto);
valori_collaudo leggi_testo_collaudo(std::string_view contenuto);

} // namespace torre
