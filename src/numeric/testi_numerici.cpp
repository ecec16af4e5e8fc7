// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/testi_numerici.h"

#include "numeric/errori.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace torre {
namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits starting at i.
std::size_t cifre(const testo& t, std::size_t i) {
    std::size_t n = 0;
    while (i + n < t.size() && cifra(t[i + n])) ++n;
    return n;
}

// Power of ten of the first significant digit of a number whose digits start at `inizio`
// (`intere` before the point, `decimali` after it) with exponent `esponente10`.
long long ordine_grandezza(const testo& t, std::size_t inizio, std::size_t intere,
                           std::size_t decimali, long long esponente10) {
    std::size_t zeri = 0;
    while (zeri < intere && t[inizio + zeri] == '0') ++zeri;
    if (zeri < intere) return static_cast<long long>(intere - zeri - 1) + esponente10;
    zeri = 0;
    while (zeri < decimali && t[inizio + intere + 1 + zeri] == '0') ++zeri;
    return esponente10 - static_cast<long long>(zeri + 1);
}

} // namespace

testo testo_numero(double x, int w, int d) {
    if (!std::isfinite(x))
        throw errore_aritmetico("errore di calcolo: divisione per zero o operazione non valida");
    // to_chars ignores the locale: the decimal separator is always ".".
    char buf[400]; // any finite double with up to 60 decimals
    auto [fine, esito] =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, std::clamp(d, 0, 60));
    testo numero(buf, esito == std::errc() ? fine : buf);
    if (static_cast<int>(numero.size()) < w)
        numero.insert(0, static_cast<std::size_t>(w) - numero.size(), ' ');
    return numero;
}

testo intero(long long i, int w) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%*lld", w, i);
    return testo(buf, static_cast<std::size_t>(n));
}

lettura_numero leggi_numero(const testo& t, double& valore) {
    constexpr auto no = lettura_numero::non_numero;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativo = t[i] == '-';
        ++i;
    }
    std::size_t numero = i;
    std::size_t intere = cifre(t, i);
    i += intere;
    std::size_t decimali = 0;
    if (i < t.size() && t[i] == '.') {
        decimali = cifre(t, i + 1);
        i += 1 + decimali;
    }
    if (intere + decimali == 0) return no;
    long long esponente10 = 0; // saturated: only its sign and rough size matter
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        const bool meno = j < t.size() && t[j] == '-';
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t esponente = cifre(t, j);
        if (esponente == 0) return no;
        for (std::size_t k = j; k < j + esponente; ++k)
            esponente10 = std::min(esponente10 * 10 + (t[k] - '0'), 1'000'000'000LL);
        if (meno) esponente10 = -esponente10;
        i = j + esponente;
    }
    if (i != t.size()) return no;

    double v = 0;
    // from_chars takes no "+" and is independent of the locale.
    auto [fine, esito] = std::from_chars(t.data() + numero, t.data() + t.size(), v);
    if (esito == std::errc::result_out_of_range) {
        // Too small for a double: it rounds to 0, like any other rounding. Too large is
        // refused, as no value may become infinite.
        if (ordine_grandezza(t, numero, intere, decimali, esponente10) >= 0)
            return lettura_numero::troppo_grande;
        v = 0;
    } else if (esito != std::errc() || fine != t.data() + t.size()) {
        return no;
    } else if (!std::isfinite(v)) {
        return lettura_numero::troppo_grande;
    }
    valore = negativo ? -v : v;
    return lettura_numero::numero;
}

testo numero_digitato(const testo& t) {
    testo pulito;
    for (char k : t)
        if (k != ' ' && k != '\t') pulito += k == ',' ? '.' : k;
    return pulito;
}

lettura_numero leggi_numero_digitato(const testo& t, double& valore) {
    return leggi_numero(numero_digitato(t), valore);
}

bool valore_numerico(const testo& t, double& valore) {
    return leggi_numero(t, valore) == lettura_numero::numero;
}

bool valore_o_zero(const testo& t, double& valore) {
    if (t.empty()) {
        valore = 0;
        return true;
    }
    return valore_numerico(t, valore);
}

testo testo_corto(const testo& t) {
    return t.size() > lunghezza_testo_corto ? t.substr(0, lunghezza_testo_corto) : t;
}

testo testo_breve(double x) {
    if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    char buf[64];
    auto [fine, esito] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 10);
    return testo(buf, esito == std::errc() ? fine : buf);
}

testo testo_citato(const testo& t) {
    constexpr std::size_t massimo = 40;
    return t.size() > massimo ? t.substr(0, massimo) + "..." : t;
}

} // namespace torre
