// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ora.h"

#include "model/costanti.h"
#include "model/limiti.h"
#include "model/merkel.h"
#include "model/pressione.h"
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {

namespace {

// The hour's inputs against what the thermal model covers; the reader of a weather file
// names the field, this is the last guard before the solver.
void controlla_ingresso(const ingresso_ora& i) {
    if (!temperatura_ammessa(i.tbu) || !temperatura_ammessa(i.thin))
        throw errore_dati("temperatura di bulbo umido o dell'acqua in ingresso fuori dal campo "
                          "del modello termico");
    if (!(i.acqua > 0)) throw errore_dati("portata acqua non positiva");
    if (!(i.aria > 0)) throw errore_dati("portata aria non positiva");
    if (!portata_ammessa(i.acqua) || !portata_ammessa(i.aria) || !lg_ammesso(i.acqua / i.aria))
        throw errore_dati("portate dell'ora fuori dal campo del modello termico");
    if (!(i.pressione >= pressione_minima_kpa * 1000 &&
          i.pressione <= pressione_massima_kpa * 1000))
        throw errore_dati("pressione dell'ora fuori dal campo del modello termico");
    if (!(i.tbu < i.thin))
        throw errore_dati("temperatura di bulbo umido " + testo_numero(i.tbu, 1, 2) +
                          " non inferiore a quella dell'acqua in ingresso " +
                          testo_numero(i.thin, 1, 2));
}

bool finito(const esito_ora& e) {
    return std::isfinite(e.range) && std::isfinite(e.thu) && std::isfinite(e.t_aria_uscita) &&
           std::isfinite(e.potenza_kw) && std::isfinite(e.lg) && std::isfinite(e.ntu);
}

} // namespace

esito_ora valuta_ora(const ingresso_ora& i, const torre_oraria& t) {
    controlla_ingresso(i);
    esito_ora e{};
    e.lg = i.acqua / i.aria;
    e.ntu = t.c * potenza(e.lg, t.m);
    if (!std::isfinite(e.ntu))
        throw errore_aritmetico("NTU della torre non finito per L/G " + testo_breve(e.lg));
    const soluzione_range s = cerca_range(i.tbu, i.thin, e.ntu, e.lg, nullptr, i.pressione);
    e.range = s.range;
    e.thu = i.thin - s.range;
    e.t_aria_uscita = s.t_aria_uscita;
    e.potenza_kw = potenzialita_kw(i.acqua / 3600, s.range);
    e.limitato = s.limitato;
    e.fuori_campo = t.con_campo && (e.lg < t.lg_minimo || e.lg > t.lg_massimo);
    // A value that is not finite is never a rating, whatever the solver returned.
    if (!finito(e)) throw errore_aritmetico("valutazione dell'ora senza risultato finito");
    return e;
}

double tbu_da_tbs_ur(double tbs, double ur, double pressione) {
    if (!(ur >= 0 && ur <= 100))
        throw errore_dati(latino("umidità relativa fuori campo 0 … 100 %: ") +
                          testo_numero(ur, 1, 1));
    if (!temperatura_ammessa(tbs))
        throw errore_dati("temperatura di bulbo secco di " + testo_breve(tbs) +
                          latino(" °C fuori dal campo del modello termico"));
    const double h = entalpia_aria(titolo_da_ur(ur, tbs, pressione), tbs); // air's enthalpy
    double inferiore = temperatura_minima; // the psychrometrics' lowest temperature
    double superiore = tbs;                // saturated air: the wet bulb is the dry bulb
    // Twenty halvings take the 70 K of the range below 1e-4 K; the bound keeps the loop
    // finite whatever the rounding does.
    for (int i = 0; i < 64 && superiore - inferiore > 1e-4; ++i) {
        const double t = (inferiore + superiore) / 2;
        if (entalpia_satura(t, pressione) > h)
            superiore = t;
        else
            inferiore = t;
    }
    return (inferiore + superiore) / 2;
}

} // namespace torre
