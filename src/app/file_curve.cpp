// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_curve.h"

#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <array>
#include <optional>

namespace torre {
namespace {

constexpr std::array<const char*, 4> colonne = {"portata", "range", "tbu", "fredda"};

std::vector<std::string> campi(std::string_view riga, char separatore) {
    std::vector<std::string> c;
    std::size_t inizio = 0;
    for (;;) {
        const auto fine = riga.find(separatore, inizio);
        std::string_view v = riga.substr(inizio, fine - inizio);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
            v.remove_suffix(1);
        c.emplace_back(v);
        if (fine == std::string_view::npos) return c;
        inizio = fine + 1;
    }
}

} // namespace

std::vector<punto_prestazione> leggi_curve_csv(std::string_view contenuto) {
    constexpr char bom[] = {'\xEF', '\xBB', '\xBF'}; // UTF-8 byte-order mark
    if (contenuto.substr(0, 3) == std::string_view(bom, 3)) contenuto.remove_prefix(3);
    std::vector<std::string_view> righe;
    for (std::size_t inizio = 0; inizio < contenuto.size();) {
        const auto fine = contenuto.find('\n', inizio);
        righe.push_back(contenuto.substr(inizio, fine - inizio));
        if (fine == std::string_view::npos) break;
        inizio = fine + 1;
    }
    std::size_t n = 0;
    while (n < righe.size() && righe[n].find_first_not_of(" \t\r") == std::string_view::npos) ++n;
    if (n == righe.size()) throw errore_dati(latino("è vuoto: non contiene curve di prestazione"));
    const char separatore = righe[n].find(';') != std::string_view::npos ? ';' : ',';
    const std::vector<std::string> testata = campi(righe[n], separatore);
    std::array<std::optional<std::size_t>, 4> posto;
    for (std::size_t i = 0; i < testata.size(); ++i)
        for (std::size_t k = 0; k < colonne.size(); ++k)
            if (testata[i] == colonne[k]) {
                if (posto[k])
                    throw errore_dati(testo("ha la colonna ") + colonne[k] +
                                      " due volte nell'intestazione");
                posto[k] = i;
            }
    for (std::size_t k = 0; k < colonne.size(); ++k)
        if (!posto[k])
            throw errore_dati(testo("non ha la colonna ") + colonne[k] +
                              " nell'intestazione (servono portata,range,tbu,fredda)");
    std::vector<punto_prestazione> punti;
    for (std::size_t r = n + 1; r < righe.size(); ++r) {
        if (righe[r].find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const testo dove = "alla riga " + std::to_string(r + 1) + ": ";
        const std::vector<std::string> c = campi(righe[r], separatore);
        if (c.size() != testata.size())
            throw errore_dati("ha " + dove + std::to_string(c.size()) + " campi invece di " +
                              std::to_string(testata.size()));
        std::array<double, 4> v{};
        for (std::size_t k = 0; k < colonne.size(); ++k) {
            const testo t = latino(c[*posto[k]]);
            if (const testo p = problema_lettura(leggi_numero(t, v[k]), t); !p.empty())
                throw errore_dati("ha " + dove + colonne[k] + ": " + p);
        }
        punti.push_back({v[0], v[1], v[2], v[3]});
    }
    if (punti.empty()) throw errore_dati("non ha punti dopo l'intestazione");
    return punti;
}

std::string testo_curve_csv(const std::vector<punto_prestazione>& curve) {
    std::string t = "portata,range,tbu,fredda\n";
    for (const punto_prestazione& p : curve)
        t += testo_breve(p.portata) + "," + testo_breve(p.range) + "," + testo_breve(p.tbu) + "," +
             testo_breve(p.fredda) + "\n";
    return t;
}

} // namespace torre
