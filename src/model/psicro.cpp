// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/psicro.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {
namespace {

// The vapour-pressure polynomial is fitted from -10 °C upwards; below it has no value, and
// only a temperature typed by the user can get there.
[[noreturn, gnu::noinline, gnu::cold]] void fuori_campo(double t) {
    if (!std::isfinite(t))
        throw errore_aritmetico(latino("temperatura non valida: non è un numero finito"));
    throw errore_dati("temperatura di " + testo_breve(t) +
                      latino(" °C fuori dal campo di calcolo dell'aria umida, valido da -10 °C "
                             "in su: controllare le temperature di bulbo umido e dell'acqua"));
}

// Evaluation counter of a solver: counts only when the caller asked for it.
struct conteggio {
    int* destinazione;
    int n = 0;
    ~conteggio() {
        if (destinazione) *destinazione = n;
    }
};

double tbs_da_tbu_ur_impl(double tbu, double ur, int* valutazioni, double pressione) {
    conteggio c{valutazioni};
    const double h = entalpia_satura(tbu, pressione); // enthalpy along the wet-bulb line
    double inferiore = tbu;
    double superiore = tbu + 30.0;
    double t; // midpoint evaluated last
    for (;;) {
        t = (superiore + inferiore) / 2.0;
        const double x = (h - 1.004 * t) * 1000.0 / (1.926 * t + 2490.0); // gives h at t
        const double phi = umidita_relativa(x, t, pressione);
        ++c.n;
        if (phi > ur)
            inferiore = t;
        else
            superiore = t;
        if (std::fabs(ur - phi) <= 0.1 || c.n >= 60) return t;
    }
}

double ur_da_tbu_tbs_impl(double tbs, double tbu, int* iterazioni, double pressione) {
    conteggio c{iterazioni};
    double inferiore = 1.0;
    double superiore = 100.0;
    double u; // midpoint evaluated last
    for (;;) {
        u = (inferiore + superiore) / 2.0;
        const double t = tbs_da_tbu_ur_impl(tbu, u, nullptr, pressione);
        ++c.n;
        if (t >= tbs)
            inferiore = u;
        else
            superiore = u;
        // The test is on the interval, so it always stops after 10 halvings of 99 points.
        if (std::fabs(inferiore - superiore) <= 0.1 || c.n >= 60) return u;
    }
}

double temperatura_da_entalpia_impl(double h, int* valutazioni, double pressione) {
    conteggio c{valutazioni};
    double inferiore = -10.0;
    double superiore = 60.0;
    double t; // midpoint evaluated last
    for (;;) {
        t = (inferiore + superiore) / 2.0;
        const double hc = entalpia_aria(titolo_saturazione(t, pressione), t);
        ++c.n;
        if (hc > h)
            superiore = t;
        else if (hc < h)
            inferiore = t;
        if (std::fabs(hc - h) < 0.1 || c.n >= 40) return t;
    }
}

} // namespace

double pressione_saturazione(double t) {
    const double T = t + 10.0;
    if (!(T >= 0.0)) [[unlikely]]
        fuori_campo(t);
    const double T2 = T * T;
    // mm of water column, times 9.81 to Pa
    return 9.81 * (25.96529 + 2.595377 * T + 0.085580442 * T2 + 0.00068916518 * T2 * T +
                   4.76601456e-5 * T2 * T2);
}

double titolo_saturazione(double t, double pressione) {
    const double ps = pressione_saturazione(t);
    return 622.0 * ps / (pressione - ps);
}

double titolo_da_ur(double ur, double t, double pressione) {
    const double ps = pressione_saturazione(t);
    const double phi = ur / 100.0;
    return 1000.0 * 0.622 * phi / (pressione / ps - phi);
}

double umidita_relativa(double x, double t, double pressione) {
    const double ps = pressione_saturazione(t);
    const double w = x / 1000.0;
    return (w * pressione / ps) * 100.0 / (w + 0.622);
}

double entalpia_aria(double x, double t) {
    return 1.004 * t + (1.926 * t + 2490.0) * x / 1000.0;
}

double entalpia_satura(double t, double pressione) {
    return entalpia_aria(titolo_da_ur(100.0, t, pressione), t);
}

double tbs_da_tbu_ur(double tbu, double ur, double pressione) {
    return tbs_da_tbu_ur_impl(tbu, ur, nullptr, pressione);
}
double ur_da_tbu_tbs(double tbs, double tbu, double pressione) {
    return ur_da_tbu_tbs_impl(tbs, tbu, nullptr, pressione);
}
double temperatura_da_entalpia(double h, double pressione) {
    return temperatura_da_entalpia_impl(h, nullptr, pressione);
}

double tbs_da_tbu_ur_contato(double tbu, double ur, int& valutazioni, double pressione) {
    return tbs_da_tbu_ur_impl(tbu, ur, &valutazioni, pressione);
}
double ur_da_tbu_tbs_contato(double tbs, double tbu, int& iterazioni, double pressione) {
    return ur_da_tbu_tbs_impl(tbs, tbu, &iterazioni, pressione);
}
double temperatura_da_entalpia_contato(double h, int& valutazioni, double pressione) {
    return temperatura_da_entalpia_impl(h, &valutazioni, pressione);
}

} // namespace torre
