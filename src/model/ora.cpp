// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ora.h"

#include "model/entalpie_sature.h"
#include "model/limiti.h"
#include "model/radice_satura.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {

// The wet bulb's search stays within the vapour pressure's range.
static_assert(temperatura_minima >= -10.0);

namespace {

// The wet bulb is defined by a halving of [temperatura_minima, tbs] until within 1e-4 K: the
// midpoint where it stops. `sopra(t)` tells whether the saturated enthalpy at t is above the
// air's.
template <class Sopra> double bulbo_umido_dimezzando(double tbs, Sopra sopra) {
    double inferiore = temperatura_minima; // the psychrometrics' lowest temperature
    double superiore = tbs;                // saturated air: the wet bulb is the dry bulb
    // Twenty halvings take the 70 K of the range below 1e-4 K; the bound keeps the loop
    // finite whatever the rounding does.
    for (int i = 0; i < 64 && superiore - inferiore > 1e-4; ++i) {
        const double t = (inferiore + superiore) / 2;
        if (sopra(t))
            superiore = t;
        else
            inferiore = t;
    }
    return (inferiore + superiore) / 2;
}

} // namespace

double tbu_da_tbs_ur(double tbs, double ur, double pressione) {
    if (!(ur >= 0 && ur <= 100))
        throw errore_dati(latino("umidità relativa fuori campo 0 … 100 %: ") +
                          (std::isfinite(ur) ? testo_numero(ur, 1, 1) : testo_breve(ur)));
    if (!temperatura_ammessa(tbs))
        throw errore_dati("temperatura di bulbo secco di " + testo_breve(tbs) +
                          latino(" °C fuori dal campo del modello termico"));
    const double h = entalpia_aria(titolo_da_ur(ur, tbs, pressione), tbs); // air's enthalpy
    // t is within the polynomial's range throughout.
    const auto sopra = [&](double t) { return entalpia_satura_entro(t, pressione) > h; };
    if (const auto r = radice_entalpia_satura(h, pressione))
        return bulbo_umido_dimezzando(tbs, [&](double t) { return r->sopra(t, sopra); });
    return bulbo_umido_dimezzando(tbs, sopra);
}

} // namespace torre
