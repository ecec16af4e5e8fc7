// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stampa_collaudo.h"

#include "app/collaudo.h"
#include "app/disegno_collaudo.h"
#include "app/finestra_grafico.h"
#include "numeric/testi_numerici.h"

namespace torre {
namespace {

testo riga_punto(const char* nome, const punto_collaudo& p) {
    return testo(nome) + ": acqua " + testo_breve(p.portata_acqua) + " kg/h da " +
           testo_breve(p.calda) + " a " + testo_breve(p.fredda) + latino(" °C, bulbo umido ") +
           testo_breve(p.tbu) + latino(" °C, bulbo secco ") + testo_breve(p.tbs) +
           latino(" °C, ventilatori ") + testo_breve(p.potenza) + " kW";
}

} // namespace

std::optional<std::vector<testo>> dati_stampa_collaudo() {
    const auto* d = procedura_disegno.target<disegno_collaudo>();
    if (!d || !d->r.caratteristica) return std::nullopt;
    const ingressi_collaudo& in = d->in;
    return std::vector<testo>{riga_punto("progetto", in.progetto), riga_punto("prova", in.prova),
                              "L/G progetto " + testo_breve(in.lg_progetto) + ", m " +
                                  testo_breve(in.m) + latino(", capacità ") +
                                  testo_numero(d->r.caratteristica->capacita, 0, 1) + " %"};
}

} // namespace torre
