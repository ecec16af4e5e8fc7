// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The acceptance test's data file (".col"): one line "key=value" for each of the Collaudo
// grid's inputs, in a fixed order, each ended by CR LF. Reading takes LF or CR LF line ends
// and a UTF-8 byte-order mark; it takes the file whole or not at all. The first fourteen
// keys are required; the two barometric pressures came later, and a file without them (an
// older one) opens with them blank (the site pressure).
#include "numeric/testo.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torre {

inline constexpr std::size_t voci_collaudo = 16;
inline constexpr std::size_t voci_obbligatorie_collaudo = 14;

// The keys, in the order of the file: the design point, the test point, the design L/G, the
// slope m, then the two barometric pressures.
inline constexpr std::array<const char*, voci_collaudo> chiavi_collaudo = {
    "progetto.portata",   "progetto.calda",
    "progetto.fredda",    "progetto.tbu",
    "progetto.tbs",       "progetto.potenza",
    "prova.portata",      "prova.calda",
    "prova.fredda",       "prova.tbu",
    "prova.tbs",          "prova.potenza",
    "lg_progetto",        "m",
    "progetto.pressione", "prova.pressione"};

// Largest file read: a hundred times what the fourteen lines need.
inline constexpr std::size_t dimensione_massima_collaudo = 64 * 1024;

// The values as texts (Windows-1252), in the order of chiavi_collaudo.
using valori_collaudo = std::array<testo, voci_collaudo>;

// The file's text. A value holding a line break (it would split its line) or another control
// character (reading refuses it) is an errore_dati naming the key.
std::string testo_file_collaudo(const valori_collaudo& v);

// The values of a file's content. An empty content, a line end other than LF or CR LF, a
// last line with no line end (a file cut short), a line that is no "key=value" of the
// keys, a key given twice, a control character in a value or a missing required key is an
// errore_dati saying what, to follow "il file <name> ". A missing pressure is blank.
valori_collaudo leggi_testo_collaudo(std::string_view contenuto);

} // namespace torre
