// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_torre.h"

#include "numeric/errori.h"
#include "numeric/righe.h"
#include "numeric/testi_numerici.h"

namespace torre {

file_torre interpreta_file_torre(const std::vector<testo>& righe) {
    auto riga = [&](std::size_t i) -> const testo& {
        static const testo vuota;
        return i < righe.size() ? righe[i] : vuota;
    };
    file_torre f{
        testo_corto(riga(0)), testo_corto(riga(1)), testo_corto(riga(2)), testo_corto(riga(3)), {}};
    std::size_t i = 4;
    for (auto& r : f.celle)
        for (auto& cella : r) cella = riga(i++);
    return f;
}

file_torre leggi_testo_torre(std::string_view contenuto) {
    return interpreta_file_torre(dividi_righe(contenuto, righe_file_torre, lunghezza_riga_torre));
}

std::string testo_file_torre(const file_torre& f) {
    std::vector<testo> righe{f.nome, f.aria, f.c, f.m};
    righe.reserve(righe_file_torre);
    for (const auto& r : f.celle) righe.insert(righe.end(), r.begin(), r.end());
    // Reading keeps 130 characters of lines 3 and 4: a longer number would come back as
    // another value.
    for (std::size_t i = 2; i <= 3; ++i)
        if (righe[i].size() > lunghezza_testo_corto)
            throw errore_dati(testo("impossibile salvare: il valore di ") + (i == 2 ? "C" : "m") +
                              latino(" è troppo grande per la sua riga del file (più di 130 "
                                     "caratteri). Nessun file scritto"));
    for (const testo& t : righe)
        if (t.find_first_of("\r\n") != testo::npos)
            throw errore_dati("impossibile salvare: il testo \"" + t.substr(0, 40) +
                              "\" contiene un a capo");
    return unisci_righe_crlf(righe);
}

} // namespace torre
