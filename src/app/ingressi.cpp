#include "app/ingressi.h"

#include "app/acquisizione.h"
#include "app/stato.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

// Value of a grid cell that controlla_ingressi has accepted.
double valore_cella(int riga) {
    double v = 0;
    valore_o_zero(Form2->StringGrid1.cella(1, riga), v);
    return v;
}

} // namespace

void controlla_ingressi(bool con_range) {
    for (int riga = 0; riga < 6; ++riga) {
        if (riga == riga_range && !con_range) continue;
        const testo& t = Form2->StringGrid1.cella(1, riga);
        double v = 0;
        if (!valore_o_zero(t, v))
            throw errore_dati("\"" + Form2->StringGrid1.cella(0, riga) + "\": il valore \"" +
                              testo_corto(t) +
                              latino("\" non è un numero (usare il punto come separatore "
                                     "decimale)"));
    }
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
