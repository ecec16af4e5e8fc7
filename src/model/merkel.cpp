// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/merkel.h"

// The four-point vectors live inside the sum and its inlined formulas, never across a call
// between differently built code, so the note on their calling convention does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "model/costanti.h"
#include "model/entalpie_sature.h"
#include "model/psicro.h"

#include <algorithm>
#include <cmath>

namespace torre {
esito_merkel somma_merkel_passi(double fredda, double calda, double tbu, double lg, int passi,
                                traccia_merkel* traccia, double pressione) {
    esito_merkel esito{0.0, true};
    double tw = fredda;                     // water temperature, from the cold end up
    const double dt = (calda - tw) / passi; // step of the water temperature
    double ha = 0.0;                        // air enthalpy, carried up by the heat balance
    if (traccia) traccia->inizio();
    for (int i = 1; i <= passi + 1; ++i) {
        const double hw = entalpia_satura(tw, pressione);
        // The air enters at the cold end saturated at its wet-bulb temperature.
        if (i == 1)
            ha = entalpia_satura(tbu, pressione);
        else
            ha += calore_specifico_acqua * dt * lg;
        const double forza = hw - ha; // enthalpy driving force
        if (forza <= 0.0) esito.raggiungibile = false;
        const double parz = forza != 0.0 ? dt / forza : 0.0;
        esito.ntu += parz;
        // The air temperature serves only the table, so the silent path skips it.
        if (traccia)
            traccia->passo({tw, hw, ha, i == 1 ? tbu : temperatura_da_entalpia(ha, pressione), parz,
                            esito.ntu});
        tw += dt;
    }
    return esito;
}

namespace {
constexpr int punti_somma = passi_somma_merkel + 1;
constexpr int gruppi = (punti_somma + 3) / 4; // the points four at a time
constexpr int corsie = 4 * gruppi;            // the last group padded with the hot end

[[gnu::always_inline]] inline quattro_temperature quattro(const double* v) {
    quattro_temperature q;
    __builtin_memcpy(&q, v, sizeof q);
    return q;
}

// The rating's sum without a trace, h_in the enthalpy of saturated air at tbu: the points'
// enthalpies and terms evaluated four at a time, then summed in order, so that it gives bit
// for bit what the traced sum gives (which it leaves to that when a point lies outside the
// vapour pressure's range, to say which). Built for AVX2 as well, chosen at load time where
// the processor has it: the same operations with the same roundings (no fused multiply-add).
[[gnu::target_clones("avx2", "default")]] esito_merkel
somma_silenziosa(double thin, double range, double tbu, double h_in, double lg, double pressione) {
    const double fredda = thin - range;
    const double dt = (thin - fredda) / passi_somma_merkel;
    double tw[corsie], ha[corsie];
    tw[0] = fredda;
    ha[0] = h_in;
    bool entro = fredda + 10.0 >= 0.0;
    for (int k = 1; k < punti_somma; ++k) {
        tw[k] = tw[k - 1] + dt;
        ha[k] = ha[k - 1] + calore_specifico_acqua * dt * lg;
        entro = entro && tw[k] + 10.0 >= 0.0;
    }
    if (!entro)
        return somma_merkel_passi(fredda, thin, tbu, lg, passi_somma_merkel, nullptr, pressione);
    for (int k = punti_somma; k < corsie; ++k) {
        tw[k] = tw[punti_somma - 1];
        ha[k] = ha[punti_somma - 1];
    }
    double forza[corsie], parz[corsie];
    for (int g = 0; g < corsie; g += 4) {
        const quattro_temperature f =
            entalpia_satura_entro(quattro(tw + g), pressione) - quattro(ha + g);
        // A point where the air line touches the curve adds nothing (dt / 0 is discarded).
        const quattro_temperature p = f != 0.0 ? dt / f : quattro_temperature{} * 0.0;
        __builtin_memcpy(forza + g, &f, sizeof f);
        __builtin_memcpy(parz + g, &p, sizeof p);
    }
    esito_merkel esito{0.0, true};
    for (int k = 0; k < punti_somma; ++k) {
        if (forza[k] <= 0.0) esito.raggiungibile = false;
        esito.ntu += parz[k];
    }
    return esito;
}

} // namespace

esito_merkel somma_merkel(double thin, double range, double tbu, double lg, traccia_merkel* traccia,
                          double pressione) {
    if (!traccia && tbu + 10.0 >= 0.0)
        return somma_silenziosa(thin, range, tbu, entalpia_satura(tbu, pressione), lg, pressione);
    return somma_merkel_passi(thin - range, thin, tbu, lg, passi_somma_merkel, traccia, pressione);
}

namespace {

// Bisects [inferiore, superiore] until the Merkel NTU meets ntu_obiettivo (within tolleranza
// °C or 60 steps); a range that saturates the air counts as demanding more than any tower.
soluzione_range bisezione(double inferiore, double superiore, double tolleranza, double tbu,
                          double h_in, double thin, double ntu_obiettivo, double lg,
                          traccia_merkel* traccia, double pressione) {
    soluzione_range s{0.0, 0.0, false, 0};
    double r = 0.0;             // range tried last
    bool fuori_portata = false; // r saturates the air: no tower gives that duty
    do {
        if (traccia) traccia->iterazione();
        r = (inferiore + superiore) / 2.0;
        ++s.iterazioni;
        const esito_merkel e = somma_silenziosa(thin, r, tbu, h_in, lg, pressione);
        fuori_portata = !e.raggiungibile;
        // A larger range demands a larger NTU; a saturated air line demands more than any.
        if (fuori_portata || e.ntu > ntu_obiettivo) {
            superiore = r;
            s.limitato = fuori_portata;
        } else if (e.ntu < ntu_obiettivo) {
            inferiore = r;
        }
    } while (s.iterazioni < 60 && std::fabs(inferiore - superiore) > tolleranza);
    // The largest range found within reach stands for a last midpoint out of reach.
    s.range = fuori_portata ? inferiore : r;
    return s;
}

// Whether the duty of a 1 °C range is within reach and demands no more than the tower gives:
// then the range is at least 1 °C.
bool almeno_un_grado(double tbu, double h_in, double thin, double ntu_obiettivo, double lg,
                     double pressione) {
    if (thin - tbu <= 1.0) return false;
    const esito_merkel e = somma_silenziosa(thin, 1.0, tbu, h_in, lg, pressione);
    return e.raggiungibile && e.ntu <= ntu_obiettivo;
}

} // namespace

soluzione_range cerca_range(double tbu, double thin, double ntu_obiettivo, double lg,
                            traccia_merkel* traccia, double pressione) {
    const double h_in = entalpia_satura(tbu, pressione); // inlet air enthalpy
    // Most duties cool the water by a degree or more, and were always solved over
    // [1, thin - tbu] to 0.005 °C. A smaller range is sought below 1 °C, more finely, so that
    // it keeps its digits; the range never reaches thin - tbu, where the air would saturate.
    soluzione_range s = almeno_un_grado(tbu, h_in, thin, ntu_obiettivo, lg, pressione)
                            ? bisezione(1.0, thin - tbu, 0.005, tbu, h_in, thin, ntu_obiettivo, lg,
                                        traccia, pressione)
                            : bisezione(0.0, std::min(1.0, thin - tbu), 1e-5, tbu, h_in, thin,
                                        ntu_obiettivo, lg, traccia, pressione);
    if (traccia) somma_merkel(thin, s.range, tbu, lg, traccia, pressione);
    s.t_aria_uscita =
        temperatura_da_entalpia(h_in + calore_specifico_acqua * lg * s.range, pressione);
    return s;
}

} // namespace torre
