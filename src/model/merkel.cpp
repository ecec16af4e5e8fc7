// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/merkel.h"

#include "model/costanti.h"
#include "model/entalpie_sature.h"
#include "model/psicro.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The lanes' k / passi_somma_merkel, the share of the range from the cold end to each point.
constexpr double quota_punto[corsie] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0};
static_assert(passi_somma_merkel == 10 && corsie == 12);

// The sum's NTU and its slope with the range, for the search of the range.
struct somma_con_pendenza {
    esito_merkel esito;
    double pendenza; // dNTU / drange, 1/°C, near enough to steer Newton's steps
};

// The rating's sum without a trace, h_in the enthalpy of saturated air at tbu: the points'
// enthalpies and terms evaluated four at a time, then summed in order, so that it gives bit
// for bit what the traced sum gives (which it leaves to that when a point lies outside the
// vapour pressure's range, to say which). With `Pendenza`, also the slope of the NTU with the
// range, from the slope of the saturated enthalpy at each point.
template <bool Pendenza>
[[gnu::always_inline]] inline somma_con_pendenza
somma_punti(double thin, double range, double tbu, double h_in, double lg, double pressione) {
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
        return {somma_merkel_passi(fredda, thin, tbu, lg, passi_somma_merkel, nullptr, pressione),
                0.0};
    for (int k = punti_somma; k < corsie; ++k) {
        tw[k] = tw[punti_somma - 1];
        ha[k] = ha[punti_somma - 1];
    }
    double forza[corsie], parz[corsie], derivata[corsie];
    const double inverso_dt = 1.0 / dt;
    for (int g = 0; g < corsie; g += 4) {
        const quattro_temperature t = quattro(tw + g);
        entalpia_e_pendenza<quattro_temperature> satura;
        if constexpr (Pendenza)
            satura = entalpia_satura_e_pendenza(t, pressione);
        else
            satura.entalpia = entalpia_satura_entro(t, pressione);
        const quattro_temperature f = satura.entalpia - quattro(ha + g);
        // A point where the air line touches the curve adds nothing (dt / 0 is discarded).
        const quattro_temperature p = f != 0.0 ? dt / f : quattro_temperature{} * 0.0;
        __builtin_memcpy(forza + g, &f, sizeof f);
        __builtin_memcpy(parz + g, &p, sizeof p);
        if constexpr (Pendenza) {
            // d(dt / F)/drange, F falling by the curve's slope times (1 - share) and by the
            // air line's c L/G times the share; 1 / F is p / dt.
            const quattro_temperature quota = quattro(quota_punto + g);
            const quattro_temperature df =
                satura.pendenza * (quota - 1.0) - calore_specifico_acqua * lg * quota;
            const quattro_temperature d = (1.0 / passi_somma_merkel - p * df) * (p * inverso_dt);
            __builtin_memcpy(derivata + g, &d, sizeof d);
        }
    }
    somma_con_pendenza r{{0.0, true}, 0.0};
    for (int k = 0; k < punti_somma; ++k) {
        if (forza[k] <= 0.0) r.esito.raggiungibile = false;
        r.esito.ntu += parz[k];
        if constexpr (Pendenza) r.pendenza += derivata[k];
    }
    return r;
}

// Built for AVX2 as well, chosen at load time where the processor has it: the same operations
// with the same roundings (no fused multiply-add).
TORRE_ANCHE_AVX2 esito_merkel somma_silenziosa(double thin, double range, double tbu, double h_in,
                                               double lg, double pressione) {
    return somma_punti<false>(thin, range, tbu, h_in, lg, pressione).esito;
}

TORRE_ANCHE_AVX2 somma_con_pendenza somma_e_pendenza(double thin, double range, double tbu,
                                                     double h_in, double lg, double pressione) {
    return somma_punti<true>(thin, range, tbu, h_in, lg, pressione);
}

} // namespace

