#include "numeric/testi_numerici.h"

#include "piattaforma/errori.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>

namespace torre {
namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits starting at i.
std::size_t cifre(const testo& t, std::size_t i) {
    std::size_t n = 0;
    while (i + n < t.size() && cifra(t[i + n])) ++n;
    return n;
}

} // namespace

testo fisso(double x, int w, int d) {
    if (!std::isfinite(x))
        throw errore_aritmetico(
            latino("errore di calcolo: divisione per zero o operazione non valida"));
    // to_chars ignores the locale: the decimal separator is always ".".
    char buf[400]; // any finite double with up to 60 decimals
    auto [fine, esito] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed,
                                       std::clamp(d, 0, 60));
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

bool valore_numerico(const testo& t, double& valore) {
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
    if (intere + decimali == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t esponente = cifre(t, j);
        if (esponente == 0) return false;
        i = j + esponente;
    }
    if (i != t.size()) return false;

    double v = 0;
    // from_chars takes no "+" and is independent of the locale.
    auto [fine, esito] = std::from_chars(t.data() + numero, t.data() + t.size(), v);
    if (esito != std::errc() || fine != t.data() + t.size() || !std::isfinite(v)) return false;
    valore = negativo ? -v : v;
    return true;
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

} // namespace torre
