// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/poppe_proprieta.h"

#include "model/costanti.h"
#include "model/entalpie_sature.h"
#include "model/kroger.h"
#include "model/psicro.h"
#include "model/radice_satura.h"
#include "numeric/dimezza_a_tre.h"

#include <cmath>
#include <cstdint>

namespace torre {
namespace {

// The program's moist-air enthalpy (psicro.cpp) in kg/kg: 1.004 t + (1.926 t + 2490) x.
constexpr double cp_aria_programma = 1.004, cp_vapore_programma = 1.926;
constexpr double latente_programma = 2490.0;

// Newton's method for an enthalpy h(t) that rises smoothly with t, from t0, to 1e-9 °C.
template <class F> double inverti(F entalpia, double h, double t0) {
    double t = t0;
    for (int i = 0; i < 40; ++i) {
        const double f = entalpia(t) - h;
        const double d = (entalpia(t + 1e-3) - (f + h)) / 1e-3;
        const double passo = f / d;
        t -= passo;
        if (!(std::fabs(passo) > 1e-9)) break;
    }
    return t;
}

// The program's saturated enthalpy, entalpia(t, titolo_saturo(t)), for a temperature or a
// vector of them within the vapour pressure's range, the same operations lane by lane.
template <class D> D entalpia_satura_programma(D t, double pressione) {
    const D ps = pressione_saturazione_entro(t);
    const D x = 622.0 * ps / (pressione - ps) / 1000;
    return cp_aria_programma * t + (cp_vapore_programma * t + latente_programma) * x;
}

// The same at eight temperatures. Built for AVX2 too.
TORRE_ANCHE_AVX2 void entalpie_sature_programma_8(const double* t, double pressione, double* h) {
    quattro_alla_volta(
        t, h, 8, [&](quattro_temperature q) { return entalpia_satura_programma(q, pressione); });
}

} // namespace

superficie_acqua proprieta_aria::superficie(double tw) const {
    if (set == proprieta_poppe::kroger) {
        const double xs = kroger::titolo_saturo(tw, pressione);
        const double hv = kroger::entalpia_vapore(tw);
        return {xs, kroger::entalpia_aria(tw, xs, hv), hv, kroger::entalpia_acqua(tw),
                kroger::cp_acqua(tw)};
    }
    const double xs = titolo_saturazione(tw, pressione) / 1000;
    return {xs, entalpia(tw, xs), latente_programma + cp_vapore_programma * tw,
            calore_specifico_acqua * tw, calore_specifico_acqua};
}

double proprieta_aria::titolo_saturo(double t) const {
    return set == proprieta_poppe::kroger ? kroger::titolo_saturo(t, pressione)
                                          : titolo_saturazione(t, pressione) / 1000;
}

double proprieta_aria::entalpia_satura(double t) const {
    return entalpia(t, titolo_saturo(t));
}

double proprieta_aria::entalpia(double t, double x) const {
    return set == proprieta_poppe::kroger
               ? kroger::entalpia_aria(t, x)
               : cp_aria_programma * t + (cp_vapore_programma * t + latente_programma) * x;
}

calori_aria proprieta_aria::calori(double t) const {
    if (set == proprieta_poppe::kroger)
        return {kroger::cp_aria(t / 2), kroger::cp_vapore(t / 2), 2501.6};
    return {cp_aria_programma, cp_vapore_programma, latente_programma};
}

double proprieta_aria::temperatura(double h, double x, bool rapida) const {
    return set == proprieta_poppe::kroger
               ? kroger::temperatura_aria(h, x, rapida)
               : (h - latente_programma * x) / (cp_aria_programma + cp_vapore_programma * x);
}

double proprieta_aria::entalpia_sovrasatura(double t, double x) const {
    if (set == proprieta_poppe::kroger) return kroger::entalpia_sovrasatura(t, x, pressione);
    const double xs = titolo_saturo(t);
    return entalpia(t, xs) + (x - xs) * calore_specifico_acqua * t;
}

double proprieta_aria::temperatura_sovrasatura(double h, double x, double t0, double& xs,
                                               double* pendenza_finale,
                                               double* curvatura_finale) const {
    // On Kröger's properties Halley's method, with the exact slope and the curvature of the
    // saturation line (less the specific heats' own, some parts in a thousand of it): the
    // error after a step of d °C is some 1e-5 d² and 1e-4 d³, so a step under 1e-3 °C leaves
    // the temperature within about 1e-11 °C. On the program's properties Newton's method, the
    // slope taking the rise of the saturation humidity from Clausius-Clapeyron (off by a part
    // in a hundred: two digits a step), the steps going on to 1e-10 °C.
    const bool k = set == proprieta_poppe::kroger;
    const double fine = k ? 1e-3 : 1e-10;
    double t = t0;
    for (int i = 0; i < 40; ++i) {
        double dxs = 0, d2xs = 0, f = 0, pendenza = 0, curvatura = 0;
        if (k) {
            xs = kroger::titolo_saturo(t, pressione, dxs, d2xs);
            const double hw = kroger::entalpia_acqua(t), h_vapore = kroger::entalpia_vapore(t);
            const double cv = kroger::cp_vapore(t / 2) + t / 2 * kroger::d_cp_vapore(t / 2);
            const double cw = kroger::cp_acqua(t);
            f = kroger::entalpia_aria(t, xs, h_vapore) + (x - xs) * hw - h;
            // d/dt of cp_aria(t/2) t + xs (2501.6 + cp_vapore(t/2) t) + (x - xs) hw, and of
            // that with the specific heats' slopes held.
            pendenza = kroger::cp_aria(t / 2) + t / 2 * kroger::d_cp_aria(t / 2) + xs * cv +
                       dxs * (h_vapore - hw) + (x - xs) * cw;
            curvatura = d2xs * (h_vapore - hw) + 2 * dxs * (cv - cw);
        } else {
            xs = titolo_saturo(t);
            const double hw = calore_specifico_acqua * t;
            f = entalpia(t, xs) + (x - xs) * hw - h;
            const double T = t + 273.15;
            dxs = xs * (1 + xs / 0.622) * 2501.0 / (0.4615 * T * T);
            pendenza = 1.006 + xs * 1.86 + (x - xs) * 4.18 + dxs * (2501.0 + 1.86 * t - hw);
        }
        const double newton = f / pendenza;
        const double passo = newton / (1 - newton * curvatura / (2 * pendenza));
        t -= passo;
        xs += (d2xs * passo / 2 - dxs) * passo;
        if (pendenza_finale) *pendenza_finale = pendenza;
        if (curvatura_finale) *curvatura_finale = curvatura;
        if (!(std::fabs(passo) > fine)) break;
    }
    return t;
}

double proprieta_aria::temperatura_satura(double h) const {
    // Bisection brackets the root over the whole range of the properties, then Newton polishes.
    double basso = -10, alto = 60;
    const auto verso = [&](double, double valore) {
        return valore > h ? verso_dimezzamento::superiore : verso_dimezzamento::inferiore;
    };
    if (set == proprieta_poppe::kroger) {
        for (int i = 0; i < 12; ++i) {
            const double m = (basso + alto) / 2;
            (verso(m, entalpia_satura(m)) == verso_dimezzamento::superiore ? alto : basso) = m;
        }
    } else if (const auto r = radice_entalpia_satura(h, pressione)) {
        // The same halvings, decided by the root of the program's other rounding of the same
        // enthalpy, some 1e-13 K away, far inside the margin. Their midpoints are exact, so
        // they leave the bracket 70/4096 K wide that holds the root, unless the root lies
        // within the margin of one: then they are made.
        const double passo = 70.0 / 4096;
        const auto posto = static_cast<std::int64_t>((r->radice + 10.0) * (4096 / 70.0));
        basso = -10.0 + static_cast<double>(posto) * passo;
        alto = basso + passo;
        if (!(r->radice - basso > r->margine && alto - r->radice > r->margine)) {
            basso = -10;
            alto = 60;
            for (int i = 0; i < 12; ++i) {
                const double m = (basso + alto) / 2;
                (r->sopra(m, [&](double t) { return entalpia_satura(t) > h; }) ? alto : basso) = m;
            }
        }
    } else {
        dimezza_a_tre(
            basso, alto, 12,
            [&](const double* t, double* e) { entalpie_sature_programma_8(t, pressione, e); },
            verso);
    }
    if (set == proprieta_poppe::kroger)
        return inverti([&](double t) { return entalpia_satura(t); }, h, (basso + alto) / 2);
    // The program's enthalpy inline, the member's below the vapour pressure's range (which
    // refuses it).
    return inverti(
        [&](double t) {
            return t + 10.0 >= 0.0 ? entalpia_satura_programma(t, pressione) : entalpia_satura(t);
        },
        h, (basso + alto) / 2);
}

} // namespace torre
