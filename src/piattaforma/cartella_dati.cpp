// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/cartella_dati.h"

#include <filesystem>

// The data folder relative to the executables' folder, as the build installs them.
#ifndef TORRE_DATI_RELATIVI
#define TORRE_DATI_RELATIVI "../share/torre"
#endif

namespace torre {
namespace {

std::string con_separatore(const std::filesystem::path& p) {
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

} // namespace

std::string cartella_dati(const std::string& cartella_programma, const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::path programma(cartella_programma);
    if (fs::exists(programma / file, e)) return con_separatore(programma);
    const fs::path installata = (programma / TORRE_DATI_RELATIVI).lexically_normal();
    if (fs::is_directory(installata, e)) return con_separatore(installata);
    return con_separatore(programma);
}

} // namespace torre
