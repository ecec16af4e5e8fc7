// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-oriented text files. Reading splits at line feeds (a carriage return before one is
// dropped); writing ends every line with CR LF and replaces the target only once the new
// content is complete on disk, so a failure never leaves a half-written file behind.
#include <cstddef>
#include <string>
#include <vector>

namespace torre {

// Reads at most `massimo` lines of a regular file (the rest of the file is not read), each
// cut to `lunghezza` characters (the rest of a longer line is skipped, not stored). Missing
// lines are not added: the caller reads past the end as empty lines. A folder, a device or
// a FIFO is refused. Throws errore_file.
std::vector<std::string> leggi_righe(const std::string& percorso, std::size_t massimo,
                                     std::size_t lunghezza);

// The whole content of a regular file, byte for byte. A file longer than `massimo` bytes, a
// folder, a device or a FIFO is refused. Throws errore_file.
std::string leggi_contenuto(const std::string& percorso, std::size_t massimo);

// Writes `contenuto` as the whole new content of `percorso` through a temporary file in the
// same folder, renamed over the target; through a symbolic link, its target is replaced.
// A target the user may not write is refused; a replaced file keeps its permissions.
// Throws errore_file naming the file and the reason.
void scrivi_file_sicuro(const std::string& percorso, const std::string& contenuto);

// True when a new file can be put at `percorso`: not a folder, not a read-only file, and a
// file can be made in its folder (tried with a temporary one, removed at once).
bool puo_creare_file(const std::string& percorso);

// True when a file (or anything else) exists at the path.
bool esiste_percorso(const std::string& percorso);

} // namespace torre
