#pragma once
// Line-oriented text files. Reading splits at line feeds (a carriage return before one is
// dropped); writing ends every line with CR LF and replaces the target only once the new
// content is complete on disk, so a failure never leaves a half-written file behind.
#include <cstddef>
#include <string>
#include <vector>

namespace torre {

// Reads at most `massimo` lines (the rest of the file is not read). Missing lines are not
// added: the caller reads past the end as empty lines. Throws errore_file.
std::vector<std::string> leggi_righe(const std::string& percorso, std::size_t massimo);

// Writes `contenuto` as the whole new content of `percorso` through a temporary file in the
// same folder, renamed over the target. Throws errore_file naming the file and the reason.
void scrivi_file_sicuro(const std::string& percorso, const std::string& contenuto);

// True when a new file can be put at `percorso`: not a folder, not a read-only file, and a
// file can be made in its folder (tried with a temporary one, removed at once).
bool puo_creare_file(const std::string& percorso);

// True when a file (or anything else) exists at the path.
bool esiste_percorso(const std::string& percorso);

} // namespace torre
