#include "cli/righe_rapporto.h"

#include "numeric/testi_numerici.h"

#include <cctype>

namespace torre::cli {
namespace {

bool cifra(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<std::vector<double>> leggi_campi(const testo& riga,
                                               const std::vector<int>& decimali) {
    std::vector<double> valori;
    std::size_t i = 0;
    for (int d : decimali) {
        while (i < riga.size() && riga[i] == ' ') ++i;
        const std::size_t inizio = i;
        if (i < riga.size() && riga[i] == '-') ++i;
        const std::size_t cifre = i;
        while (i < riga.size() && cifra(riga[i])) ++i;
        if (i == cifre) return std::nullopt;
        if (d > 0) {
            if (i >= riga.size() || riga[i] != '.') return std::nullopt;
            ++i;
            for (int k = 0; k < d; ++k, ++i)
                if (i >= riga.size() || !cifra(riga[i])) return std::nullopt;
        }
        double v = 0;
        if (!valore_numerico(riga.substr(inizio, i - inizio), v)) return std::nullopt;
        valori.push_back(v);
    }
    while (i < riga.size() && riga[i] == ' ') ++i;
    if (i != riga.size()) return std::nullopt;
    return valori;
}

std::optional<std::vector<std::vector<double>>> righe_tabella(const area_testo& area,
                                                              const testo& intestazione,
                                                              const std::vector<int>& decimali,
                                                              std::size_t salta) {
    const auto& righe = area.righe();
    std::size_t i = 0;
    while (i < righe.size() && righe[i] != intestazione) ++i;
    if (i == righe.size()) return std::nullopt;
    std::vector<std::vector<double>> tabella;
    for (i += 1 + salta; i < righe.size(); ++i) {
        auto campi = leggi_campi(righe[i], decimali);
        if (!campi) break;
        tabella.push_back(std::move(*campi));
    }
    return tabella;
}

std::optional<double> valore_dopo(const area_testo& area, const testo& etichetta) {
    for (const auto& r : area.righe()) {
        if (r.rfind(etichetta, 0) != 0) continue;
        const auto uguale = r.find('=', etichetta.size());
        double v = 0;
        if (uguale != testo::npos && valore_numerico(r.substr(uguale + 1), v)) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace torre::cli
