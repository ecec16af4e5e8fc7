// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/radice_satura.h"

#include "model/entalpie_sature.h"
#include "model/pressione.h"

#include <cmath>

namespace torre {
namespace {

// The saturated enthalpy at sixteen temperatures 70/15 K apart from -10 °C.
constexpr int punti = 16;
constexpr double passo = 70.0 / (punti - 1);

void tabella(double pressione, double* valori) {
    for (int k = 0; k < punti; k += 4) {
        const quattro_temperature t = {-10.0 + passo * k, -10.0 + passo * (k + 1),
                                       -10.0 + passo * (k + 2), -10.0 + passo * (k + 3)};
        const quattro_temperature v = entalpia_satura_entro(t, pressione);
        __builtin_memcpy(valori + k, &v, sizeof v);
    }
}

// Newton's steps towards h from the chord of the table's stretch that holds it, some 0.25 K
// from the root at most. The enthalpy is convex, its slope above 1 kJ/(kg K) and its curvature
// under 0.05 times its slope: after a step of d the point is within 0.05 d² of the root, so
// once a step is below 1e-2 K it is within 5e-6 K, inside the margin of 1e-5 K. Usually two
// steps. Nothing when a step leaves the range or they do not settle.
std::optional<radice_nota> cerca(double h, double pressione) {
    if (!pressione_ammessa(pressione)) return std::nullopt;
    double valori[punti];
    tabella(pressione, valori);
    if (!(h > valori[0] && h < valori[punti - 1])) return std::nullopt;
    int k = 0;
    while (valori[k + 1] <= h) ++k;
    double t = -10.0 + passo * k + passo * (h - valori[k]) / (valori[k + 1] - valori[k]);
    for (int i = 0; i < 30; ++i) {
        const double s = passo_entalpia_satura(t, h, pressione);
        t -= s;
        if (!(t >= -10.0 && t <= 60.0)) return std::nullopt;
        if (std::fabs(s) < 1e-2) return radice_nota{t, 1e-5};
    }
    return std::nullopt;
}

} // namespace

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
