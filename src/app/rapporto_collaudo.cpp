// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rapporto_collaudo.h"

#include "app/sito.h"
#include "model/esito_collaudo.h"
#include "numeric/aiuti.h"
#include "numeric/testi_numerici.h"

namespace torre {
namespace {

void riga(const testo& t) {
    Form6->RichEdit1.aggiungi(t);
}

void valore(const testo& etichetta, int w, int d, double x) {
    riga(tronca_testo(etichetta + testo(45, ' '), 30) + "=" + testo_numero(x, w, d));
}

void riga_punto(const char* nome, const punto_collaudo& p) {
    riga(testo(nome) + testo_numero(p.portata_acqua, 10, 0) + testo_numero(p.calda, 8, 2) +
         testo_numero(p.fredda, 8, 2) + testo_numero(p.tbu, 8, 2) + testo_numero(p.tbs, 8, 2) +
         testo_numero(p.potenza, 8, 1) + testo_numero(p.pressione / 1000.0, 9, 3));
}

void testa(const ingressi_collaudo& in, const risultato_collaudo& r) {
    riga(in.metodo == metodo_collaudo::curva_caratteristica
             ? "COLLAUDO TERMICO (metodo della curva caratteristica)"
             : "COLLAUDO TERMICO (metodo delle curve di prestazione)");
    if (auto p = riga_pressione()) riga(*p);
    riga(testo("            L[kg/h]      TH      TC     TBU     TBS    P[kW]  pb[kPa]"));
    riga_punto("progetto ", in.progetto);
    riga_punto("prova    ", in.prova);
    riga(in.tipo_tiraggio == tiraggio::indotto
             ? "tiraggio indotto: i ventilatori muovono l'aria uscente (satura)"
             : "tiraggio forzato: i ventilatori muovono l'aria entrante");
    riga("scostamenti della prova dal progetto      valore      limite");
    for (const scostamento& c : r.scostamenti)
        riga(tronca_testo("  " + testo(c.nome) + " [" + c.unita + "]" + testo(40, ' '), 38) +
             testo_numero(c.valore, 10, 2) +
             (c.limite ? testo(latino("   ±")) + testo_numero(*c.limite, 0, 2) : testo("      -")));
}

void righe_aria(const aria_ventilatori& d, const aria_ventilatori& t) {
    valore(latino("densità aria progetto[kg/m3]"), 10, 4, d.densita);
    valore(latino("densità aria prova[kg/m3]"), 10, 4, t.densita);
    valore("vol. specifico progetto[m3/kg]", 10, 4, d.volume);
    valore("vol. specifico prova[m3/kg]", 10, 4, t.volume);
}

void rapporto_caratteristica(const ingressi_collaudo& in, const esito_collaudo& e) {
    valore("L/G di progetto", 10, 4, in.lg_progetto);
    valore(in.m_da_torre ? "pendenza m (torre in memoria)" : "pendenza m", 10, 4, in.m);
    righe_aria(e.aria_progetto, e.aria_prova);
    valore("L/G prova a potenza progetto", 10, 4, e.lg_prova);
    riga("KaV/L di prova (Chebyshev, 4 punti, psicrometria ATC-105):");
    riga(latino("    T[°C]   hw[kJ/kg]   ha[kJ/kg]   1/(hw-ha)"));
    for (const nodo_chebyshev& n : e.kavl_prova.nodi)
        riga(testo_numero(n.t, 9, 3) + testo_numero(n.hw, 12, 3) + testo_numero(n.ha, 12, 3) +
             testo_numero(n.inverso, 12, 5));
    valore("KaV/L prova (Chebyshev)", 10, 4, e.kavl_prova.kavl);
    valore("KaV/L prova (somma 10 passi)", 10, 4, e.kavl_somma_prova);
    riga("  (KaV/L = 4.186 x NTU del programma, che non contiene il calore specifico)");
    valore("KaV/L progetto a L/G progetto", 10, 4, e.kavl_progetto);
    valore(latino("L/G alla capacità"), 10, 4, e.lg_capacita);
    valore(latino("KaV/L alla capacità"), 10, 4, e.kavl_capacita);
    if (e.fredda_prevista) {
        valore(latino("acqua fredda a progetto[°C]"), 10, 2, *e.fredda_prevista);
        valore("deviazione acqua fredda[K]", 10, 2, *e.deviazione_fredda);
    } else {
        riga("acqua fredda a progetto: la caratteristica di prova non la raggiunge");
    }
}

void rapporto_prestazione(const ingressi_collaudo& in, const esito_prestazione& e) {
    valore("L/G di progetto", 10, 4, in.lg_progetto);
    righe_aria(e.aria_progetto, e.aria_prova);
    riga("curve lette al bulbo umido e al range di prova:");
    riga(latino("    portata   fredda[°C]"));
    for (std::size_t i = 0; i < e.portate.size(); ++i)
        riga(testo_numero(e.portate[i], 11, 0) + testo_numero(e.fredde[i], 13, 3));
    valore("portata prevista", 10, 0, e.portata_prevista);
    valore("portata corretta", 10, 0, e.portata_corretta);
    valore(latino("acqua fredda prevista[°C]"), 10, 2, e.fredda_prevista);
    valore("deviazione acqua fredda[K]", 10, 2, e.deviazione_fredda);
    for (const testo& a : e.avvisi) riga(a);
}

} // namespace

void scrivi_rapporto_collaudo(const ingressi_collaudo& in, const risultato_collaudo& r) {
    testa(in, r);
    if (r.caratteristica) rapporto_caratteristica(in, *r.caratteristica);
    if (r.prestazione) rapporto_prestazione(in, *r.prestazione);
    for (const scostamento& c : r.scostamenti)
        if (c.superato) riga(avviso_scostamento(c));
    if (in.tolleranza > 0) valore("tolleranza contrattuale[%]", 10, 1, in.tolleranza);
    // The answer, under the tables: the view brings it into sight.
    Form6->RichEdit1.mostra_da(Form6->RichEdit1.righe().size());
    riga(latino("capacità torre[%] =") + testo_numero(r.capacita, 7, 1));
    riga(riga_esito(r.soddisfa));
}

} // namespace torre
