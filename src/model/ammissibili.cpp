// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ammissibili.h"

#include "model/limiti.h"

namespace torre {

testo problema_lettura(lettura_numero esito, const testo& t) {
    if (esito == lettura_numero::troppo_grande)
        return "il valore \"" + testo_citato(t) + latino("\" è un numero troppo grande");
    if (esito == lettura_numero::non_numero)
        return "il valore \"" + testo_citato(t) +
               latino("\" non è un numero (usare il punto come separatore decimale)");
    return {};
}

testo problema_temperatura(double t) {
    if (temperatura_ammessa(t)) return {};
    return "temperatura di " + testo_breve(t) +
           latino(" °C fuori dal campo di calcolo dell'aria umida, valido da ") +
           testo_breve(temperatura_minima) + " a " + testo_breve(temperatura_massima) +
           latino(" °C");
}

testo problema_portata(double q, const testo& nome, const testo& unita) {
    if (portata_ammessa(q)) return {};
    const testo campo = "; la portata deve essere maggiore di 0 e al massimo " +
                        testo_breve(portata_massima) + " " + unita;
    if (q == 0) return nome + " nulla: impossibile calcolare L/G" + campo;
    return nome + " di " + testo_breve(q) + " " + unita + " non ammessa" + campo;
}

testo problema_lg(double lg) {
    if (lg_ammesso(lg)) return {};
    return "rapporto L/G (portata acqua / portata aria) di " + testo_breve(lg) +
           " fuori dal campo da " + testo_breve(lg_minimo) + " a " + testo_breve(lg_massimo) +
           ": controllare le portate";
}

} // namespace torre
