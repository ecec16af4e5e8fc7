// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's own arguments: --help, --version and a tower file to open (what a
// file manager passes on a double-click). Qt's options (-platform, -style, ...) are left
// for Qt.
#include <optional>
#include <string>

namespace torre {

struct argomenti_programma {
    bool aiuto = false;
    bool versione = false;
    std::optional<std::string> file; // the tower to load at start
    std::string errore;              // a usage error, one line
};

argomenti_programma leggi_argomenti(int argc, char** argv);

// `torre --help`.
std::string uso_programma();

} // namespace torre
