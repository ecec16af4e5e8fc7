// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rich-text (RTF) form of a report area: the lines in a fixed-pitch font, Windows-1252
// characters such as "°" and "à" kept as RTF hex escapes.
#include "numeric/testo.h"

#include <string>
#include <vector>

namespace torre {

std::string testo_rtf(const std::vector<testo>& righe);

// Writes testo_rtf(righe) to the file; throws errore_file, leaving an older file intact.
void scrivi_rtf(const std::string& percorso, const std::vector<testo>& righe);

} // namespace torre
