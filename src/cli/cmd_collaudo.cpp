// torre-cli collaudo: the "Collaudo" window run headless. The design and test points are
// typed into its grid, "&Calcola" writes the report (printed as the window holds it, or its
// values as JSON), --dxf exports the diagram of "&Grafico" as the "dxf" button does.
#include "app/acquisizione.h"
#include "app/collaudo.h"
#include "app/finestra_grafico.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "cli/documenti.h"
#include "cli/formato.h"
#include "cli/griglia.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"
#include "plot/grafgen.h"

#include <sstream>
#include <string>

namespace torre::cli {
namespace {

// "L,TH,TC,TBU,TBS,P" into a column of the grid, as typed texts.
void scrivi_punto(const std::string& opzione, const std::string& valori, int colonna) {
    std::vector<std::string> parti;
    std::stringstream ss(valori);
    for (std::string p; std::getline(ss, p, ',');) parti.push_back(p);
    if (parti.size() != 6)
        throw errore_uso{opzione + ": servono sei valori L,TH,TC,TBU,TBS,P separati da virgole"};
    for (int r = riga_col_portata; r <= riga_col_potenza; ++r)
        Form6->StringGrid1.cella(colonna, r) = latino(parti[r - riga_col_portata]);
}

documento_json punto_json(const punto_collaudo& p) {
    return {{"portata_acqua_kg_h", p.portata_acqua},
            {"calda_C", p.calda},
            {"fredda_C", p.fredda},
            {"tbu_C", p.tbu},
            {"tbs_C", p.tbs},
            {"potenza_kW", p.potenza}};
}

void stampa_json_collaudo(servizi_headless& s, bool ok) {
    documento_json d;
    d["comando"] = "collaudo";
    d["esito"] = ok ? "ok" : "errore";
    if (ok) {
        const ingressi_collaudo& in = *Form6->ingressi_calcolati;
        const esito_collaudo& e = *Form6->esito;
        d["progetto"] = punto_json(in.progetto);
        d["prova"] = punto_json(in.prova);
        d["lg_progetto"] = in.lg_progetto;
        d["m"] = in.m;
        d["m_da_torre"] = in.m_da_torre;
        d["lg_prova"] = e.lg_prova;
        d["nodi_prova"] = documento_json::array();
        for (const nodo_chebyshev& n : e.kavl_prova.nodi)
            d["nodi_prova"].push_back(
                {{"t_C", n.t}, {"hw_kJ_kg", n.hw}, {"ha_kJ_kg", n.ha}, {"inverso", n.inverso}});
        d["kavl_prova"] = e.kavl_prova.kavl;
        d["kavl_somma_prova"] = e.kavl_somma_prova;
        d["kavl_progetto"] = e.kavl_progetto;
        d["lg_capacita"] = e.lg_capacita;
        d["kavl_capacita"] = e.kavl_capacita;
        d["capacita_percento"] = e.capacita;
        d["soddisfa_progetto"] = soddisfa_progetto(e.capacita);
    }
    aggiungi_messaggi(d, s);
    stampa_json(d);
}

int collaudo(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(
        argomenti,
        {"--progetto", "--prova", "--lg-progetto", "--m", "--torre", "--dxf", "--formato"}, {});
    if (!o.posizionali.empty()) throw errore_uso{"argomento inatteso: " + o.posizionali[0]};
    const formato f = leggi_formato(o);
    if (f == formato::csv || f == formato::csv_it)
        throw errore_uso{"collaudo: formato testo o json"};
    for (const char* n : {"--progetto", "--prova", "--lg-progetto"})
        if (!o.ha(n)) throw errore_uso{std::string("manca ") + n};
    if (o.ha("--m") && o.ha("--torre")) throw errore_uso{"--m e --torre si escludono"};
    servizi_headless& s = avvia_headless();
    imposta_pressione(o);
    std::string file;
    // Without --m the slope is the tower's: the default one or the one named.
    bool ok = prepara(s, o, file) || o.ha("--m");
    const auto messaggi = s.messaggi.size();
    esegui_comando([] { Form6->inizia(); });
    scrivi_punto("--progetto", *o.valore("--progetto"), 1);
    scrivi_punto("--prova", *o.valore("--prova"), 2);
    Form6->StringGrid1.cella(1, riga_col_lg) = latino(*o.valore("--lg-progetto"));
    Form6->StringGrid1.cella(1, riga_col_m) = latino(o.valore("--m").value_or(""));
    if (ok) ok = esegui_comando([] { Form6->calcola(); }) && s.messaggi.size() == messaggi;
    if (ok) {
        if (auto nome = o.valore("--dxf")) {
            procedura_disegno = disegna_collaudo;
            s.risposte = {*nome};
            ok = esegui_comando([] { Form8->faidxf(); }) && s.messaggi.size() == messaggi &&
                 esiste_percorso(nome_con_estensione_dxf(*nome));
        }
    }
    if (f == formato::json)
        stampa_json_collaudo(s, ok && Form6->esito.has_value());
    else
        stampa_area(Form6->RichEdit1);
    return ok ? esito_ok : esito_errore;
}

} // namespace

const comando comando_collaudo{"collaudo", collaudo};

} // namespace torre::cli
