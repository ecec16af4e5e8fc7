#include "model/caratteristica.h"

#include "app/finestre.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "database/torre.h"
#include "model/costanti.h"
#include "model/psicro.h"
#include "numeric/aiuti.h"
#include "numeric/matem2.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/errori.h"

#include <cmath>
#include <string>
#include <vector>

namespace torre {
namespace {

constexpr int passi = 20; // steps of the point's Merkel sum (21 terms)

testo numero(int w, int d, double x) {
    testo t;
    testo_numero(w, d, t, x);
    return t;
}

// True when the abscissae 1..n hold at least two different values.
bool ascisse_diverse(const vettore_curva& x, int n) {
    for (int i = 2; i <= n; ++i)
        if (x[i] != x[1]) return true;
    return false;
}

} // namespace

void carica_punto(int i) {
    const punto_torre& p = torre_corrente.punti[i];
    dati_calcolo.portata_acqua = p.portata_acqua;
    dati_calcolo.portata_aria = p.portata_aria;
    dati_calcolo.thin = p.thin;
    dati_calcolo.thu = p.thu;
    dati_calcolo.tbu = p.tbu;
}

void valuta_punto(int i) {
    stato_calcolo& d = dati_calcolo;
    if (d.portata_aria == 0)
        throw errore_dati(latino("portata aria nulla: il rapporto L/G del punto ") +
                          std::to_string(i) +
                          latino(" non si può calcolare. Scrivere la portata d'aria in "
                                 "\"Portata aria[kg/s]:\""));
    d.rapporto_lg = d.portata_acqua / d.portata_aria;
    double tw = d.thu; // water temperature of the current step
    const double dt = (d.thin - d.thu) / passi;
    d.range = d.thin - d.thu;
    // The inlet air is taken as saturated at its wet-bulb temperature.
    const double h_in = entalpia_satura(d.tbu);

    double ntu = 0;
    double ha = h_in; // air enthalpy at the current step
    for (int passo = 1; passo <= passi + 1; ++passo) {
        const double hw = entalpia_satura(tw);
        if (passo > 1) ha = ha + calore_specifico_acqua * dt * d.rapporto_lg;
        const double parz = hw - ha != 0 ? dt / (hw - ha) : 0;
        ntu = ntu + parz;
        d.ntu_torre = ntu;
        tw = tw + dt;
    }

    const double h_out = h_in + calore_specifico_acqua * d.rapporto_lg * d.range;
    d.t_aria_uscita = temperatura_da_entalpia(h_out);
    d.potenzialita = potenzialita_kw(d.portata_acqua, d.range); // flows in kg/s

    const testo riga = intero(i, 7) + numero(7, 2, h_in) + numero(7, 3, d.rapporto_lg) +
                       numero(7, 2, ntu) + numero(7, 2, h_out) + numero(7, 2, d.t_aria_uscita) +
                       numero(7, 2, d.range) + numero(9, 1, d.potenzialita) + numero(7, 2, d.thin) +
                       numero(7, 2, d.tbu);
    riga_elaborazione(testo_corto(riga));
}

void calcola_c_m(int numero_punti) {
    const int n = numero_punti;
    if (n < 0 || n > punti_torre::massimo)
        throw errore_indice(latino("numero di punti della torre fuori dai limiti 0..40: ") +
                            std::to_string(n));
    if (n == 0)
        throw errore_dati(latino("nessun punto da elaborare: nessuna delle righe da 1 a 40 "
                                 "ha un numero in \"Tin H2O[°C]\". C e m restano invariati"));
    riga_elaborazione("Modello torre:" + Form3->Edit1.text);
    riga_elaborazione("Punto..Hingr..L/G....NTU.... Husc...Tusc...Range..Pot[kW]..THin...TBU");

    vettore_curva x; // ln(L/G) of each point, 0 when L/G is not positive
    vettore_curva y; // ln(NTU) of each point, 0 when the NTU is not positive
    for (int i = 1; i <= n; ++i) {
        carica_punto(i);
        valuta_punto(i);
        if (dati_calcolo.rapporto_lg > 0) x[i] = std::log(dati_calcolo.rapporto_lg);
        if (dati_calcolo.ntu_torre > 0) y[i] = std::log(dati_calcolo.ntu_torre);
    }

    riga_elaborazione(latino("Hingr,Husc[kj/kg] Tusc,Range,THin,TBU[°C] potenza [kW]"));
    riga_elaborazione(testo(61, '-'));
    riga_elaborazione("Calcolo valori C e m della equazione NTU=C(L/G)^m");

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
        throw errore_aritmetico(latino("impossibile calcolare C e m: ") + e.what() +
                                latino(". C e m restano invariati"));
    }
    const double c = std::exp(a[0]);
    const double m = a[1];
    if (!std::isfinite(c) || !std::isfinite(m))
        throw errore_aritmetico(latino("impossibile calcolare C e m: il risultato supera i "
                                       "limiti dei numeri. C e m restano invariati"));

    // The comparison table is built before C and m are stored, so that a failure leaves them.
    std::vector<testo> confronto;
    double somma = 0; // sum of the absolute deviations, %
    for (int i = 1; i <= n; ++i) {
        const double lg = std::exp(x[i]);
        const double ntu = std::exp(y[i]);
        const double ntu_fit = c * potenza(lg, m);
        const double errore = (ntu_fit - ntu) * 100 / ntu;
        somma = somma + std::fabs(errore);
        confronto.push_back(intero(i, 3) + numero(12, 3, lg) + numero(12, 3, ntu) +
                            numero(10, 3, ntu_fit) + numero(7, 1, errore));
    }
    const testo media = numero(7, 1, somma / n);
    const testo costanti = "C=" + numero(10, 3, c) + " m=" + numero(10, 3, m);

    torre_corrente.c = c;
    torre_corrente.m = m;
    riga_elaborazione(costanti);
    riga_elaborazione("punto..L/G....NTU.........NTU         ERRORE");
    riga_elaborazione("              teorico     interpolato %");
    for (const testo& r : confronto) riga_elaborazione(r);
    riga_elaborazione("Differenza media in valore assoluto % =" + media);
}

} // namespace torre
