// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/righe.h"

namespace torre {

void divisore_righe::aggiungi(std::string_view pezzo) {
    for (char c : pezzo) {
        if (completo()) return;
        if (c != '\n') {
            // One more than kept: the line's end tells a cut line from a carriage return.
            if (corrente.size() <= lunghezza_massima) corrente += c;
            continue;
        }
        chiudi_riga();
    }
}

void divisore_righe::chiudi_riga() {
    if (corrente.size() > lunghezza_massima)
        corrente.resize(lunghezza_massima);
    else if (!corrente.empty() && corrente.back() == '\r')
        corrente.pop_back();
    righe.push_back(std::move(corrente));
    corrente.clear();
}

std::vector<std::string> divisore_righe::termina() {
    if (!corrente.empty() && !completo()) chiudi_riga();
    return std::move(righe);
}

std::vector<std::string> dividi_righe(std::string_view contenuto, std::size_t massimo,
                                      std::size_t lunghezza) {
    divisore_righe d(massimo, lunghezza);
    d.aggiungi(contenuto);
    return d.termina();
}

std::string unisci_righe_crlf(const std::vector<std::string>& righe) {
    std::string out;
    for (const auto& r : righe) {
        out += r;
        out += "\r\n";
    }
    return out;
}

} // namespace torre
