// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/esito_collaudo.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>

namespace torre {
namespace {

double percento(double prova, double progetto) {
    return (prova / progetto - 1.0) * 100.0;
}

} // namespace

std::array<scostamento, scostamenti_collaudo>
scostamenti(const punto_collaudo& d, const punto_collaudo& t, const limiti_collaudo& limiti) {
    const double rd = d.calda - d.fredda, rt = t.calda - t.fredda;
    std::array<scostamento, scostamenti_collaudo> s = {{
        {"bulbo umido", "K", t.tbu - d.tbu, {}, false},
        {"range", "%", percento(rt, rd), {}, false},
        {"portata acqua", "%", percento(t.portata_acqua, d.portata_acqua), {}, false},
        {"carico termico", "%", percento(t.portata_acqua * rt, d.portata_acqua * rd), {}, false},
        {"potenza ventilatori", "%", percento(t.potenza, d.potenza), {}, false},
        {"pressione barometrica", "%", percento(t.pressione, d.pressione), {}, false},
    }};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i].limite = limiti[i];
        s[i].superato = limiti[i] && std::fabs(s[i].valore) > *limiti[i];
    }
    return s;
}

testo avviso_scostamento(const scostamento& s) {
    return testo("avviso: scostamento di ") + s.nome + " dal progetto " +
           testo_numero(s.valore, 0, 2) + " " + s.unita + " oltre il limite di " + latino("±") +
           testo_numero(s.limite.value_or(0), 0, 2) + " " + s.unita;
}

bool soddisfa_progetto(double capacita, double tolleranza) {
    double stampata = 0;
    return valore_numerico(testo_numero(capacita, 0, 1), stampata) &&
           stampata >= 100.0 - tolleranza;
}

testo riga_esito(bool soddisfa) {
    return soddisfa ? testo("esito: la torre soddisfa le condizioni di progetto")
                    : latino("esito: la torre non raggiunge la capacità richiesta");
}

void controlla_tolleranza(double tolleranza) {
    if (!(tolleranza >= 0.0 && tolleranza < 100.0))
        throw errore_dati(
            "tolleranza contrattuale: " +
            (std::isfinite(tolleranza) ? testo_breve(tolleranza) + " %" : testo("non un numero")) +
            " fuori campo, deve essere tra 0 e 100 %");
}

} // namespace torre
