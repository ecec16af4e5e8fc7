// SPDX-License-Identifier: GPL-3.0-or-later
#include "studi/esercizio.h"

#include "model/ammissibili.h"
#include "model/costanti.h"
#include "model/limiti.h"
#include "model/merkel.h"
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/radice.h"
#include "numeric/testi_numerici.h"

#include <algorithm>
#include <cmath>

namespace torre {
namespace {

// Hot water and air fraction are found to these; the cold water then follows the range
// solver's tolerance.
constexpr double tolleranza_thin = 1e-6; // °C
constexpr double tolleranza_aria = 1e-7;

// The root of a rating's departure from its target (°C), between two points where it changes
// sign: regula falsi (Illinois), stopping once the departure is within `scarto` or the
// bracket within `tolleranza`. A rating's own solver leaves a noise of its tolerance on it,
// so the bracket alone may never close: the departure ends the search, and the steps are
// few.
template <class F>
double radice_valutazioni(F f, double a, double b, double fa, double fb, double tolleranza,
                          double scarto) {
    const auto basta = [scarto](double fc) { return std::fabs(fc) <= scarto; };
    if (const auto c = restringi_illinois(f, a, b, fa, fb, tolleranza, 60, basta)) return *c;
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// A rating's departure taken as met: far inside the tolerance of the set point.
constexpr double scarto_valutazione = 1e-4; // °C

testo gradi(double t) {
    return testo_numero(t, 1, 2) + latino(" °C");
}

// A state of the hour: a rating and the hot water it had.
struct stato_ora {
    esito_verifica e;
    double thin;
};

// One hour of the plant: the rules, the tower and the load's range once.
struct ora_impianto {
    const ingresso_verifica& i;
    const caratteristica_torre& t;
    metodo_verifica metodo;
    const regole_esercizio& r;
    std::optional<double> carico;
    double range_carico = 0; // °C, with a load

    // The tower with hot water `thin` and a fraction `f` of the air.
    stato_ora valuta(double thin, double f) const {
        ingresso_verifica g = i;
        g.thin = thin;
        g.aria = i.aria * f;
        return {verifica_torre(g, t, nullptr, metodo), thin};
    }

    bool merkel() const { return metodo == metodo_verifica::merkel; }

    // By Merkel's sum: 1 - the tower's NTU over what the water from `thin` down by `range`
    // at air fraction `f` demands; positive where the tower cannot cool it so far, 1 where
    // the air would saturate, so that it stays continuous for the searches. One sum, where
    // a rating bisects many: the searches run on it and the state found is then rated.
    double eccesso(double thin, double range, double f) const {
        const double lg = i.acqua / (i.aria * f);
        const esito_merkel s = somma_merkel(thin, range, i.tbu, lg, nullptr, i.pressione);
        if (!s.raggiungibile || !(s.ntu > 0) || !std::isfinite(s.ntu)) return 1;
        return 1 - t.c * potenza(lg, t.m) / s.ntu;
    }

    // The hot water that rejects the load at air fraction `f` by Merkel's sum; none when the
    // search cannot bracket it (the ratings then decide).
    std::optional<double> thin_merkel(double f) const {
        const double bassa = i.tbu + range_carico, alta = temperatura_massima;
        if (!(bassa + tolleranza_thin < alta)) return std::nullopt;
        const double e_bassa = eccesso(bassa + tolleranza_thin, range_carico, f);
        const double e_alta = eccesso(alta, range_carico, f);
        if (!(e_bassa > 0 && e_alta < 0)) return std::nullopt;
        const auto g = [&](double thin) { return eccesso(thin, range_carico, f); };
        return radice_illinois(g, bassa + tolleranza_thin, alta, e_bassa, e_alta, tolleranza_thin);
    }

    // The hour's state at air fraction `f`: the fixed inlet, or the hot water that makes the
    // range the load's.
    stato_ora stato(double f) const {
        if (!carico) return valuta(i.thin, f);
        if (merkel())
            if (const auto thin = thin_merkel(f)) return valuta(*thin, f);
        const double bassa = i.tbu + range_carico; // no range reaches R from here
        if (!(bassa < temperatura_massima))
            throw errore_dati("carico di " + testo_numero(*carico, 1, 1) + " kW: il range di " +
                              gradi(range_carico) + " sopra il bulbo umido di " + gradi(i.tbu) +
                              latino(" supera l'acqua calda più alta del modello (") +
                              gradi(temperatura_massima) + ")");
        const double alta = temperatura_massima;
        const double scarto_alta = valuta(alta, f).e.range - range_carico;
        if (scarto_alta < 0)
            throw errore_dati("carico di " + testo_numero(*carico, 1, 1) +
                              " kW non smaltibile: con l'acqua calda a " + gradi(alta) + " e " +
                              testo_numero(100 * f, 1, 0) + " % dell'aria la torre raffredda di " +
                              gradi(scarto_alta + range_carico) + ", ne servono " +
                              gradi(range_carico));
        const auto scarto = [&](double thin) { return valuta(thin, f).e.range - range_carico; };
        const double thin = radice_valutazioni(scarto, bassa + tolleranza_thin, alta,
                                               scarto(bassa + tolleranza_thin), scarto_alta,
                                               tolleranza_thin, scarto_valutazione);
        return valuta(thin, f);
    }

    esito_esercizio risultato(const stato_ora& s, double frazione, double quota_potenza) const {
        const esito_verifica& e = s.e;
        esito_esercizio x{e, s.thin, frazione, std::nullopt, 0, false, false};
        if (r.potenza_ventilatori) x.potenza_ventilatori = *r.potenza_ventilatori * quota_potenza;
        x.calore_kw = carico ? potenzialita_kw(i.acqua / 3600, e.range) : e.potenza_kw;
        x.sopra_setpoint = r.setpoint && e.thu > *r.setpoint + tolleranza_setpoint;
        x.gelo = i.tbu < 0 && quota_potenza > 0;
        return x;
    }

    // Variable speed by Merkel's sum: full air when even it does not reach `obiettivo`, the
    // least air when that is enough, else the air that brings the cold water to it.
    esito_esercizio variabile_merkel(double obiettivo) const {
        const double thin = carico ? obiettivo + range_carico : i.thin;
        const double range = thin - obiettivo, fmin = r.aria_minima;
        if (!(thin <= temperatura_massima && range > 0)) return variabile(stato(1), obiettivo);
        const double e_pieno = eccesso(thin, range, 1);
        if (e_pieno >= 0) return risultato(stato(1), 1, 1);
        const double e_min = eccesso(thin, range, fmin);
        if (e_min <= 0) return risultato(stato(fmin), fmin, fmin * fmin * fmin);
        const auto g = [&](double f) { return eccesso(thin, range, f); };
        const double f = radice_illinois(g, fmin, 1, e_min, e_pieno, tolleranza_aria);
        return risultato(valuta(thin, f), f, f * f * f);
    }

    // Variable speed: the air that brings the cold water to `obiettivo`, not below the
    // minimum fraction.
    esito_esercizio variabile(const stato_ora& piena, double obiettivo) const {
        // At the target the hot water is known: the fixed inlet, or the target plus the range.
        const double thin = carico ? obiettivo + range_carico : i.thin;
        const double fmin = r.aria_minima;
        const double scarto_min = valuta(thin, fmin).e.thu - obiettivo;
        if (scarto_min <= 0) return risultato(stato(fmin), fmin, fmin * fmin * fmin);
        const double scarto_pieno = valuta(thin, 1).e.thu - obiettivo;
        if (scarto_pieno >= 0) return risultato(piena, 1, 1);
        const auto scarto = [&](double f) { return valuta(thin, f).e.thu - obiettivo; };
        const double f = radice_valutazioni(scarto, fmin, 1, scarto_min, scarto_pieno,
                                            tolleranza_aria, scarto_valutazione);
        return risultato(valuta(thin, f), f, f * f * f);
    }

    // Cycling: the share of the hour at full air that makes the mean cold water `obiettivo`,
    // the rest at the natural draft.
    esito_esercizio ciclo(const stato_ora& acceso, double obiettivo) const {
        const double fn = r.aria_naturale;
        const stato_ora spento = stato(fn);
        if (spento.e.thu <= obiettivo) return risultato(spento, fn, 0);
        const esito_verifica &piena = acceso.e, &ferma = spento.e;
        const double quota = (ferma.thu - obiettivo) / (ferma.thu - piena.thu);
        const auto media = [quota](double on, double off) {
            return quota * on + (1 - quota) * off;
        };
        esito_verifica e = piena;
        const double thin = carico ? obiettivo + range_carico : i.thin;
        e.thu = obiettivo;
        e.range = thin - obiettivo;
        e.potenza_kw = media(piena.potenza_kw, ferma.potenza_kw);
        e.acqua.evaporazione = media(piena.acqua.evaporazione, ferma.acqua.evaporazione);
        e.acqua.deriva = media(piena.acqua.deriva, ferma.acqua.deriva);
        e.acqua.spurgo = media(piena.acqua.spurgo, ferma.acqua.spurgo);
        e.acqua.reintegro = media(piena.acqua.reintegro, ferma.acqua.reintegro);
        return risultato({e, thin}, media(1, fn), quota);
    }
};

bool frazione_ammessa(double f) {
    return f > 0 && f <= 1;
}

} // namespace

testo problema_regole_esercizio(const regole_esercizio& r) {
    if (r.carico && !(*r.carico > 0 && *r.carico <= portata_massima))
        return "carico di " + testo_breve(*r.carico) + " kW: deve essere oltre 0 e fino a 1e9 kW";
    if (r.setpoint && !temperatura_ammessa(*r.setpoint))
        return "setpoint di " + testo_breve(*r.setpoint) + latino(" °C fuori dal campo da ") +
               gradi(temperatura_minima) + " a " + gradi(temperatura_massima);
    if (r.acqua_minima && !temperatura_ammessa(*r.acqua_minima))
        return "acqua minima di " + testo_breve(*r.acqua_minima) +
               latino(" °C fuori dal campo da ") + gradi(temperatura_minima) + " a " +
               gradi(temperatura_massima);
    if (r.potenza_ventilatori &&
        !(*r.potenza_ventilatori >= 0 && *r.potenza_ventilatori <= portata_massima))
        return "potenza dei ventilatori di " + testo_breve(*r.potenza_ventilatori) +
               " kW: deve essere da 0 a 1e9 kW";
    if (!frazione_ammessa(r.aria_minima))
        return "aria minima di " + testo_breve(100 * r.aria_minima) +
               " %: deve essere oltre 0 e fino a 100 %";
    if (!frazione_ammessa(r.aria_naturale))
        return "aria a ventilatori fermi di " + testo_breve(100 * r.aria_naturale) +
               " %: deve essere oltre 0 e fino a 100 %";
    return {};
}

esito_esercizio valuta_esercizio(const ingresso_verifica& i, std::optional<double> carico,
                                 const caratteristica_torre& t, metodo_verifica metodo,
                                 const regole_esercizio& r) {
    if (carico && !(*carico > 0 && std::isfinite(*carico)))
        throw errore_dati("carico di " + testo_breve(*carico) + " kW: deve essere oltre 0");
    // The hour's own values before any search computes with them, in the rating's words; with
    // a load the hot water is solved, not given.
    if (const testo p = problema_ingresso(i, nomi_predefiniti(), !carico); !p.empty())
        throw errore_dati(p);
    ora_impianto o{i, t, metodo, r, carico};
    if (carico) o.range_carico = *carico / potenzialita_kw(i.acqua / 3600, 1);
    // The cold water to hold: the set point, raised to the freeze guard's minimum.
    std::optional<double> obiettivo = r.setpoint;
    if (r.acqua_minima) obiettivo = std::max(obiettivo.value_or(*r.acqua_minima), *r.acqua_minima);
    if (obiettivo && r.ventilatori == controllo_ventilatori::variabile && o.merkel())
        return o.variabile_merkel(*obiettivo);
    const stato_ora piena = o.stato(1);
    if (!obiettivo || piena.e.thu >= *obiettivo - tolleranza_setpoint ||
        r.ventilatori == controllo_ventilatori::nessuno)
        return o.risultato(piena, 1, 1);
    if (r.ventilatori == controllo_ventilatori::ciclo) return o.ciclo(piena, *obiettivo);
    return o.variabile(piena, *obiettivo);
}

} // namespace torre
