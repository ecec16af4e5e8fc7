// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/diagrammi.h"
#include "app/ingressi.h"
#include "app/integrazione.h"
#include "app/risultati.h"
#include "app/sito.h"
#include "app/stato.h"
#include "database/form_database.h"
#include "database/torre.h"
#include "model/costanti.h"
#include "model/psicro.h"
#include "numeric/aiuti.h"
#include "numeric/testi_numerici.h"

namespace torre {

// The rating of the grid's inputs against the tower in memory.
void TForm2::calcola() {
    controlla_ingressi(true);
    RichEdit1.pulisci();
    if (torre_corrente.m == 0) leggi_torre(dati_calcolo.cartella_programma + "torre1.tor");
    leggi_ingressi(true);

    auto& d = dati_calcolo;
    const double ur_in = ur_da_tbu_tbs(d.tbs, d.tbu, d.pressione);
    d.rapporto_lg = quoziente(d.portata_acqua, d.portata_aria, lg_aria_nulla);
    d.ntu_torre = torre_corrente.c * potenza(d.rapporto_lg, torre_corrente.m);
    const double h_in = entalpia_satura(d.tbu, d.pressione);

    riga_risultati("modello:" + torre_corrente.nome);
    if (auto r = riga_pressione()) riga_risultati(*r);
    riga_risultati("equazione torre  NTU=C (L/G)^M");
    riga_valore("costante C equazione torre         ", 7, 3, torre_corrente.c);
    riga_valore("pendenza M equazione torre         ", 7, 3, torre_corrente.m);
    riga_risultati("----------------------------------------");
    riga_valore("entalpia aria ingresso[Kj/kg]", 7, 2, h_in);
    riga_valore(latino("umidità relativa  aria ingresso[%]"), 7, 1, ur_in);
    riga_risultati("--------calcolo NTU -------------------");

    risolvi_range(true, d.tbu, d.thin, d.ntu_torre, d.rapporto_lg);

    // The answer, under the step table: the view brings it into sight.
    RichEdit1.mostra_da(RichEdit1.righe().size());
    riga_valore("L/G                    ", 7, 3, d.rapporto_lg);
    riga_valore("NTU                    ", 7, 3, d.ntu_torre);
    const double h_out = h_in + calore_specifico_acqua * d.rapporto_lg * d.range;
    d.t_aria_uscita = temperatura_da_entalpia(h_out, d.pressione);
    riga_valore("entalpia aria uscita[kj/kg]   ", 7, 2, h_out);
    riga_valore(latino("temperatura aria uscita[°C]   "), 7, 1, d.t_aria_uscita);
    riga_valore(latino("Range                  [°C]"), 7, 2, d.range);
    riga_valore(latino("temperatura acqua uscita[°C]   "), 7, 1, d.thin - d.range);
    d.potenzialita = potenzialita_kw(d.portata_acqua / 3600, d.range); // water in kg/h
    riga_valore(latino("Potenzialità torre[kW]"), 7, 2, d.potenzialita);
    if (d.range_limitato) riga_risultati("attenzione: range limitato dalla saturazione dell'aria");
    // The characteristic holds where its points were measured; beyond them it is a guess.
    const auto campo = campo_lg_tabella();
    if (campo && (d.rapporto_lg < campo->minimo || d.rapporto_lg > campo->massimo))
        riga_risultati("attenzione: L/G fuori dal campo dei punti della torre (" +
                       testo_numero(campo->minimo, 5, 3) + " - " +
                       testo_numero(campo->massimo, 5, 3) + ")");

    mostra_entalpia();
}

} // namespace torre
