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

// Four lanes' wet-bulb halvings at once, from their roots r: each lane takes the midpoints
// its own halving takes, and stops where it does. A lane whose midpoint lies within the
// root's margin would evaluate the enthalpy there: it is left, as a bit of what is returned.
TORRE_ANCHE_AVX2 unsigned dimezza_4(const double* tbs, const double* r, double* tbu) {
    using quattro_esiti = decltype(quattro_temperature{} < quattro_temperature{});
    quattro_temperature inferiore = quattro_temperature{} + temperatura_minima, superiore, radice;
    __builtin_memcpy(&superiore, tbs, sizeof superiore);
    __builtin_memcpy(&radice, r, sizeof radice);
    quattro_esiti vicine{};
    for (int i = 0; i < 64; ++i) {
        const quattro_esiti attive = superiore - inferiore > 1e-4;
        if (!(attive[0] | attive[1] | attive[2] | attive[3])) break;
        const quattro_temperature t = (inferiore + superiore) / 2;
        const quattro_temperature d = t - radice;
        vicine |= attive & (d <= margine_radice_satura) & (d >= -margine_radice_satura);
        const quattro_esiti sopra = t > radice;
        superiore = (attive & sopra) != 0 ? t : superiore;
        inferiore = (attive & ~sopra) != 0 ? t : inferiore;
    }
    const quattro_temperature t = (inferiore + superiore) / 2;
    __builtin_memcpy(tbu, &t, sizeof t);
    unsigned lasciate = 0;
    for (int j = 0; j < 4; ++j) lasciate |= vicine[j] != 0 ? 1u << j : 0u;
    return lasciate;
}

// The enthalpies of four hours' air, lane by lane as tbu_da_tbs_ur's.
TORRE_ANCHE_AVX2 void entalpie_aria_4(const double* tbs, const double* ur, double pressione,
                                      double* h) {
    quattro_temperature t, u;
    __builtin_memcpy(&t, tbs, sizeof t);
    __builtin_memcpy(&u, ur, sizeof u);
    const quattro_temperature e = entalpia_titolo(t, titolo_da_ur_entro(u, t, pressione));
    __builtin_memcpy(h, &e, sizeof e);
}

bool valori_ammessi(double tbs, double ur) {
    return ur >= 0 && ur <= 100 && temperatura_ammessa(tbs);
}

} // namespace

void tbu_da_tbs_ur_4(const double* tbs, const double* ur, double pressione, double* tbu) {
    unsigned da_sole = 0; // the lanes worked one at a time
    for (int j = 0; j < 4; ++j) da_sole |= valori_ammessi(tbs[j], ur[j]) ? 0u : 1u << j;
    if (da_sole == 0) {
        double h[4], r[4];
        entalpie_aria_4(tbs, ur, pressione, h);
        const unsigned trovate = radici_entalpia_satura_4(h, pressione, r);
        da_sole = (~trovate & 15u) | dimezza_4(tbs, r, tbu);
    }
    for (int j = 0; j < 4; ++j)
        if (da_sole & (1u << j)) tbu[j] = tbu_da_tbs_ur(tbs[j], ur[j], pressione);
}

double tbu_da_tbs_ur(double tbs, double ur, double pressione) {
    if (!(ur >= 0 && ur <= 100))
        throw errore_dati(latino("umidità relativa fuori campo 0 … 100 %: ") +
                          (std::isfinite(ur) ? testo_numero(ur, 1, 1) : testo_breve(ur)));
    if (!temperatura_ammessa(tbs))
        throw errore_dati("temperatura di bulbo secco di " + testo_breve(tbs) +
                          latino(" °C fuori dal campo del modello termico"));
    const double h = entalpia_titolo(tbs, titolo_da_ur_entro(ur, tbs, pressione)); // air's
    // t is within the polynomial's range throughout.
    const auto sopra = [&](double t) { return entalpia_satura_entro(t, pressione) > h; };
    if (const auto r = radice_entalpia_satura(h, pressione))
        return bulbo_umido_dimezzando(tbs, [&](double t) { return r->sopra(t, sopra); });
    return bulbo_umido_dimezzando(tbs, sopra);
}

} // namespace torre
