// torre-cli calcola / serie: the grid typed from options, "&Calcola" or "G&rafici" run
// headless, the report area on stdout, the diagrams exported as the "dxf" button does.
#include "app/acquisizione.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
#include "app/risultati.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "database/torre.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"
#include "plot/grafgen.h"

#include <string>
#include <vector>

namespace torre::cli {
namespace {

const std::vector<std::string> opzioni_griglia = {"--tbu",  "--acqua", "--aria",
                                                  "--thin", "--tbs",   "--range"};
const int righe_opzioni[] = {riga_tbu,  riga_portata_acqua, riga_portata_aria,
                             riga_thin, riga_tbs,           riga_range};

// Start-up as the desktop program does it, then the options typed into the grid and the
// tower selected. False when the tower chosen with --torre could not be loaded.
bool prepara(servizi_headless& s, const opzioni& o) {
    esegui_comando([] { Form2->inizia(); });
    for (std::size_t i = 0; i < opzioni_griglia.size(); ++i)
        if (auto v = o.valore(opzioni_griglia[i]))
            Form2->StringGrid1.cella(1, righe_opzioni[i]) = latino(*v);
    if (auto file = o.valore("--torre")) {
        const auto messaggi = s.messaggi.size();
        const auto errori = s.errori.size();
        s.risposte = {*file};
        esegui_comando([] { Form2->seleziona_torre(); });
        if (s.messaggi.size() != messaggi || s.errori.size() != errori) return false;
    }
    return true;
}

// While the graph window is shown: the n-th diagram goes to the DXF file named for it.
template <class Nome> void esporta_dxf(servizi_headless& s, Nome nome_file) {
    int mostrati = 0;
    s.durante_modale = [&s, nome_file, mostrati](finestra_base& f) mutable {
        if (&f != Form8) return;
        s.risposte = {nome_file(++mostrati)};
        esegui_comando([] { Form8->faidxf(); });
    };
}

std::vector<std::string> con_valore() {
    auto v = opzioni_griglia;
    v.insert(v.end(), {"--torre", "--dxf"});
    return v;
}

int esito(const servizi_headless& s, bool riuscito, const std::vector<std::string>& attesi) {
    if (!riuscito || !s.errori.empty()) return esito_errore;
    for (const auto& f : attesi)
        if (!esiste_percorso(f)) return esito_errore;
    return esito_ok;
}

int calcola(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(argomenti, con_valore(), {});
    if (!o.posizionali.empty()) throw errore_uso{"argomento inatteso: " + o.posizionali[0]};
    servizi_headless& s = avvia_headless();
    if (!prepara(s, o)) return esito_errore;
    std::vector<std::string> attesi;
    if (auto dxf = o.valore("--dxf")) {
        esporta_dxf(s, [f = *dxf](int) { return f; });
        attesi.push_back(nome_con_estensione_dxf(*dxf));
    }
    const bool riuscito = esegui_comando([] { Form2->calcola(); });
    stampa_area(Form2->RichEdit1);
    return esito(s, riuscito, attesi);
}

int serie(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(argomenti, con_valore(), {"--principale"});
    if (!o.posizionali.empty()) throw errore_uso{"argomento inatteso: " + o.posizionali[0]};
    servizi_headless& s = avvia_headless();
    if (!prepara(s, o)) return esito_errore;
    std::vector<std::string> attesi;
    if (auto prefisso = o.valore("--dxf")) {
        esporta_dxf(s, [p = *prefisso](int k) { return p + std::to_string(k) + ".DXF"; });
        for (int k = 1; k <= 3; ++k) attesi.push_back(*prefisso + std::to_string(k) + ".DXF");
    }
    // Without a tower the command ends at "nessuna torre in memoria!".
    const bool con_torre = !torre_corrente.nome.empty();
    const bool riuscito = esegui_comando([] { Form2->fai_grafico(); });
    stampa_area(o.ha("--principale") ? Form2->RichEdit1 : Form4->RichEdit1);
    return esito(s, riuscito && con_torre, attesi);
}

} // namespace

const comando comando_calcola{"calcola", calcola};
const comando comando_serie{"serie", serie};

} // namespace torre::cli
