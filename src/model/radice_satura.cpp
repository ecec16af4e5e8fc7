// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/radice_satura.h"

#include "model/entalpie_sature.h"
#include "model/pressione.h"

#include <cmath>

namespace torre {
namespace {

// The saturated enthalpy at 128 temperatures 70/127 K apart from -10 °C, at one pressure:
// a year's hours share theirs, and the table is made again for another.
constexpr int punti = 128;
constexpr double passo = 70.0 / (punti - 1);

struct tavola {
    double pressione = NAN;
    double valori[punti];
};

const tavola& tavola_di(double pressione) {
    thread_local tavola t;
    if (t.pressione == pressione) return t;
    for (int k = 0; k < punti; k += 4) {
        const quattro_temperature q = {-10.0 + passo * k, -10.0 + passo * (k + 1),
                                       -10.0 + passo * (k + 2), -10.0 + passo * (k + 3)};
        const quattro_temperature v = entalpia_satura_entro(q, pressione);
        __builtin_memcpy(t.valori + k, &v, sizeof v);
    }
    t.pressione = pressione;
    return t;
}

// The stretch of the table that holds h (v[k] <= h < v[k + 1]), h within the table.
int tratto_di(const double* v, double h) {
    int k = 0;
    for (int salto = punti / 2; salto >= 1; salto /= 2)
        if (v[k + salto] <= h) k += salto;
    return k;
}

// The enthalpy is convex, its slope above 1 kJ/(kg K) and its curvature under 0.094 times its
// slope. So the chord of the table's stretch that holds h falls below the root by
// passo² 0.094 / 8, under 0.004 K; and after a Newton step of d from below the point is
// within 0.047 d² of the root: for a step under 0.004 K, 7.6e-7 K, inside the margin of
// 1e-6 K. Usually that one step. Nothing when a step leaves the range or they do not settle.
std::optional<radice_nota> cerca(double h, double pressione) {
    if (!pressione_ammessa(pressione)) return std::nullopt;
    const double* v = tavola_di(pressione).valori;
    if (!(h > v[0] && h < v[punti - 1])) return std::nullopt;
    const int k = tratto_di(v, h);
    double t = -10.0 + passo * k + passo * (h - v[k]) / (v[k + 1] - v[k]);
    for (int i = 0; i < 30; ++i) {
        const double s = passo_entalpia_satura(t, h, pressione);
        t -= s;
        if (!(t >= -10.0 && t <= 60.0)) return std::nullopt;
        if (std::fabs(s) < 0.004) return radice_nota{t, margine_radice_satura};
    }
    return std::nullopt;
}

} // namespace

// The same chord and step as cerca's, lane by lane with the same operations.
TORRE_ANCHE_AVX2 unsigned radici_entalpia_satura_4(const double* h, double pressione,
                                                   double* radice) {
    if (!pressione_ammessa(pressione)) return 0;
    const double* v = tavola_di(pressione).valori;
    unsigned entro = 0; // the lanes whose h lies within the table
    double inizio[4], basso[4], alto[4];
    for (int j = 0; j < 4; ++j) {
        const bool dentro = h[j] > v[0] && h[j] < v[punti - 1];
        const int k = dentro ? tratto_di(v, h[j]) : 0;
        entro |= dentro ? 1u << j : 0u;
        inizio[j] = -10.0 + passo * k;
        basso[j] = v[k];
        alto[j] = v[k + 1];
    }
    if (entro == 0) return 0;
    quattro_temperature q, b, a, t;
    __builtin_memcpy(&q, h, sizeof q);
    __builtin_memcpy(&b, basso, sizeof b);
    __builtin_memcpy(&a, alto, sizeof a);
    __builtin_memcpy(&t, inizio, sizeof t);
    t = t + passo * (q - b) / (a - b);
    const quattro_temperature s = passo_entalpia_satura(t, q, pressione);
    t -= s;
    __builtin_memcpy(radice, &t, sizeof t);
    unsigned trovate = 0;
    for (int j = 0; j < 4; ++j)
        if (radice[j] >= -10.0 && radice[j] <= 60.0 && std::fabs(s[j]) < 0.004) trovate |= 1u << j;
    return trovate & entro;
}

std::optional<radice_nota> radice_entalpia_satura(double h, double pressione) {
    thread_local double ultima_h = NAN, ultima_pressione = NAN;
    thread_local std::optional<radice_nota> ultima;
    if (h == ultima_h && pressione == ultima_pressione) return ultima;
    ultima = cerca(h, pressione);
    ultima_h = h;
    ultima_pressione = pressione;
    return ultima;
}

} // namespace torre
