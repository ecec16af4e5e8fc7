// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/verifica.h"

#include "model/ammissibili.h"
#include "model/costanti.h"
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

bool finito(const esito_verifica& e) {
    return std::isfinite(e.range) && std::isfinite(e.thu) && std::isfinite(e.t_aria_uscita) &&
           std::isfinite(e.potenza_kw) && std::isfinite(e.lg) && std::isfinite(e.ntu);
}

// The range and the outlet air by the Merkel sum.
void verifica_merkel(const ingresso_verifica& i, esito_verifica& e, traccia_merkel* traccia) {
    const soluzione_range s = cerca_range(i.tbu, i.thin, e.ntu, e.lg, traccia, i.pressione);
    e.range = s.range;
    e.t_aria_uscita = s.t_aria_uscita;
    e.limitato = s.limitato;
}

} // namespace

esito_verifica verifica_torre(const ingresso_verifica& i, const caratteristica_torre& t,
                              traccia_merkel* traccia, metodo_verifica metodo) {
    if (const testo p = problema_ingresso(i, nomi_predefiniti()); !p.empty()) throw errore_dati(p);
    esito_verifica e{};
    e.lg = i.acqua / i.aria;
    e.ntu = t.c * potenza(e.lg, t.m);
    if (!std::isfinite(e.ntu))
        throw errore_aritmetico("NTU della torre non finito per L/G " + testo_breve(e.lg));
    e.h_in = entalpia_satura(i.tbu, i.pressione);
    if (i.tbs) e.ur_in = ur_da_tbu_tbs(*i.tbs, i.tbu, i.pressione);
    switch (metodo) {
    case metodo_verifica::merkel:
        verifica_merkel(i, e, traccia);
        break;
    }
    e.h_out = e.h_in + calore_specifico_acqua * e.lg * e.range;
    e.thu = i.thin - e.range;
    e.potenza_kw = potenzialita_kw(i.acqua / 3600, e.range); // water in kg/h
    e.fuori_campo = t.con_campo && (e.lg < t.lg_minimo || e.lg > t.lg_massimo);
    // A value that is not finite is never a rating, whatever the solver returned.
    if (!finito(e)) throw errore_aritmetico("valutazione senza risultato finito");
    return e;
}

} // namespace torre
