// torre-cli anno: the tower over a file of hourly weather (CSV or EPW), one row per hour and
// the summary of the run, as CSV or JSON.
#include "app/acquisizione.h"
#include "app/anno.h"
#include "app/ingressi.h"
#include "app/stato.h"
#include "cli/anno_csv.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "cli/formato.h"
#include "cli/progresso.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/servizi.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace torre::cli {
namespace {

// A number of an option, or an errore_uso naming it.
std::optional<double> numero_opzione(const opzioni& o, const std::string& nome) {
    const auto t = o.valore(nome);
    if (!t) return std::nullopt;
    double v = 0;
    if (!valore_numerico(latino(*t), v)) throw errore_uso{nome + " vuole un numero: " + *t};
    return v;
}

// The grid's value of a row, after the options typed into it.
double cella_griglia(int riga) {
    double v = 0;
    valore_numerico(Form2->StringGrid1.cella(1, riga), v);
    return v;
}

record campi_ora(const ora_meteo& o, const esito_ora& e) {
    const ingresso_ora& i = o.ingresso;
    return {{"riga", static_cast<double>(o.riga)},
            {"t_bulbo_umido_C", i.tbu},
            {"t_bulbo_secco_C", o.con_tbs_ur ? valore(o.tbs) : valore(std::string())},
            {"umidita_relativa_percento", o.con_tbs_ur ? valore(o.ur) : valore(std::string())},
            {"portata_acqua_kg_h", i.acqua},
            {"portata_aria_kg_h", i.aria},
            {"t_ingresso_acqua_C", i.thin},
            {"pressione_kPa", i.pressione / 1000},
            {"range_C", e.range},
            {"t_uscita_acqua_C", e.thu},
            {"t_aria_uscita_C", e.t_aria_uscita},
            {"potenzialita_kW", e.potenza_kw},
            {"rapporto_LG", e.lg},
            {"NTU_torre", e.ntu},
            {"range_limitato_saturazione", e.limitato ? 1.0 : 0.0},
            {"LG_fuori_campo_punti", e.fuori_campo ? 1.0 : 0.0}};
}

// x in its shortest exact form, with the decimal mark given.
void aggiungi_numero(std::string& s, double x, char decimale) {
    if (!std::isfinite(x)) return;
    char buffer[32];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    for (char* c = buffer; c != fine; ++c) s += *c == '.' ? decimale : *c;
}

record campi_riepilogo(const riepilogo_anno& r) {
    record c = {{"ore", static_cast<double>(r.ore)},
                {"righe_scartate", static_cast<double>(r.scartate)},
                {"t_uscita_acqua_minima_C", r.thu_minima},
                {"t_uscita_acqua_media_C", r.thu_media},
                {"t_uscita_acqua_massima_C", r.thu_massima}};
    if (r.limite) {
        c.push_back({"limite_C", *r.limite});
        c.push_back({"ore_sopra_limite", static_cast<double>(r.ore_sopra_limite)});
    }
    c.push_back({"energia_MWh", r.energia_mwh});
    return c;
}

// Rows set aside, on reading or rating, in the order of the file.
std::vector<riga_scartata> scarti(const meteo_letto& m, const std::vector<ora_valutata>& e) {
    std::vector<riga_scartata> s = m.scartate;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (!e[i].valutata) s.push_back({m.ore[i].riga, e[i].motivo});
    std::stable_sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.riga < b.riga; });
    return s;
}

} // namespace

