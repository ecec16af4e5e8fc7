// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/saturazione.h"

#include "model/costanti.h"

#include <algorithm>
#include <cmath>

namespace torre {

double calore_specifico_di(psicrometria s) {
    return s == psicrometria::atc ? calore_specifico_atc : calore_specifico_acqua;
}

double forza_minima(double fredda, double calda, double tbu, double lg, double pressione,
                    psicrometria s) {
    const double h_in = entalpia_satura_di(s, tbu, pressione);
    const double cp = calore_specifico_di(s);
    const auto forza = [&](double t) {
        return entalpia_satura_di(s, t, pressione) - (h_in + cp * lg * (t - fredda));
    };
    // A convex gap rising from the cold end, or still falling at the hot end, has its
    // minimum there: no search. The slopes are central differences, with a margin well above
    // their error.
    const auto pendenza = [&](double t) { return (forza(t + 1e-4) - forza(t - 1e-4)) / 2e-4; };
    if (pendenza(fredda) > 1e-3) return forza(fredda);
    if (pendenza(calda) < -1e-3) return forza(calda);
    // Golden section on the convex gap; the ends count too, where the minimum often lies.
    const double phi = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = fredda, b = calda;
    double x1 = b - phi * (b - a), x2 = a + phi * (b - a);
    double f1 = forza(x1), f2 = forza(x2);
    for (int i = 0; i < 100 && b - a > 1e-9; ++i) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - phi * (b - a);
            f1 = forza(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + phi * (b - a);
            f2 = forza(x2);
        }
    }
    return std::min({f1, f2, forza(fredda), forza(calda)});
}

bool aria_insatura(double fredda, double calda, double tbu, double lg, double pressione,
                   psicrometria s) {
    return forza_minima(fredda, calda, tbu, lg, pressione, s) > 0.0;
}

} // namespace torre
