// SPDX-License-Identifier: GPL-3.0-or-later
// torre-cli domanda: the demand-curve diagram of the main window's grid (wet bulb and range)
// and the tower in memory, computed as "Curve di &domanda" computes it: each curve's points
// and the L/G where the tower's characteristic crosses it; --dxf exports the diagram as the
// graph window's "dxf" button does.
#include "app/acquisizione.h"
#include "app/curve_domanda.h"
#include "app/finestra_grafico.h"
#include "app/sito.h"
#include "app/stato.h"
#include "cli/comandi.h"
#include "cli/comune.h"
#include "cli/documenti.h"
#include "cli/formato.h"
#include "cli/griglia.h"
#include "model/costanti.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"
#include "plot/grafgen.h"

#include <iostream>
#include <string>

namespace torre::cli {
namespace {

void stampa_testo(const diagramma_domanda& d) {
    std::cout << utf8(latino("CURVE DI DOMANDA  TBU=") + testo_numero(d.tbu, 0, 2) +
                      latino(" °C  range=") + testo_numero(d.range, 0, 2) + latino(" °C"))
              << "\n";
    if (auto r = riga_pressione()) std::cout << utf8(*r) << "\n";
    std::cout << "KaV/L: " << nome_integrale(d.metodo) << "\n";
    if (d.con_torre)
        std::cout << "caratteristica torre: KaV/L = 4.186 x C (L/G)^m = "
                  << testo_numero(calore_specifico_acqua * d.c, 0, 4) << " (L/G)^"
                  << testo_numero(d.m, 0, 4) << "\n";
    for (const auto& c : d.curve) {
        std::cout << utf8(latino("approccio[°C]=") + testo_numero(c.approccio, 5, 1));
        if (c.lg_incrocio)
            std::cout << "  incrocio L/G=" << testo_numero(*c.lg_incrocio, 8, 4)
                      << " KaV/L=" << testo_numero(c.kavl_incrocio, 8, 4);
        else if (d.con_torre)
            std::cout << "  nessun incrocio per L/G tra 0.1 e 10";
        std::cout << "\n      L/G     KaV/L\n";
        for (const auto& p : c.punti)
            std::cout << testo_numero(p.lg, 9, 4) << testo_numero(p.kavl, 10, 4) << "\n";
    }
}

void stampa_dati(const diagramma_domanda& d, formato f) {
    if (f == formato::json) {
        documento_json j;
        j["comando"] = "domanda";
        j["esito"] = "ok";
        j["tbu_C"] = d.tbu;
        j["range_C"] = d.range;
        j["integrale"] = nome_integrale(d.metodo);
        if (d.con_torre) {
            j["c"] = d.c;
            j["m"] = d.m;
            j["kavl_torre_coefficiente"] = calore_specifico_acqua * d.c;
        }
        j["curve"] = documento_json::array();
        for (const auto& c : d.curve) {
            documento_json jc;
            jc["approccio_C"] = c.approccio;
            if (c.lg_incrocio) {
                jc["lg_incrocio"] = *c.lg_incrocio;
                jc["kavl_incrocio"] = c.kavl_incrocio;
            } else {
                jc["lg_incrocio"] = nullptr;
            }
            jc["punti"] = documento_json::array();
            for (const auto& p : c.punti) jc["punti"].push_back({{"lg", p.lg}, {"kavl", p.kavl}});
            j["curve"].push_back(jc);
        }
        stampa_json(j);
        return;
    }
    tabella t;
    // Each row carries its curve's crossing with the tower's line (blank when none).
    for (const auto& c : d.curve)
        for (const auto& p : c.punti) {
            const valore lg = c.lg_incrocio ? valore(*c.lg_incrocio) : valore(std::string());
            const valore k = c.lg_incrocio ? valore(c.kavl_incrocio) : valore(std::string());
            t.aggiungi({{"approccio_C", c.approccio},
                        {"lg", p.lg},
                        {"kavl", p.kavl},
                        {"lg_incrocio", lg},
                        {"kavl_incrocio", k}});
        }
    stampa_tabella(t, f);
}

int domanda(const std::vector<std::string>& argomenti) {
    const opzioni o = leggi_opzioni(argomenti, opzioni_con_valore(), {});
    if (!o.posizionali.empty()) throw errore_uso{"argomento inatteso: " + o.posizionali[0]};
    const formato f = leggi_formato(o);
    auto [s, file, ok] = prepara(o);
    const auto messaggi = s.messaggi.size();
    diagramma_domanda d;
    if (ok) ok = esegui_comando([&d] { d = prepara_domanda(); }) && s.messaggi.size() == messaggi;
    if (ok) {
        if (auto nome = o.valore("--dxf")) {
            procedura_disegno = [d] { disegna_domanda(d); };
            s.risposte = {*nome};
            ok = esegui_comando([] { Form8->faidxf(); }) && s.messaggi.size() == messaggi &&
                 esiste_percorso(nome_con_estensione_dxf(*nome));
        }
    }
    if (f == formato::json && !ok) {
        documento_json j;
        j["comando"] = "domanda";
        j["esito"] = "errore";
        aggiungi_messaggi(j, s);
        stampa_json(j);
    } else if (ok) {
        if (f == formato::testo)
            stampa_testo(d);
        else
            stampa_dati(d, f);
    }
    return ok ? esito_ok : esito_errore;
}

} // namespace

const comando comando_domanda{"domanda", domanda};

} // namespace torre::cli