std::string csv_anno(const meteo_letto& m, const std::vector<ora_valutata>& e,
                     const riepilogo_anno& r, formato f) {
    const char separatore = f == formato::csv_it ? ';' : ',';
    const char decimale = f == formato::csv_it ? ',' : '.';
    tabella intestazione; // the columns of the hours, with no rows
    for (const campo& c : campi_ora(ora_meteo{}, esito_ora{}))
        intestazione.colonne.push_back(c.nome);
    std::string testo = testo_csv(intestazione, separatore, decimale);
    // The hours are numbers only: written straight, as testo_csv writes numbers, with no
    // record of named values per hour (a year of them would cost more than its ratings).
    testo.reserve(e.size() * 220);
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (!e[i].valutata) continue;
        const ora_meteo& o = m.ore[i];
        const esito_ora& x = e[i].esito;
        const ingresso_ora& g = o.ingresso;
        const std::optional<double> valori[] = {o.riga,
                                                g.tbu,
                                                o.con_tbs_ur ? std::optional(o.tbs) : std::nullopt,
                                                o.con_tbs_ur ? std::optional(o.ur) : std::nullopt,
                                                g.acqua,
                                                g.aria,
                                                g.thin,
                                                g.pressione / 1000,
                                                x.range,
                                                x.thu,
                                                x.t_aria_uscita,
                                                x.potenza_kw,
                                                x.lg,
                                                x.ntu,
                                                x.limitato ? 1.0 : 0.0,
                                                x.fuori_campo ? 1.0 : 0.0};
        for (std::size_t k = 0; k < std::size(valori); ++k) {
            if (k > 0) testo += separatore;
            if (valori[k]) aggiungi_numero(testo, *valori[k], decimale);
        }
        testo += '\n';
    }
    tabella riepilogo;
    for (const campo& c : campi_riepilogo(r))
        riepilogo.aggiungi({{"voce", c.nome}, {"valore", c.v}});
    testo += '\n';
    testo += testo_csv(riepilogo, separatore, decimale);
    return testo;
}

namespace {

void stampa_json_anno(const meteo_letto& m, const std::vector<ora_valutata>& e,
                      const riepilogo_anno& r, const std::vector<riga_scartata>& s) {
    documento_json d;
    d["comando"] = "anno";
    d["ore"] = documento_json::array();
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i].valutata) d["ore"].push_back(oggetto_json(campi_ora(m.ore[i], e[i].esito)));
    d["scartate"] = documento_json::array();
    for (const auto& x : s) d["scartate"].push_back({{"riga", x.riga}, {"motivo", utf8(x.motivo)}});
    d["riepilogo"] = oggetto_json(campi_riepilogo(r));
    stampa_json(d);
}

int anno(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(
        argomenti, {"--torre", "--limite", "--formato", "--acqua", "--aria", "--thin"}, {});
    if (o.posizionali.size() != 1) throw errore_uso{"anno vuole un file meteo (CSV o EPW)"};
    formato f = o.ha("--formato") ? leggi_formato(o) : formato::csv;
    if (f == formato::testo) throw errore_uso{"anno scrive csv, csv-it o json"};
    const auto limite = numero_opzione(o, "--limite");

    servizi_headless& s = avvia_headless();
    imposta_pressione(o);
    esegui_comando([] { Form2->inizia(); });
    const std::pair<const char*, int> griglia[] = {
        {"--acqua", riga_portata_acqua}, {"--aria", riga_portata_aria}, {"--thin", riga_thin}};
    for (const auto& [nome, riga] : griglia)
        if (auto v = o.valore(nome)) Form2->StringGrid1.cella(1, riga) = latino(*v);
    if (auto scelta = o.valore("--torre")) {
        s.risposte = {*scelta};
        esegui_comando([] { Form2->seleziona_torre(); });
    }
    if (!s.errori.empty() || !s.messaggi.empty()) return esito_errore;

    const valori_mancanti v{cella_griglia(riga_thin), cella_griglia(riga_portata_acqua),
                            cella_griglia(riga_portata_aria), dati_calcolo.pressione};
    meteo_letto m;
    if (!esegui_comando([&] { m = leggi_file_meteo(o.posizionali[0], v); })) return esito_errore;
    const std::vector<ora_valutata> e = valuta_con_progresso(m.ore, torre_per_ore());
    const riepilogo_anno r = riassumi(m, e, limite);
    const auto s_righe = scarti(m, e);
    for (const auto& x : s_righe)
        std::cerr << "riga " << x.riga << " saltata: " << utf8(x.motivo) << '\n';
    if (f == formato::json)
        stampa_json_anno(m, e, r, s_righe);
    else
        std::cout << csv_anno(m, e, r, f);
    return esito_ok;
}

} // namespace

const comando comando_anno{"anno", anno};

} // namespace torre::cli
