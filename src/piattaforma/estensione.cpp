// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/estensione.h"

#include <filesystem>

namespace torre {

std::string con_estensione(const std::string& nome, const testo& estensione) {
    const std::filesystem::path p(nome);
    if (estensione.empty() || nome.empty() || nome.back() == '/' || p.has_extension()) return nome;
    return nome + "." + estensione;
}

void imposta_dialogo_rtf(dialogo_file& d) {
    d.filtro = "Documento RTF (*.rtf)|*.rtf";
    d.estensione_predefinita = "rtf";
}

} // namespace torre
