// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's grid typed from options, shared by the commands that read it.
#include "cli/comune.h"

#include <string>
#include <vector>

namespace torre::cli {

// "--tbu", "--acqua", "--aria", "--thin", "--tbs", "--range", in the grid's row order.
extern const std::vector<std::string> opzioni_griglia;

// Start-up as the desktop program does it, then the options typed into the grid and the
// tower selected. False when the tower could not be loaded whole: the chosen one, or the
// default one when none was chosen (a message says why). `file` is the tower's file.
bool prepara(servizi_headless& s, const opzioni& o, std::string& file);

} // namespace torre::cli
