// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ingressi.h"

#include "app/acquisizione.h"
#include "app/stato.h"
#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

// What is wrong with the value of a row once it reads as a number.
testo problema_riga(int riga, double v) {
    switch (riga) {
    case riga_portata_acqua:
        return problema_portata(v, "portata massica acqua", "kg/h");
    case riga_portata_aria:
        return problema_portata(v, "portata massica aria", "kg/h");
    case riga_range:
        return {}; // the solver replaces it before anything reads it
    default:
        return problema_temperatura(v);
    }
}

// A row's label and value, as the messages that relate two rows quote them.
testo citazione(int riga, double v) {
    return "\"" + Form2->StringGrid1.cella(0, riga) + "\" (" + testo_breve(v) + ")";
}

// What is wrong between rows whose values are each admissible: evaporation cannot cool the
// water to or below the air's wet bulb, and the wet bulb cannot exceed the dry bulb.
testo problema_tra_righe(const double (&v)[6]) {
    if (!(v[riga_thin] > v[riga_tbu]))
        return citazione(riga_thin, v[riga_thin]) + " deve superare " +
               citazione(riga_tbu, v[riga_tbu]) + ": l'acqua non si raffredda sotto il bulbo umido";
    if (v[riga_tbu] > v[riga_tbs])
        return citazione(riga_tbu, v[riga_tbu]) + latino(" non può superare ") +
               citazione(riga_tbs, v[riga_tbs]);
    return {};
}

} // namespace

void controlla_ingressi(bool con_range) {
    const griglia& g = Form2->StringGrid1;
    double valori[6] = {};
    for (int riga = 0; riga < 6; ++riga) {
        if (riga == riga_range && !con_range) continue;
        const testo& t = g.cella(1, riga);
        const auto esito = t.empty() ? lettura_numero::numero : leggi_numero(t, valori[riga]);
        testo problema = problema_lettura(esito, t);
        if (problema.empty()) problema = problema_riga(riga, valori[riga]);
        if (!problema.empty()) throw errore_dati("\"" + g.cella(0, riga) + "\": " + problema);
    }
    const testo lg = problema_lg(valori[riga_portata_acqua] / valori[riga_portata_aria]);
    if (!lg.empty()) throw errore_dati(lg);
    const testo tra = problema_tra_righe(valori);
    if (!tra.empty()) throw errore_dati(tra);
}

double valore_cella(int riga) {
    double v = 0;
    valore_o_zero(Form2->StringGrid1.cella(1, riga), v);
    return v;
}

void leggi_ingressi(bool con_range) {
    dati_calcolo.tbu = valore_cella(riga_tbu);
    dati_calcolo.portata_aria = valore_cella(riga_portata_aria);
    dati_calcolo.thin = valore_cella(riga_thin);
    dati_calcolo.tbs = valore_cella(riga_tbs);
    dati_calcolo.portata_acqua = valore_cella(riga_portata_acqua);
    if (con_range) dati_calcolo.range = valore_cella(riga_range);
}

double quoziente(double a, double b, const testo& cosa) {
    const double q = a / b;
    if (b == 0 || !std::isfinite(q))
        throw errore_aritmetico("impossibile calcolare " + cosa + ": divisione per zero");
    return q;
}

} // namespace torre
