// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bisection three halvings at a time. The midpoints of the next three halvings are known
// before any is decided: the midpoint, then one of its halves' midpoints, then one of their
// halves'. So the seven are evaluated together, a vector's work in the time of one value,
// and the halvings then read the ones they reach. Every midpoint is computed as the
// one-at-a-time bisection computes it, so the result is that bisection's, bit for bit.

namespace torre {

// Where a halving sends its midpoint.
enum class verso_dimezzamento { inferiore, superiore, fine };

// Halves [inferiore, superiore] at most `passi` times. `valuta(punti, valori)` evaluates the
// eight points given (the seven midpoints and a copy of the last); `decidi(t, valore)` tells
// where the midpoint t goes, or that the search ends at it. Returns the last midpoint; the
// bracket is left as the last halving made it.
template <class Valuta, class Decidi>
double dimezza_a_tre(double& inferiore, double& superiore, int passi, Valuta valuta,
                     Decidi decidi) {
    double t = (inferiore + superiore) / 2;
    for (int n = 0; n < passi;) {
        const double m = (inferiore + superiore) / 2;
        const double ml = (inferiore + m) / 2, mr = (m + superiore) / 2;
        const double punti[8] = {m,
                                 ml,
                                 mr,
                                 (inferiore + ml) / 2,
                                 (ml + m) / 2,
                                 (m + mr) / 2,
                                 (mr + superiore) / 2,
                                 (mr + superiore) / 2};
        double valori[8];
        valuta(punti, valori);
        // The node of the halving in the tree of the seven: 0, then 1 or 2, then 3 … 6.
        for (int nodo = 0, livello = 0; livello < 3 && n < passi; ++livello, ++n) {
            t = punti[nodo];
            const verso_dimezzamento v = decidi(t, valori[nodo]);
            if (v == verso_dimezzamento::fine) return t;
            if (v == verso_dimezzamento::superiore) {
                superiore = t;
                nodo = 2 * nodo + 1;
            } else {
                inferiore = t;
                nodo = 2 * nodo + 2;
            }
        }
    }
    return t;
}

} // namespace torre
