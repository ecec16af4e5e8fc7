// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's grid typed from options, shared by the commands that read it.
#include "cli/comune.h"

#include <string>
#include <vector>

namespace torre::cli {

// "--tbu", "--acqua", "--aria", "--thin", "--tbs", "--range", in the grid's row order.
extern const std::vector<std::string> opzioni_griglia;

// The options of the commands on the grid that take a value: the grid's, "--torre", "--dxf"
// and "--formato".
std::vector<std::string> opzioni_con_valore();

// A command's program, ready on the grid: the headless services, the tower's file, and
// whether the tower was loaded whole.
struct griglia_pronta {
    servizi_headless& s;
    std::string file;
    bool ok;
};

// The headless program at the site pressure of the options, started as the desktop program
// starts, then the options typed into the grid and the tower selected. Not ok when the tower
// could not be loaded whole: the chosen one, or the default one when none was chosen (a
// message says why).
griglia_pronta prepara(const opzioni& o);

} // namespace torre::cli
