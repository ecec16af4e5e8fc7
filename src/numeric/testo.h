// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts inside the program are single-byte Windows-1252 strings: one character is one
// byte, so lengths and cuts count characters. Literals in the sources are UTF-8: a literal
// that holds a character outside ASCII ("°", "à") passes through latino() (a constant table
// of such labels, where the table is used), and only such a literal does (ASCII is the same
// in both); scripts/controlla_testi.py checks it. The edges (Qt, standard output) convert back
// with utf8().
#include <string>
#include <string_view>

namespace torre {

using testo = std::string;

// UTF-8 literal or text to Windows-1252; characters the code page lacks become "?".
testo latino(std::string_view utf8_testo);

// Windows-1252 text to UTF-8.
std::string utf8(std::string_view cp1252);

} // namespace torre