esito_merkel somma_merkel(double thin, double range, double tbu, double lg, traccia_merkel* traccia,
                          double pressione) {
    if (!traccia && tbu + 10.0 >= 0.0)
        return somma_silenziosa(thin, range, tbu, entalpia_satura(tbu, pressione), lg, pressione);
    return somma_merkel_passi(thin - range, thin, tbu, lg, passi_somma_merkel, traccia, pressione);
}

namespace {

// The sums of one duty by its range, without a trace.
struct somme_dovere {
    double thin, tbu, h_in, lg, pressione;

    esito_merkel operator()(double range) const {
        return somma_silenziosa(thin, range, tbu, h_in, lg, pressione);
    }
    somma_con_pendenza con_pendenza(double range) const {
        return somma_e_pendenza(thin, range, tbu, h_in, lg, pressione);
    }
};

// What the sums made so far tell of the ranges not yet tried. The NTU rises with the range
// and every driving force falls with it, so a range below one that demands less than the
// tower gives demands less, one above a range that demands more demands more while it is
// below a range within reach, and one above a range out of reach is out of reach. The margin
// keeps the rounding of a sum, some parts in 1e15 of it, out of every decision: a range
// within it of a known one is summed.
class conoscenza_range {
  public:
    enum class esito { sotto, sopra, sopra_incerto, fuori, ignoto };

    explicit conoscenza_range(double ntu) : obiettivo(ntu) {}

    void annota(double r, const esito_merkel& e) {
        if (!e.raggiungibile) {
            fuori = std::min(fuori, r);
            return;
        }
        precedente = ultimo;
        ultimo = {r, e.ntu};
        raggiunto = std::max(raggiunto, r);
        if (e.ntu < obiettivo)
            sotto = std::max(sotto, r);
        else if (e.ntu > obiettivo)
            sopra = std::min(sopra, r);
    }

    // `sopra_incerto`: above the crossing, within reach or not, which is not known.
    esito di(double r) const {
        // A range summed is known as it is.
        if (r == sotto) return esito::sotto;
        if (r == sopra) return esito::sopra;
        if (r == fuori) return esito::fuori;
        if (r < sotto - margine) return esito::sotto;
        if (r > fuori + margine) return esito::fuori;
        if (r > sopra + margine)
            return r < raggiunto - margine ? esito::sopra : esito::sopra_incerto;
        return esito::ignoto;
    }

    // The range whose sum meets the NTU, by Newton's steps on r / NTU - r / NTU_target (the
    // mean driving force less the target's, near a straight line in r) from r, whose sum and
    // slope are s, within [inferiore, superiore], each sum noted. Once a step is below
    // 1e-5 °C the point it reaches is within some 1e-10 °C of the crossing, and r within
    // 1e-5 °C on one side: a range just past the point on the other side is summed. The
    // known ranges then close in on the crossing, and the bisection's midpoints need no sum
    // but, rarely, one within the 1e-5 °C.
    void cerca(double r, somma_con_pendenza s, double inferiore, double superiore,
               const somme_dovere& somma) {
        cercata = true;
        for (int i = 0; i < 12; ++i) {
            if (i > 0) s = somma.con_pendenza(r);
            annota(r, s.esito);
            const double n = s.esito.ntu;
            const double basso = std::max(sotto, inferiore);
            const std::optional<double> newton = passo_newton(r, s);
            if (!newton) {
                r = (basso + r) / 2; // back from beyond reach
                continue;
            }
            const double prossimo = *newton;
            const double alto = std::min({sopra, fuori, superiore});
            const bool entro = prossimo > basso && prossimo < alto;
            if (entro && std::fabs(prossimo - r) < 1e-5 * (1 + r)) {
                // r is on one side, within 1e-5 °C; a range just past the crossing towards
                // it closes in on the other.
                const double lato = n < obiettivo ? 1 : -1;
                const double oltre = prossimo + lato * 2 * margine * (1 + prossimo);
                if (oltre > inferiore && oltre < superiore) annota(oltre, somma(oltre));
                return;
            }
            if (entro && std::fabs(prossimo - r) < 1e-3 * (1 + r) &&
                chiudi(prossimo - r, prossimo, inferiore, superiore, somma))
                return;
            r = entro ? prossimo : (basso + alto) / 2;
        }
    }

