// torre-cli anno: the tower over a file of hourly weather (CSV or EPW), one row per hour and
// the summary of the run, as CSV or JSON.
#include "app/acquisizione.h"
#include "app/anno.h"
#include "app/ingressi.h"
#include "app/stato.h"
#include "cli/anno_csv.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "cli/documenti.h"
#include "cli/formato.h"
#include "cli/progresso.h"
#include "model/ammissibili.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/servizi.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace torre::cli {
namespace {

// A number of an option, or an errore_uso naming it and saying why it is none.
std::optional<double> numero_opzione(const opzioni& o, const std::string& nome) {
    const auto t = o.valore(nome);
    if (!t) return std::nullopt;
    double v = 0;
    const testo scritto = latino(*t);
    const lettura_numero esito = leggi_numero(scritto, v);
    if (esito != lettura_numero::numero)
        throw errore_uso{nome + ": " + utf8(problema_lettura(esito, scritto))};
    return v;
}

// The grid's value of a row (its defaults: nothing was typed into it).
double cella_griglia(int riga) {
    double v = 0;
    valore_numerico(Form2->StringGrid1.cella(1, riga), v);
    return v;
}

// A value the file did not give: no number (null in JSON, an empty CSV cell).
double se_dato(const std::optional<double>& x) {
    return x.value_or(std::nan(""));
}

record campi_ora(const ora_meteo& o, const esito_ora& e) {
    const ingresso_ora& i = o.ingresso;
    return {{"riga", static_cast<double>(o.riga)},
            {"t_bulbo_umido_C", i.tbu},
            {"t_bulbo_secco_C", se_dato(o.tbs)},
            {"umidita_relativa_percento", se_dato(o.ur)},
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

record campi_riepilogo(const riepilogo_anno& r) {
    record c = {{"ore", static_cast<double>(r.ore)},
                {"righe_scartate", static_cast<double>(r.scartate)},
                {"t_uscita_acqua_minima_C", se_dato(r.thu_minima)},
                {"t_uscita_acqua_media_C", se_dato(r.thu_media)},
                {"t_uscita_acqua_massima_C", se_dato(r.thu_massima)}};
    if (r.limite) {
        c.push_back({"limite_C", *r.limite});
        c.push_back({"ore_sopra_limite", static_cast<double>(r.ore_sopra_limite)});
    }
    c.push_back({"energia_MWh", r.energia_mwh});
    return c;
}

// Line numbers, counts and flags are whole numbers: written as such in JSON, not as 4.0.
documento_json con_interi(documento_json o, std::initializer_list<const char*> nomi) {
    for (const char* n : nomi)
        if (o.contains(n) && o[n].is_number_float())
            o[n] = static_cast<long long>(o[n].get<double>());
    return o;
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
                                                o.tbs,
                                                o.ur,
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
            if (valori[k]) aggiungi_numero_csv(testo, *valori[k], decimale);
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

// What the command worked out: the rows read, the hours' results, the rows set aside and
// the summary; empty when it stopped before.
struct anno_calcolato {
    meteo_letto letto;
    std::vector<ora_valutata> esiti;
    std::vector<riga_scartata> scartate;
    riepilogo_anno riepilogo;
};

// Always a whole document: with esito "errore" it holds no hour and no summary, only the rows
// set aside so far and the messages.
void stampa_json_anno(const anno_calcolato& a, bool ok, const servizi_headless& s) {
    documento_json d;
    d["comando"] = "anno";
    d["esito"] = ok ? "ok" : "errore";
    if (ok) {
        d["ore"] = documento_json::array();
        for (std::size_t i = 0; i < a.esiti.size(); ++i)
            if (a.esiti[i].valutata)
                d["ore"].push_back(
                    con_interi(oggetto_json(campi_ora(a.letto.ore[i], a.esiti[i].esito)),
                               {"riga", "range_limitato_saturazione", "LG_fuori_campo_punti"}));
    }
    d["scartate"] = documento_json::array();
    for (const auto& x : a.scartate)
        d["scartate"].push_back({{"riga", x.riga}, {"motivo", utf8(x.motivo)}});
    if (ok)
        d["riepilogo"] = con_interi(oggetto_json(campi_riepilogo(a.riepilogo)),
                                    {"ore", "righe_scartate", "ore_sopra_limite"});
    aggiungi_messaggi(d, s);
    stampa_json(d);
}

// The values the rows may leave out: the options given, else the grid's defaults.
valori_mancanti valori_comuni(const opzioni& o) {
    const valori_mancanti v{
        numero_opzione(o, "--thin").value_or(cella_griglia(riga_thin)),
        numero_opzione(o, "--acqua").value_or(cella_griglia(riga_portata_acqua)),
        numero_opzione(o, "--aria").value_or(cella_griglia(riga_portata_aria)),
        dati_calcolo.pressione};
    return v;
}

// Reads and rates the file; the rows set aside go to stderr by their line. No hour rated is
// an errore_dati naming the first of them.
void calcola_anno(anno_calcolato& a, const std::string& file, const valori_mancanti& v,
                  std::optional<double> limite) {
    controlla_valori_mancanti(v, {"--thin", "--acqua", "--aria"});
    a.letto = leggi_file_meteo(file, v);
    a.esiti = valuta_con_progresso(a.letto.ore, torre_per_ore());
    a.scartate = righe_scartate(a.letto, a.esiti);
    for (const auto& x : a.scartate)
        std::cerr << "riga " << x.riga << " saltata: " << utf8(x.motivo) << '\n';
    a.riepilogo = riassumi(a.letto, a.esiti, limite);
    richiedi_ore_valutate(a.riepilogo, a.scartate, file);
}

int anno(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(
        argomenti, {"--torre", "--limite", "--formato", "--acqua", "--aria", "--thin"}, {});
    if (o.posizionali.size() != 1) throw errore_uso{"anno vuole un file meteo (CSV o EPW)"};
    formato f = o.ha("--formato") ? leggi_formato(o) : formato::csv;
    if (f == formato::testo) throw errore_uso{"anno scrive csv, csv-it o json"};
    const auto limite = numero_opzione(o, "--limite");
    for (const char* nome : {"--thin", "--acqua", "--aria"}) numero_opzione(o, nome);

    servizi_headless& s = avvia_headless();
    imposta_pressione(o);
    esegui_comando([] { Form2->inizia(); });
    if (auto scelta = o.valore("--torre")) {
        s.risposte = {*scelta};
        esegui_comando([] { Form2->seleziona_torre(); });
    }
    anno_calcolato a;
    bool ok = s.errori.empty() && s.messaggi.empty();
    if (ok) {
        const valori_mancanti v = valori_comuni(o);
        ok = esegui_comando([&] { calcola_anno(a, o.posizionali[0], v, limite); });
    }
    if (f == formato::json)
        stampa_json_anno(a, ok, s);
    else if (ok) // no row of values that were not computed
        std::cout << csv_anno(a.letto, a.esiti, a.riepilogo, f);
    return ok ? esito_ok : esito_errore;
}

} // namespace

const comando comando_anno{"anno", anno};

} // namespace torre::cli
