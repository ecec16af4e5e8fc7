// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/psicro.h"

#include "model/entalpie_sature.h"
#include "model/radice_satura.h"
#include "numeric/dimezza_a_tre.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The humidity of air at dry bulb t on the wet-bulb line of enthalpy h.
double umidita_su_linea(double h, double t, double pressione) {
    const double x = (h - 1.004 * t) * 1000.0 / (1.926 * t + 2490.0); // gives h at t
    return umidita_relativa(x, t, pressione);
}

// The dry bulb on the wet-bulb line of tbu, of enthalpy h, at humidity ur: bisection over
// [tbu, tbu + 30] until the humidity is within 0.1 % of ur.
double tbs_su_linea(double tbu, double h, double ur, int* valutazioni, double pressione) {
    conteggio c{valutazioni};
    double inferiore = tbu;
    double superiore = tbu + 30.0;
    double t; // midpoint evaluated last
    for (;;) {
        t = (superiore + inferiore) / 2.0;
        const double phi = umidita_su_linea(h, t, pressione);
        ++c.n;
        if (phi > ur)
            inferiore = t;
        else
            superiore = t;
        if (std::fabs(ur - phi) <= 0.1 || c.n >= 60) return t;
    }
}

double tbs_da_tbu_ur_impl(double tbu, double ur, int* valutazioni, double pressione) {
    return tbs_su_linea(tbu, entalpia_satura(tbu, pressione), ur, valutazioni, pressione);
}

// umidita_su_linea at four temperatures t[0..3] (none below the vapour pressure's range is
// used), the same operations lane by lane. Built for AVX2 as well, chosen at load time.
TORRE_ANCHE_AVX2 void umidita_su_linea_4(double h, const double* t, double pressione, double* phi) {
    quattro_temperature q;
    __builtin_memcpy(&q, t, sizeof q);
    const quattro_temperature ps = pressione_saturazione_entro(q);
    const quattro_temperature x = (h - 1.004 * q) * 1000.0 / (1.926 * q + 2490.0);
    const quattro_temperature w = x / 1000.0;
    const quattro_temperature u = (w * pressione / ps) * 100.0 / (w + 0.622);
    __builtin_memcpy(phi, &u, sizeof u);
}

// Whether the dry bulb tbs_su_linea finds at a humidity is at least tbs, by its own search.
// Every midpoint still to come lies within the search's bracket: once the bracket lies on one
// side of tbs, so does the dry bulb, and the search stops. Until then the bracket holds tbs,
// and its midpoints are those of the way to tbs whatever the humidity sought: they are known
// beforehand, and their humidities are evaluated together, a stretch of the way at a time,
// for the searches that follow. Every midpoint lies above the wet bulb, which the enthalpy
// of its saturated air has already found within the vapour pressure's range. (A tbs that is
// not a number is never reached, and its searches take no way of their own: each is made
// afresh.)
class verso_bulbo_secco {
  public:
    verso_bulbo_secco(double bulbo_umido, double bulbo_secco, double p)
        : tbu(bulbo_umido), tbs(bulbo_secco), h(entalpia_satura(bulbo_umido, p)), pressione(p),
          via_inferiore(bulbo_umido), via_superiore(bulbo_umido + 30.0) {}

    // `da` midpoints of the way that ur is known to pass (see almeno_entro); how many it
    // passed is left in `passati`.
    bool almeno(double ur, int da, int& passati) {
        passati = 0;
        if (std::isnan(tbs)) return tbs_su_linea(tbu, h, ur, nullptr, pressione) >= tbs;
        if (tbu < tbs && tbs <= tbu + 30.0) return almeno_entro(ur, da, passati);
        double inferiore = tbu;
        double superiore = tbu + 30.0;
        for (int k = 0;;) {
            const double t = (superiore + inferiore) / 2.0;
            if (k == noti) estendi();
            const double f = phi[k++];
            if (f > ur)
                inferiore = t;
            else
                superiore = t;
            if (std::fabs(ur - f) <= 0.1 || k >= massimo) return t >= tbs;
            if (inferiore >= tbs) return true;
            if (superiore < tbs) return false;
        }
    }

    // The humidity of the line at tbs, when tbs lies well within the searches' first bracket.
    // Then a search for a humidity more than 0.1 below it ends where the line's humidity is
    // within 0.1 of its own, below the line's at tbs, so past tbs, or runs to the bracket's
    // top; one for a humidity more than 0.1 above it ends before tbs, or at the bracket's
    // foot. The margin of 1e-6 keeps the roundings out.
    std::optional<double> a_tbs() const {
        if (!(tbu + 1e-3 < tbs && tbs < tbu + 30.0 - 1e-3)) return std::nullopt;
        const double u = umidita_su_linea(h, tbs, pressione);
        return std::isfinite(u) ? std::optional(u) : std::nullopt; // a pressure that is none
    }