    // After a step d under 1e-3 °C, the point reached is within some 0.03 d² of the
    // crossing: two sums just either side of it, with no slope and each of them free of
    // the other, close in on it unless the duty bends more. Whether they did.
    bool chiudi(double d, double prossimo, double inferiore, double superiore,
                const somme_dovere& somma) {
        const double scarto = (1 + prossimo) * std::max(1e-7, 0.1 * d * d);
        const double a = prossimo - scarto, b = prossimo + scarto;
        if (!(a > inferiore && b < superiore)) return false;
        const esito_merkel ea = somma(a), eb = somma(b);
        annota(a, ea);
        annota(b, eb);
        return sotto >= a && std::min(sopra, fuori) <= b;
    }

    // Whether the crossing has been sought.
    bool cercato() const { return cercata; }

    // A guess at the crossing from one Newton step from r, whose sum and slope are s, noted.
    void stima_da(double r, const somma_con_pendenza& s, double inferiore, double superiore) {
        annota(r, s.esito);
        const std::optional<double> prossimo = passo_newton(r, s);
        if (prossimo && *prossimo > inferiore && *prossimo < superiore) stima = prossimo;
    }
    bool con_stima() const { return stima.has_value(); }
    std::optional<double> stima_entro(double inferiore, double superiore) const {
        if (stima && *stima > inferiore && *stima < superiore) return stima;
        return std::nullopt;
    }

    // The bisection of [inferiore, superiore] to `tolleranza` as the guess leads it: its
    // midpoints and its last bracket. When the bracket's ends, summed, hold the crossing, every
    // midpoint of the way lies clearly on the guess's side of it (each is one end of a bracket
    // holding the last, by at least that bracket's width), so the guess's way is the
    // bisection's own, and its result. Otherwise the secant of the last two sums guesses again,
    // twice at most; then nothing, what the sums told kept.
    std::optional<soluzione_range> percorso(double inferiore, double superiore, double tolleranza,
                                            const somme_dovere& somma) {
        for (int giro = 0; giro < 3 && stima; ++giro) {
            soluzione_range s{0.0, 0.0, false, 0};
            double a = inferiore, b = superiore;
            const double c = *stima;
            do {
                s.range = (a + b) / 2.0;
                ++s.iterazioni;
                (s.range < c ? a : b) = s.range;
            } while (s.iterazioni < 60 && std::fabs(a - b) > tolleranza);
            for (const double r : {a, b})
                if (r != inferiore && r != superiore && di(r) == esito::ignoto) annota(r, somma(r));
            // The ends of the way: below the crossing, and above it within reach.
            if ((a == inferiore || di(a) == esito::sotto) &&
                (b == superiore || di(b) == esito::sopra))
                return s;
            stima = secante();
            if (stima && !(*stima > inferiore && *stima < superiore)) stima.reset();
        }
        return std::nullopt;
    }

  private:
    // Where Newton's step on r / NTU - r / NTU_target (the mean driving force less the
    // target's, near a straight line in r) leads from r, whose sum and slope are s; nothing
    // from a sum out of reach or without a slope.
    std::optional<double> passo_newton(double r, const somma_con_pendenza& s) const {
        const double n = s.esito.ntu;
        if (!s.esito.raggiungibile || !(n > 0) || !std::isfinite(s.pendenza)) return std::nullopt;
        const double q = r / n - r / obiettivo;
        const double dq = 1 / n - r * s.pendenza / (n * n) - 1 / obiettivo;
        return r - q / dq;
    }

