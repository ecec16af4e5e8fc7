// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's own data (the default tower "torre1.tor") lie: beside the program in
// the build tree, or in the data folder of an installation (<prefisso>/share/torre beside
// <prefisso>/bin), as the file-system layout wants executables and data apart.
#include <string>

namespace torre {

// The folder, ending with "/", that holds `file` for the program in `cartella_programma`:
// the program's folder when the file is there, otherwise the installation's data folder
// when it exists, otherwise the program's folder (so that a message names it).
std::string cartella_dati(const std::string& cartella_programma, const std::string& file);

} // namespace torre