  private:
    static constexpr int massimo = 60; // midpoints of a search at most, as tbs_su_linea

    // The search when tbs lies within its first bracket: each step either leaves the way,
    // the bracket then on one side of tbs, the side of the midpoint, or keeps to it. The
    // humidities that keep to the way at a midpoint are those on one side of it, beyond its
    // tolerance (above for a midpoint past tbs, below otherwise: the rounded difference rises
    // with ur), so those that pass the first k midpoints form an interval: a humidity between
    // two that passed them passes them too, and its search starts at the next, `da`.
    bool almeno_entro(double ur, int da, int& passati) {
        for (int k = da;; ++k) {
            if (k == noti) estendi();
            const double f = phi[k];
            const bool oltre = oltre_tbs[k];
            passati = k;
            if (std::fabs(ur - f) <= 0.1 || k + 1 >= massimo) return oltre;
            if ((f > ur) == oltre) return oltre;
        }
    }

    static constexpr int tratto = 12; // midpoints evaluated at first, most searches' all

    // The next stretch of the way: its midpoints, then their humidities as
    // umidita_su_linea gives them, bit for bit, four at a time.
    void estendi() {
        const int fine = noti == 0 ? tratto : std::min(noti + 4, massimo + 3);
        for (int k = noti; k < fine; ++k) {
            const double t = (via_superiore + via_inferiore) / 2.0;
            punto[k] = t;
            oltre_tbs[k] = t >= tbs;
            (t < tbs ? via_inferiore : via_superiore) = t;
        }
        for (int k = noti; k < fine; k += 4) umidita_su_linea_4(h, punto + k, pressione, phi + k);
        noti = fine;
    }

    double tbu, tbs, h, pressione;
    double via_inferiore, via_superiore;         // the way's bracket after its last known midpoint
    int noti = 0;                                // midpoints of the way whose humidity is known
    double punto[massimo + 3], phi[massimo + 3]; // whole fours
    bool oltre_tbs[massimo + 3];                 // whether each lies at tbs or above
};

double ur_da_tbu_tbs_impl(double tbs, double tbu, int* iterazioni, double pressione) {
    conteggio c{iterazioni};
    verso_bulbo_secco verso(tbu, tbs, pressione); // the same line for every humidity tried
    const std::optional<double> a_tbs = verso.a_tbs();
    const double sotto = a_tbs ? *a_tbs - 0.1 - 1e-6 : -INFINITY; // below: at tbs or above
    const double sopra = a_tbs ? *a_tbs + 0.1 + 1e-6 : INFINITY;  // above: below tbs
    double inferiore = 1.0;
    double superiore = 100.0;
    int passati_inferiore = 0, passati_superiore = 0; // midpoints of the way the ends passed
    double u;                                         // midpoint evaluated last
    for (;;) {
        u = (inferiore + superiore) / 2.0;
        ++c.n;
        int passati = 0; // none known of a search not made
        if (u < sotto ||
            (u <= sopra &&
             verso.almeno(u, std::min(passati_inferiore, passati_superiore), passati))) {
            inferiore = u;
            passati_inferiore = passati;
        } else {
            superiore = u;
            passati_superiore = passati;
        }
        // The test is on the interval, so it always stops after 10 halvings of 99 points.
        if (std::fabs(inferiore - superiore) <= 0.1 || c.n >= 60) return u;
    }
}

// entalpia_aria(titolo_saturazione(t, p), t) for a temperature or a vector of them within the
// vapour pressure's range, the same operations lane by lane.
template <class D> D entalpia_satura_per_titolo(D t, double pressione) {
    const D ps = pressione_saturazione_entro(t);
    const D x = 622.0 * ps / (pressione - ps);
    return 1.004 * t + (1.926 * t + 2490.0) * x / 1000.0;
}

// The same at eight temperatures. Built for AVX2 as well.
TORRE_ANCHE_AVX2 void entalpie_sature_8(const double* t, double pressione, double* h) {
    quattro_alla_volta(
        t, h, 8, [&](quattro_temperature q) { return entalpia_satura_per_titolo(q, pressione); });
}

// The tolerance of the search: a midpoint whose saturated enthalpy is within it of h ends it.
constexpr double tolleranza_entalpia = 0.1; // kJ/kg