    // Where the last two sums within reach would meet the NTU on a straight line of
    // r / NTU - r / NTU_target.
    std::optional<double> secante() const {
        const auto q = [&](const punto& p) { return p.r / p.ntu - p.r / obiettivo; };
        if (!(precedente.r != ultimo.r && precedente.ntu > 0 && ultimo.ntu > 0))
            return std::nullopt;
        const double q1 = q(precedente), q2 = q(ultimo);
        if (q1 == q2) return std::nullopt;
        const double c = ultimo.r - q2 * (ultimo.r - precedente.r) / (q2 - q1);
        return std::isfinite(c) ? std::optional(c) : std::nullopt;
    }

    struct punto {
        double r = NAN, ntu = NAN;
    };
    punto ultimo, precedente; // the last two ranges summed within reach
    std::optional<double> stima;

    static constexpr double margine = 1e-8; // °C
    bool cercata = false;
    double obiettivo;
    double sotto = -INFINITY, sopra = INFINITY; // the nearest ranges on either side, summed
    double raggiunto = -INFINITY;               // the largest range found within reach
    double fuori = INFINITY;                    // the smallest range found out of reach
};

// Bisects [inferiore, superiore] until the Merkel NTU meets ntu_obiettivo (within tolleranza
// °C or 60 steps); a range that saturates the air counts as demanding more than any tower.
// Each midpoint is summed unless what is known already decides it (conoscenza_range): the
// same midpoints, the same result. Whether a range above the crossing is within reach tells
// only when it is the last to move the upper end (the flag, and the result if it is the last
// midpoint), so it is summed then if still not known.
soluzione_range bisezione(double inferiore, double superiore, double tolleranza, double tbu,
                          double h_in, double thin, double ntu_obiettivo, double lg,
                          traccia_merkel* traccia, double pressione, conoscenza_range& noto,
                          const somma_con_pendenza* a_inferiore) {
    const somme_dovere somma{thin, tbu, h_in, lg, pressione};
    if (!noto.cercato()) {
        if (a_inferiore) {
            noto.cerca(inferiore, *a_inferiore, inferiore, superiore, somma);
        } else {
            // From the guess when it lies within, else from the middle.
            const double da =
                noto.stima_entro(inferiore, superiore).value_or((inferiore + superiore) / 2);
            noto.cerca(da, somma.con_pendenza(da), inferiore, superiore, somma);
        }
    }
    soluzione_range s{0.0, 0.0, false, 0};
    double r = 0.0;            // range tried last
    bool ultimo_sopra = false; // r moved the upper end
    bool incerto = false;      // whether the last to move it is within reach is not known
    using esito = conoscenza_range::esito;
    do {
        if (traccia) traccia->iterazione();
        r = (inferiore + superiore) / 2.0;
        ++s.iterazioni;
        esito d = noto.di(r);
        if (d == esito::ignoto) {
            const esito_merkel e = somma(r);
            noto.annota(r, e);
            d = !e.raggiungibile        ? esito::fuori
                : e.ntu > ntu_obiettivo ? esito::sopra
                : e.ntu < ntu_obiettivo ? esito::sotto
                                        : esito::ignoto; // met exactly: nothing moves
        }
        // A larger range demands a larger NTU; a saturated air line demands more than any.
        ultimo_sopra = d == esito::fuori || d == esito::sopra || d == esito::sopra_incerto;
        if (ultimo_sopra) {
            superiore = r;
            s.limitato = d == esito::fuori;
            incerto = d == esito::sopra_incerto;
        } else if (d == esito::sotto) {
            inferiore = r;
        }
    } while (s.iterazioni < 60 && std::fabs(inferiore - superiore) > tolleranza);
    if (incerto) s.limitato = !somma(superiore).raggiungibile;
    // The largest range found within reach stands for a last midpoint out of reach.
    s.range = ultimo_sopra && s.limitato ? inferiore : r;
    return s;
}

// Whether the duty of a 1 °C range is within reach and demands no more than the tower gives:
// then the range is at least 1 °C. Told by what is known when it can be; otherwise its sum,
// with its slope, is noted and kept in `a_uno` for the search.
bool almeno_un_grado(double tbu, double h_in, double thin, double ntu_obiettivo, double lg,
                     double pressione, conoscenza_range& noto,
                     std::optional<somma_con_pendenza>& a_uno) {
    if (thin - tbu <= 1.0) return false;
    switch (noto.di(1.0)) {
    case conoscenza_range::esito::sotto:
        return true;
    case conoscenza_range::esito::ignoto:
        break;
    default:
        return false; // out of reach, or demanding more
    }
    a_uno = somma_e_pendenza(thin, 1.0, tbu, h_in, lg, pressione);
    noto.annota(1.0, a_uno->esito);
    return a_uno->esito.raggiungibile && a_uno->esito.ntu <= ntu_obiettivo;
}

// The crossing guessed first by a Newton step from the range of the thread's last rating,
// when it lies within [0, thin - tbu]: the hours of a year change little from one to the
// next, and the guess usually leads the halving to its last bracket, whose two ends are then
// all it sums (conoscenza_range::percorso). Without a guess, Newton's steps from there. What
// the sums tell is exact from any start, so the result is the same from any.
void da_ultimo(double tbu, double h_in, double thin, double lg, double pressione,
               conoscenza_range& noto, double ultimo) {
    if (!(ultimo > 0 && ultimo < thin - tbu)) return;
    const somme_dovere somma{thin, tbu, h_in, lg, pressione};
    const somma_con_pendenza s = somma.con_pendenza(ultimo);
    noto.stima_da(ultimo, s, 0.0, thin - tbu);
    if (!noto.con_stima()) noto.cerca(ultimo, s, 0.0, thin - tbu, somma);
}

} // namespace

