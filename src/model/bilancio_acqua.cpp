// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bilancio_acqua.h"

#include "model/poppe_proprieta.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {

testo problema_parametri_acqua(const parametri_acqua& a) {
    if (parametri_acqua_ammessi(a)) return {};
    if (!(a.cicli > 1) || !std::isfinite(a.cicli))
        return "cicli di concentrazione " + testo_breve(a.cicli) +
               latino(" non validi: devono essere più di 1 (con 1 ciclo lo spurgo sarebbe "
                      "infinito)");
    if (!(a.deriva_percento >= 0 && a.deriva_percento <= 100))
        return "deriva del " + testo_breve(a.deriva_percento) +
               " % non valida: deve essere tra 0 e 100 % dell'acqua circolante";
    return {};
}

bilancio_acqua calcola_bilancio_acqua(double evaporazione, double circolante,
                                      const parametri_acqua& a) {
    if (const testo p = problema_parametri_acqua(a); !p.empty()) throw errore_dati(p);
    if (!(evaporazione >= 0) || !std::isfinite(evaporazione))
        throw errore_dati("evaporazione di " + testo_breve(evaporazione) +
                          " non valida: deve essere un numero non negativo");
    if (!(circolante > 0) || !std::isfinite(circolante))
        throw errore_dati("portata d'acqua circolante di " + testo_breve(circolante) +
                          " non valida: deve essere positiva");
    bilancio_acqua b{};
    b.evaporazione = evaporazione;
    b.deriva = circolante * a.deriva_percento / 100;
    // The salts leave with the drift and the blowdown: where the drift alone carries off more
    // than the cycles ask, no blowdown is needed (and the water runs at fewer cycles).
    b.spurgo = std::max(0.0, evaporazione / (a.cicli - 1) - b.deriva);
    b.reintegro = evaporazione + b.deriva + b.spurgo;
    return b;
}

double evaporazione_merkel(double x_in, double portata_aria, double h_uscita, double pressione) {
    const proprieta_aria p{proprieta_poppe::programma, pressione};
    const double t_uscita = p.temperatura_satura(h_uscita);
    return portata_aria * (titolo_saturazione(t_uscita, pressione) - x_in) / 1000;
}

} // namespace torre
