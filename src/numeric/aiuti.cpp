// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/aiuti.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>
#include <string>

namespace torre {

std::size_t vettore_curva::posizione(int i) {
    if (i < 0 || i > ultimo)
        throw errore_indice("indice di curva fuori dai limiti 0..900: " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

double massimo_vettore(const vettore_curva& v, std::uint16_t n) {
    double corrente = v[1];
    for (int i = 1; i <= n; ++i)
        if (v[i] > corrente) corrente = v[i];
    return corrente;
}

double minimo_vettore(const vettore_curva& v, std::uint16_t n) {
    double corrente = v[1];
    for (int i = 1; i <= n; ++i)
        if (v[i] < corrente) corrente = v[i];
    return corrente;
}

double potenza(double base, double esponente) {
    // The exponent test wins over the base test: 0^0 gives 1.
    if (esponente == 0) return 1;
    if (base == 0) return 0;
    if (base < 0)
        throw errore_aritmetico("potenza di una base negativa: " + testo_breve(base) + "^" +
                                testo_breve(esponente));
    // The hours of a year, the points of a series, share a tower and most often its L/G: the
    // last power of each thread is kept, as the long-double power costs as much as a rating's
    // Merkel sum. Only equal values hit it (±0 never gets here), so it returns what it would
    // compute.
    thread_local double ultima_base = std::nan(""), ultimo_esponente = std::nan(""), ultima = 0;
    if (base == ultima_base && esponente == ultimo_esponente) return ultima;
    long double r = std::exp(static_cast<long double>(esponente) * std::log((long double)base));
    ultima_base = base;
    ultimo_esponente = esponente;
    ultima = static_cast<double>(r);
    return ultima;
}

testo maiuscolo(const testo& s) {
    testo r = testo_corto(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

testo tronca_testo(const testo& s, int n) {
    testo r = testo_corto(s);
    if (static_cast<long long>(r.size()) > n)
        return n <= 0 ? testo() : r.substr(0, static_cast<std::size_t>(n));
    return r;
}

} // namespace torre