soluzione_range cerca_range(double tbu, double thin, double ntu_obiettivo, double lg,
                            traccia_merkel* traccia, double pressione) {
    const double h_in = entalpia_satura(tbu, pressione); // inlet air enthalpy
    // Most duties cool the water by a degree or more, and were always solved over
    // [1, thin - tbu] to 0.005 °C. A smaller range is sought below 1 °C, more finely, so that
    // it keeps its digits; the range never reaches thin - tbu, where the air would saturate.
    conoscenza_range noto(ntu_obiettivo);
    thread_local double ultimo = NAN; // the range of the thread's last rating
    da_ultimo(tbu, h_in, thin, lg, pressione, noto, ultimo);
    std::optional<soluzione_range> guidata;
    // A guess of a degree or more leads the halving of [1, thin - tbu] at once; its way is
    // the halving's own once the sums below the crossing tell that 1 °C demands less than the
    // tower gives. A trace reports the halving step by step.
    if (!traccia && noto.stima_entro(1.0, thin - tbu)) {
        guidata = noto.percorso(1.0, thin - tbu, 0.005, {thin, tbu, h_in, lg, pressione});
        if (noto.di(1.0) != conoscenza_range::esito::sotto) guidata.reset();
    }
    std::optional<somma_con_pendenza> a_uno;
    soluzione_range s =
        guidata ? *guidata
        : almeno_un_grado(tbu, h_in, thin, ntu_obiettivo, lg, pressione, noto, a_uno)
            ? bisezione(1.0, thin - tbu, 0.005, tbu, h_in, thin, ntu_obiettivo, lg, traccia,
                        pressione, noto, a_uno ? &*a_uno : nullptr)
            : bisezione(0.0, std::min(1.0, thin - tbu), 1e-5, tbu, h_in, thin, ntu_obiettivo, lg,
                        traccia, pressione, noto, nullptr);
    ultimo = s.range;
    if (traccia) somma_merkel(thin, s.range, tbu, lg, traccia, pressione);
    s.t_aria_uscita =
        temperatura_da_entalpia(h_in + calore_specifico_acqua * lg * s.range, pressione);
    return s;
}

} // namespace torre
