// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ammissibili.h"

#include "model/limiti.h"
#include "model/pressione.h"

#include <cmath>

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

// The names are views: a flow that passes, as nearly every one does, builds no text.
testo problema_portata(double q, std::string_view nome, std::string_view unita) {
    if (portata_ammessa(q)) return {};
    const testo u(unita);
    const testo campo = "; la portata deve essere maggiore di 0 e al massimo " +
                        testo_breve(portata_massima) + " " + u;
    if (q == 0) return testo(nome) + " nulla: impossibile calcolare L/G" + campo;
    return testo(nome) + " di " + testo_breve(q) + " " + u + " non ammessa" + campo;
}

testo problema_lg(double lg) {
    if (lg_ammesso(lg)) return {};
    // A quotient that overflowed has no number to quote.
    const testo valore =
        std::isfinite(lg) ? "di " + testo_breve(lg) : testo("troppo grande per essere calcolato,");
    return "rapporto L/G (portata acqua / portata aria) " + valore + " fuori dal campo da " +
           testo_breve(lg_minimo) + " a " + testo_breve(lg_massimo) + ": controllare le portate";
}

testo problema_campo(campo_ingresso c, double v) {
    switch (c) {
    case campo_ingresso::acqua:
        return problema_portata(v, "portata massica acqua", "kg/h");
    case campo_ingresso::aria:
        return problema_portata(v, "portata massica aria", "kg/h");
    default:
        return problema_temperatura(v);
    }
}

const nomi_ingresso& nomi_predefiniti() {
    static const nomi_ingresso nomi = {"bulbo umido", "portata acqua", "portata aria",
                                       "acqua in ingresso", "bulbo secco"};
    return nomi;
}

namespace {

// A field's name and value, as the messages that relate two fields quote them.
testo citazione(const nomi_ingresso& nomi, campo_ingresso c, double v) {
    return "\"" + nomi[static_cast<std::size_t>(c)] + "\" (" + testo_breve(v) + ")";
}

} // namespace

testo problema_tra_campi(const ingresso_verifica& i, const nomi_ingresso& nomi, bool con_thin) {
    if (testo lg = problema_lg(i.acqua / i.aria); !lg.empty()) return lg;
    // Evaporation cannot cool the water to or below the air's wet bulb, and the wet bulb
    // cannot exceed the dry bulb.
    if (con_thin && !acqua_sopra_bulbo(i.tbu, i.thin))
        return citazione(nomi, campo_ingresso::thin, i.thin) + " deve superare " +
               citazione(nomi, campo_ingresso::tbu, i.tbu) +
               ": l'acqua non si raffredda sotto il bulbo umido";
    if (i.tbs && !bulbo_entro_secco(i.tbu, *i.tbs))
        return citazione(nomi, campo_ingresso::tbu, i.tbu) + latino(" non può superare ") +
               citazione(nomi, campo_ingresso::tbs, *i.tbs);
    if (!pressione_ammessa(i.pressione))
        return "pressione di " + testo_breve(i.pressione / 1000) +
               " kPa fuori dal campo del modello termico, da " + testo_breve(pressione_minima_kpa) +
               " a " + testo_breve(pressione_massima_kpa) + " kPa";
    return {};
}

testo problema_serie(double tbu, double thin, const nomi_ingresso& nomi) {
    const testo gradi = latino(" °C");
    if (!tbu_ammesso_serie(tbu))
        return citazione(nomi, campo_ingresso::tbu, tbu) +
               ": la serie 1 porta l'acqua in ingresso da " + testo_breve(thin_serie) + " a " +
               testo_breve(thin_serie_massima) + gradi + " e chiede un bulbo umido sotto i " +
               testo_breve(thin_serie) + gradi;
    if (!thin_ammessa_serie(thin))
        return citazione(nomi, campo_ingresso::thin, thin) +
               ": la serie 2 porta il bulbo umido da " + testo_breve(tbu_serie) + " a " +
               testo_breve(tbu_serie_massimo) + gradi + " e chiede l'acqua in ingresso sopra i " +
               testo_breve(tbu_serie_massimo) + gradi;
    return {};
}

testo problema_range_domanda(double tbu, double range, double approccio) {
    if (!(range > 0)) return "deve essere positivo";
    if (!temperatura_ammessa(tbu + approccio + range))
        return testo_breve(range) + latino(" porta l'acqua calda oltre il campo di calcolo (") +
               testo_breve(temperatura_massima) + latino(" °C)");
    return {};
}

testo problema_punto_curva(double portata, double range, double tbu, double fredda) {
    for (double v : {portata, range, tbu, fredda})
        if (!std::isfinite(v)) return "valore non numerico";
    if (!(portata > 0) || !(range > 0)) return "portata e range devono essere positivi";
    if (const testo t = problema_temperatura(tbu); !t.empty()) return "bulbo umido: " + t;
    if (const testo t = problema_temperatura(fredda); !t.empty()) return "acqua fredda: " + t;
    if (const testo t = problema_temperatura(fredda + range); !t.empty())
        return "acqua calda (fredda + range): " + t;
    if (!acqua_sopra_bulbo(tbu, fredda))
        return "l'acqua fredda (" + testo_breve(fredda) + latino(" °C") +
               ") deve superare il bulbo umido (" + testo_breve(tbu) + latino(" °C") + ")";
    return {};
}

testo problema_limite_collaudo(double limite) {
    if (limite_collaudo_ammesso(limite)) return {};
    return latino("non può essere negativo");
}

namespace {

// Whether every check of problema_ingresso passes, by the same predicates with no text: the
// input of nearly every rating does, hour after hour of a year.
bool ingresso_ammesso(const ingresso_verifica& i, bool con_thin) {
    return temperatura_ammessa(i.tbu) && portata_ammessa(i.acqua) && portata_ammessa(i.aria) &&
           (!con_thin || temperatura_ammessa(i.thin)) && (!i.tbs || temperatura_ammessa(*i.tbs)) &&
           lg_ammesso(i.acqua / i.aria) && (!con_thin || acqua_sopra_bulbo(i.tbu, i.thin)) &&
           (!i.tbs || bulbo_entro_secco(i.tbu, *i.tbs)) && pressione_ammessa(i.pressione) &&
           parametri_acqua_ammessi({i.deriva, i.cicli});
}

} // namespace

testo problema_ingresso(const ingresso_verifica& i, const nomi_ingresso& nomi, bool con_thin) {
    if (ingresso_ammesso(i, con_thin)) return {};
    const std::pair<campo_ingresso, std::optional<double>> campi[] = {
        {campo_ingresso::tbu, i.tbu},   {campo_ingresso::acqua, i.acqua},
        {campo_ingresso::aria, i.aria}, {campo_ingresso::thin, i.thin},
        {campo_ingresso::tbs, i.tbs},
    };
    for (const auto& [c, v] : campi) {
        if (!v || (!con_thin && c == campo_ingresso::thin)) continue;
        if (const testo p = problema_campo(c, *v); !p.empty())
            return "\"" + nomi[static_cast<std::size_t>(c)] + "\": " + p;
    }
    if (const testo p = problema_tra_campi(i, nomi, con_thin); !p.empty()) return p;
    return problema_parametri_acqua({i.deriva, i.cicli});
}

} // namespace torre