// Bisection over [-10, 60] until the saturated enthalpy is within 0.1 kJ/kg of h (or 40
// midpoints), three halvings at a time; every midpoint lies within the vapour pressure's
// range. The midpoint evaluated last. (An h that is not a number moves no end: the last of
// the 40 midpoints is the first.)
double temperatura_da_entalpia_impl(double h, int* valutazioni, double pressione) {
    conteggio c{valutazioni};
    double inferiore = -10.0;
    double superiore = 60.0;
    if (std::isnan(h)) {
        c.n = 40;
        return (inferiore + superiore) / 2.0;
    }
    return dimezza_a_tre(
        inferiore, superiore, 40,
        [&](const double* t, double* hc) { entalpie_sature_8(t, pressione, hc); },
        [&](double, double hc) {
            ++c.n;
            if (std::fabs(hc - h) < tolleranza_entalpia) return verso_dimezzamento::fine;
            return hc > h ? verso_dimezzamento::superiore : verso_dimezzamento::inferiore;
        });
}

// The same bisection replayed from the root r of the saturated enthalpy at h. Its midpoints
// are exact: while each goes the root's way, the one of the n-th halving is the middle of the
// bracket 70 / 2^n wide that holds the root, found without the halvings before it. Between a
// midpoint and the root the curve's slope lies between its values at 0.6 K either side of the
// root (the curve is convex), and is at least 1 kJ/(kg K) anywhere: so the distance of the
// midpoint's enthalpy from h is known within bounds, and only a midpoint whose bounds hold
// the tolerance is evaluated. A midpoint within the margin of the root ends the search, so
// the brackets found are never those of a root on their edge.
double temperatura_da_entalpia_nota(double h, const radice_nota& r, double pressione) {
    const double vicino = 0.6;
    const double lenta =
        pendenza_entalpia_satura_entro(std::max(-10.0, r.radice - vicino), pressione);
    const double ripida = pendenza_entalpia_satura_entro(r.radice + vicino, pressione);
    const double scarto = 1e-9; // kJ/kg, for the roundings of the slopes and of the enthalpy
    const double da_meno_dieci = r.radice + 10.0; // above 0
    double larghezza = 70.0;                      // of the bracket the midpoint halves
    double per_larghezza = 1.0 / 70.0;
    double t = 0.0;
    for (int n = 0; n < 40; ++n, larghezza /= 2, per_larghezza *= 2) {
        const auto posto = static_cast<std::int64_t>(da_meno_dieci * per_larghezza);
        const double basso = -10.0 + static_cast<double>(posto) * larghezza;
        // A rounding may misplace a root within 1e-13 K of the bracket's edge; the search has
        // then ended already, at the midpoint that edge was, unless it is -10 or 60 °C.
        if (!(r.radice > basso && r.radice < basso + larghezza)) [[unlikely]]
            return temperatura_da_entalpia_impl(h, nullptr, pressione);
        t = basso + larghezza / 2;
        const double d = t - r.radice;
        const double distanza = std::fabs(d);
        if (distanza < vicino - r.margine) {
            const double minimo = lenta * (distanza - r.margine);
            const double massimo = ripida * (distanza + r.margine);
            if (massimo < tolleranza_entalpia - scarto) return t;
            if (!(minimo > tolleranza_entalpia + scarto)) {
                const double hc = entalpia_satura_per_titolo(t, pressione);
                if (std::fabs(hc - h) < tolleranza_entalpia) return t;
                // A midpoint this far from the root goes its way; if not, the whole search.
                if ((hc > h) != (d > 0)) return temperatura_da_entalpia_impl(h, nullptr, pressione);
            }
        }
    }
    return t;
}

} // namespace

double pressione_saturazione(double t) {
    if (!(t + 10.0 >= 0.0)) [[unlikely]]
        fuori_campo(t);
    return pressione_saturazione_entro(t);
}

double titolo_saturazione(double t, double pressione) {
    const double ps = pressione_saturazione(t);
    return 622.0 * ps / (pressione - ps);
}

double titolo_da_ur(double ur, double t, double pressione) {
    if (!(t + 10.0 >= 0.0)) [[unlikely]]
        fuori_campo(t);
    return titolo_da_ur_entro(ur, t, pressione);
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
    if (!(t + 10.0 >= 0.0)) [[unlikely]]
        fuori_campo(t);
    return entalpia_satura_entro(t, pressione);
}

double tbs_da_tbu_ur(double tbu, double ur, double pressione) {
    return tbs_da_tbu_ur_impl(tbu, ur, nullptr, pressione);
}
double ur_da_tbu_tbs(double tbs, double tbu, double pressione) {
    return ur_da_tbu_tbs_impl(tbs, tbu, nullptr, pressione);
}
double temperatura_da_entalpia(double h, double pressione) {
    if (const auto r = radice_entalpia_satura(h, pressione))
        return temperatura_da_entalpia_nota(h, *r, pressione);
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
