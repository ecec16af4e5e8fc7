// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tower data file (".tor") as data: exactly 204 lines of name, air flow, C, m and the
// 50 × 4 cells of the database table, each ended by CR LF, in Windows-1252. Reading and
// writing the text are plain functions; which windows show it is the caller's business.
#include "numeric/testo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torre {

inline constexpr int righe_file_torre = 204;
inline constexpr int righe_tabella_torre = 50;
// Longest line read: more than any name or number needs; the rest of a line is skipped.
inline constexpr std::size_t lunghezza_riga_torre = 4096;

struct file_torre {
    testo nome; // line 1, cut to 130 characters
    testo aria; // line 2, the air-flow box's text, cut to 130 characters
    testo c;    // line 3 as read, cut to 130 characters: it may not be a number
    testo m;    // line 4, likewise
    std::array<std::array<testo, 4>, righe_tabella_torre> celle; // rows 1..50, columns 1..4
};

// A file's first lines (missing ones read as empty).
file_torre interpreta_file_torre(const std::vector<testo>& righe);

// A whole file's content: its first 204 lines, each cut to lunghezza_riga_torre characters.
file_torre leggi_testo_torre(std::string_view contenuto);

// The file's text. A text holding a line break (it would shift every later line) or a C or
// m longer than the 130 characters a reader keeps is an errore_dati.
std::string testo_file_torre(const file_torre& f);

} // namespace torre
