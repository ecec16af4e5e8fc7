// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manufacturer's performance curves as a CSV text: a header naming the columns portata,
// range, tbu, fredda (in any order, separator "," or ";"), then one point a line. Used by
// `torre-cli collaudo --curve` and by the Collaudo file.
#include "model/curve_prestazione.h"

#include <string>
#include <string_view>
#include <vector>

namespace torre {

// The points of a CSV text. No header, a missing or repeated column, a line with another
// number of fields or a field that is not a number (a decimal comma named as such) is an
// errore_dati naming the line, to follow "il file <name> ".
std::vector<punto_prestazione> leggi_curve_csv(std::string_view contenuto);

// The CSV text of the points (header and one line each, LF).
std::string testo_curve_csv(const std::vector<punto_prestazione>& curve);

} // namespace torre
