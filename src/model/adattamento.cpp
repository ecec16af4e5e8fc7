// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/adattamento.h"

#include "model/ammissibili.h"
#include "model/costanti.h"
#include "model/merkel.h"
#include "model/psicro.h"
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/matem2.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <algorithm>
#include <cmath>

namespace torre {
namespace {

constexpr int passi = 20; // steps of the point's Merkel sum (21 terms)

// True when the abscissae 1..n hold at least two different values.
bool ascisse_diverse(const vettore_curva& x, int n) {
    for (int i = 2; i <= n; ++i)
        if (x[i] != x[1]) return true;
    return false;
}

// The natural logarithm of point i's value: a value that is not a positive number has none,
// and fitting it as any other would bend C and m.
double logaritmo(double v, const char* nome, int i) {
    if (!(v > 0) || !std::isfinite(v))
        throw errore_dati("impossibile calcolare C e m: il punto " + std::to_string(i) + " ha " +
                          nome + (std::isfinite(v) ? " = " + testo_breve(v) : " non finito") +
                          ", non un numero positivo. C e m restano invariati");
    return std::log(v);
}

// R² of the line y = a[0] + a[1] x over points 1..n. Points that all share one ln NTU leave no
// spread to explain: the line through them is exact, so R² is 1.
double determinazione(const vettore_curva& x, const vettore_curva& y, int n, const double a[2]) {
    double media = 0; // mean of ln NTU
    for (int i = 1; i <= n; ++i) media += y[i] / n;
    double residua = 0, totale = 0;
    for (int i = 1; i <= n; ++i) {
        const double e = y[i] - (a[0] + a[1] * x[i]);
        residua += e * e;
        totale += (y[i] - media) * (y[i] - media);
    }
    return totale > 0 ? 1 - residua / totale : 1.0;
}

} // namespace

valutazione_punto valuta_punto_misurato(const punto_torre& p, double pressione) {
    if (p.portata_aria == 0)
        throw errore_dati(latino("portata aria nulla: il rapporto L/G non si può calcolare"));
    valutazione_punto v{};
    v.lg = p.portata_acqua / p.portata_aria;
    v.range = p.thin - p.thu;
    // The inlet air is taken as saturated at its wet-bulb temperature.
    v.h_in = entalpia_satura(p.tbu, pressione);
    v.ntu = somma_merkel_passi(p.thu, p.thin, p.tbu, v.lg, passi, nullptr, pressione).ntu;
    v.h_out = v.h_in + calore_specifico_acqua * v.lg * v.range;
    v.t_aria_uscita = temperatura_da_entalpia(v.h_out, pressione);
    v.potenzialita = potenzialita_kw(p.portata_acqua, v.range);
    return v;
}

testo problema_punto_misurato(const punto_torre& p, double pressione) {
    if (testo problema = problema_lg(p.portata_acqua / p.portata_aria); !problema.empty())
        return problema;
    if (!(p.thu < p.thin))
        return "l'acqua in uscita a " + testo_breve(p.thu) +
               latino(" °C non è più fredda di quella in ingresso a ") + testo_breve(p.thin) +
               latino(" °C: il punto non ha range");
    double ntu = 0;
    try {
        ntu = valuta_punto_misurato(p, pressione).ntu;
    } catch (const errore_programma& e) {
        return e.what();
    }
    if (!(ntu > 0) || !std::isfinite(ntu))
        return "NTU del punto " +
               (std::isfinite(ntu) ? "di " + testo_breve(ntu) + ", non positivo" : "non finito") +
               ": con il bulbo umido a " + testo_breve(p.tbu) +
               latino(" °C l'aria non può raffreddare l'acqua da ") + testo_breve(p.thin) + " a " +
               testo_breve(p.thu) + latino(" °C");
    return {};
}

caratteristica_adattata adatta_caratteristica(const std::vector<double>& lg,
                                              const std::vector<double>& ntu) {
    const int n = static_cast<int>(lg.size());
    if (n < 1 || n > vettore_curva::ultimo || ntu.size() != lg.size())
        throw errore_indice("numero di punti da adattare fuori dai limiti 1..900: " +
                            std::to_string(n));
    vettore_curva x; // ln(L/G) of each point
    vettore_curva y; // ln(NTU) of each point
    for (int i = 1; i <= n; ++i) {
        x[i] = logaritmo(lg[static_cast<std::size_t>(i - 1)], "L/G", i);
        y[i] = logaritmo(ntu[static_cast<std::size_t>(i - 1)], "NTU", i);
    }

    // A straight line needs two different abscissae; one alone makes the system singular.
    if (!ascisse_diverse(x, n))
        throw errore_dati(
            latino(n == 1 ? "impossibile calcolare C e m: c'è un solo punto, servono almeno "
                            "due valori diversi di L/G. C e m restano invariati"
                          : "impossibile calcolare C e m: tutti i punti hanno lo stesso "
                            "rapporto L/G, servono almeno due valori diversi di L/G. C e m "
                            "restano invariati"));

    double a[2] = {0, 0}; // ln NTU = a[0] + a[1] ln(L/G)
    try {
        minimi_quadrati_polinomio(x, y, 1, n, a);
    } catch (const errore_aritmetico& e) {
        throw errore_aritmetico(testo("impossibile calcolare C e m: ") + e.what() +
                                ". C e m restano invariati");
    }
    caratteristica_adattata f{std::exp(a[0]), a[1], {}, 0, 0, 0, 0};
    if (!std::isfinite(f.c) || !std::isfinite(f.m))
        throw errore_aritmetico("impossibile calcolare C e m: il risultato supera i limiti dei "
                                "numeri. C e m restano invariati");

    double somma = 0; // sum of the absolute deviations, %
    for (int i = 1; i <= n; ++i) {
        confronto_punto p{std::exp(x[i]), std::exp(y[i]), 0, 0};
        p.ntu_fit = f.c * potenza(p.lg, f.m);
        p.errore = (p.ntu_fit - p.ntu) * 100 / p.ntu;
        if (!std::isfinite(p.ntu_fit) || !std::isfinite(p.errore))
            throw errore_aritmetico("impossibile calcolare C e m: lo scarto del punto " +
                                    std::to_string(i) +
                                    " supera i limiti dei numeri. C e m restano invariati");
        somma = somma + std::fabs(p.errore);
        f.confronto.push_back(p);
    }
    f.media = somma / n;
    if (!std::isfinite(f.media))
        throw errore_aritmetico("impossibile calcolare C e m: gli scarti dei punti superano i "
                                "limiti dei numeri. C e m restano invariati");
    f.r2 = determinazione(x, y, n, a);
    f.lg_minimo = f.lg_massimo = f.confronto.front().lg;
    for (const confronto_punto& p : f.confronto) {
        f.lg_minimo = std::min(f.lg_minimo, p.lg);
        f.lg_massimo = std::max(f.lg_massimo, p.lg);
    }
    return f;
}

} // namespace torre
