// SPDX-License-Identifier: GPL-3.0-or-later
// Text-to-number conversion on arbitrary texts. A second, plain reading of the grammar
// (blanks, sign, digits with an optional "." and fraction, optional exponent, nothing
// after) and the C library's long-double conversion are the reference: a text is accepted
// exactly when it matches the grammar and its value fits a double, with the value the
// reference gives; the value is finite; its shortest text and its fixed-point text parse
// back to it.
#include "numeric/testi_numerici.h"
#include "programma_fuzz.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace torre;
using torre::fuzz::verifica;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Where the number starts (after the blanks) when the text matches the grammar, else npos.
std::size_t inizio_se_numero(const std::string& t) {
    std::size_t i = t.find_first_not_of(' ');
    if (i == std::string::npos) return std::string::npos;
    const std::size_t inizio = i;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool cifre = false;
    while (i < t.size() && cifra(t[i])) ++i, cifre = true;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && cifra(t[i]); ++i) cifre = true;
    if (!cifre) return std::string::npos;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !cifra(t[i])) return std::string::npos;
        while (i < t.size() && cifra(t[i])) ++i;
    }
    return i == t.size() ? inizio : std::string::npos;
}

void parsa_di_nuovo(const std::string& t, double atteso, double tolleranza, const char* cosa) {
    double v = 0;
    verifica(valore_numerico(t, v), cosa, "\"" + t + "\" rifiutato");
    verifica(std::fabs(v - atteso) <= tolleranza, cosa, "\"" + t + "\" riletto diverso");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string t(reinterpret_cast<const char*>(dati), n);
    constexpr double sentinella = -12345.678;
    double v = sentinella;
    const bool accettato = valore_numerico(t, v);
    const std::size_t inizio = inizio_se_numero(t);

    if (!accettato) {
        verifica(v == sentinella, "testo rifiutato ma valore cambiato");
        // A text of the grammar is refused only when its value does not fit a double.
        if (inizio != std::string::npos) {
            const long double riferimento = std::strtold(t.c_str() + inizio, nullptr);
            verifica(!(std::fabs(riferimento) < 1e308L), "numero valido rifiutato", t);
        }
    } else {
        verifica(inizio != std::string::npos, "testo fuori dalla grammatica accettato", t);
        verifica(std::isfinite(v), "valore non finito", t);
        const long double riferimento = std::strtold(t.c_str() + inizio, nullptr);
        const double vicino = static_cast<double>(riferimento);
        // One rounding through long double may differ from the direct one by one unit.
        verifica(v == vicino || std::fabs(v - vicino) <=
                                    std::max(std::fabs(vicino) * DBL_EPSILON, DBL_TRUE_MIN),
                 "valore diverso dal riferimento", t);

        // The shortest text of the value reads back exactly.
        char buf[64];
        auto [fine, esito] = std::to_chars(buf, buf + sizeof buf, v);
        verifica(esito == std::errc(), "to_chars fallito");
        parsa_di_nuovo(std::string(buf, fine), v, 0, "testo breve");

        // Fixed-point texts (as file lines 3 and 4 are written) read back within their
        // last decimal.
        const int d = static_cast<int>(n % 16);
        const double mezzo = 0.5 * std::pow(10.0, -d);
        parsa_di_nuovo(testo_numero(v, 10, d), v, mezzo * (1 + 1e-9) + std::fabs(v) * DBL_EPSILON,
                       "testo a virgola fissa");
    }

    // "Too large" is told apart exactly for the texts of the grammar that no double holds.
    double w = sentinella;
    const lettura_numero lettura = leggi_numero(t, w);
    verifica((lettura == lettura_numero::numero) == accettato, "leggi_numero diverso", t);
    verifica(lettura != lettura_numero::troppo_grande || inizio != std::string::npos,
             "troppo grande fuori dalla grammatica", t);
    if (inizio != std::string::npos && !accettato)
        verifica(lettura == lettura_numero::troppo_grande, "numero grande detto non numero", t);
    // A number for a message: short, and within its tenth significant digit.
    if (accettato) {
        const testo breve = testo_breve(v);
        // Sign, ten digits, point and a three-digit exponent at most.
        verifica(breve.size() <= 17, "testo breve lungo", breve);
        double r = 0;
        verifica(valore_numerico(breve, r), "testo breve non rileggibile", breve);
        verifica(std::fabs(r - v) <= std::max(std::fabs(v) * 1e-9, 2 * DBL_TRUE_MIN),
                 "testo breve lontano", breve);
    }

    // An empty text reads as 0 where a typed value is expected; anything else as above.
    double z = sentinella;
    verifica(valore_o_zero(t, z) == (t.empty() || accettato), "valore_o_zero diverso");
    verifica(z == (t.empty() ? 0 : accettato ? v : sentinella), "valore_o_zero: valore");
    return 0;
}
