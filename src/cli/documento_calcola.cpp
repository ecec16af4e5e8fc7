// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the rating and of the series.
#include "app/acquisizione.h"
#include "app/ingressi.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "cli/documenti.h"
#include "numeric/testi_numerici.h"

namespace torre::cli {
record campi_torre(const std::string& file) {
    return {{"nome", utf8(torre_corrente.nome)},
            {"file", file},
            {"C", torre_corrente.c},
            {"m", torre_corrente.m}};
}

record campi_ingressi() {
    return {{"t_bulbo_umido_C", valore_cella(riga_tbu)},
            {"portata_acqua_kg_h", valore_cella(riga_portata_acqua)},
            {"portata_aria_kg_h", valore_cella(riga_portata_aria)},
            {"t_ingresso_acqua_C", valore_cella(riga_thin)},
            {"t_bulbo_secco_C", valore_cella(riga_tbs)},
            {"range_ipotizzato_C", valore_cella(riga_range)},
            {"deriva_percento", dati_calcolo.deriva},
            {"cicli_concentrazione", dati_calcolo.cicli}};
}

record campi_risultati() {
    const auto& d = dati_calcolo;
    const esito_verifica& e = d.verifica;
    record r = {{"entalpia_aria_ingresso_kJ_kg", e.h_in},
                {"umidita_relativa_aria_ingresso_percento", e.ur_in.value_or(0)},
                {"rapporto_LG", e.lg},
                {"NTU_torre", e.ntu},
                {"entalpia_aria_uscita_kJ_kg", e.h_out},
                {"t_aria_uscita_C", e.t_aria_uscita},
                {"range_C", e.range},
                {"t_uscita_acqua_C", e.thu},
                {"potenzialita_kW", e.potenza_kw},
                // The report's warnings, 1 when it shows them.
                {"range_limitato_saturazione", e.limitato ? 1.0 : 0.0},
                {"LG_fuori_campo_punti", e.fuori_campo ? 1.0 : 0.0},
                {"metodo", e.metodo == metodo_verifica::poppe ? "poppe" : "merkel"},
                {"evaporazione_kg_h", e.acqua.evaporazione},
                {"deriva_kg_h", e.acqua.deriva},
                {"spurgo_kg_h", e.acqua.spurgo},
                {"reintegro_kg_h", e.acqua.reintegro}};
    if (const auto& p = e.poppe)
        r.insert(r.end(), {{"merkel_poppe", p->merkel},
                           {"titolo_uscita_g_kg", p->titolo_uscita},
                           {"ur_uscita_pct", p->ur_uscita},
                           {"aria_sovrasatura", p->sovrasatura ? 1.0 : 0.0},
                           {"acqua_uscita_kg_h", p->acqua_uscita}});
    return r;
}

std::vector<record> passi_merkel() {
    // The sum at the solved range, as the rating traced it into its report.
    std::vector<record> passi;
    for (const passo_merkel& p : dati_calcolo.passi_verifica)
        passi.push_back({{"t_acqua_C", p.tw},
                         {"entalpia_satura_kJ_kg", p.hw},
                         {"entalpia_aria_kJ_kg", p.ha},
                         {"t_aria_C", p.t_aria},
                         {"NTU_parziale", p.parz},
                         {"NTU_cumulato", p.ntu}});
    return passi;
}

serie_calcolata serie_mostrata() {
    const auto& d = dati_calcolo;
    const auto& c = curve_grafico;
    serie_calcolata s;
    s.numero = d.tipo_serie;
    // The abscissa of each series and what stays fixed, as the diagrams title them.
    switch (d.tipo_serie) {
    case 1:
        s.variabile = "t_ingresso_acqua_C";
        s.fissi = {{"t_bulbo_umido_C", d.tbu}, {"rapporto_LG", d.rapporto_lg}};
        break;
    case 2:
        s.variabile = "t_bulbo_umido_C";
        s.fissi = {{"t_ingresso_acqua_C", d.thin}, {"rapporto_LG", d.rapporto_lg}};
        break;
    default:
        s.variabile = "rapporto_LG_per_mille";
        s.fissi = {{"t_bulbo_umido_C", d.tbu}, {"t_ingresso_acqua_C", d.thin}};
        break;
    }
    for (int j = 1; j <= d.n_punti_serie; ++j)
        s.punti.push_back(
            {{s.variabile, c.x1[j]}, {"potenzialita_kW", c.y1[j]}, {"t_uscita_acqua_C", c.y2[j]}});
    return s;
}

void aggiungi_messaggi(documento_json& d, const servizi_headless& s) {
    d["messaggi"] = documento_json::array();
    for (const auto& m : s.messaggi) d["messaggi"].push_back(utf8(m));
    d["errori"] = documento_json::array();
    for (const auto& e : s.errori) d["errori"].push_back(utf8(e));
}

} // namespace torre::cli
