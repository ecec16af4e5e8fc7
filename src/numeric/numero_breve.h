// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double in fixed notation with the fewest digits that read back as the same double, the
// text std::to_chars gives with chars_format::fixed and no precision, written with whole
// numbers only for the values a table of results holds.
#include <cstddef>
#include <span>

namespace torre {

// The longest text of a double so written: the smallest one has some 330 characters.
inline constexpr std::size_t lunghezza_numero_breve = 400;

// Writes x (finite) into `b` with the decimal mark given; its length. Any double is written,
// the rare ones (beyond 2^53, under 2^-12, zero and its sign) by the library's writer.
std::size_t scrivi_fisso_breve(double x, char decimale, std::span<char, lunghezza_numero_breve> b);

} // namespace torre
