// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/diagrammi.h"
#include "app/ingressi.h"
#include "app/integrazione.h"
#include "app/risultati.h"
#include "app/sito.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "model/verifica.h"
#include "numeric/testi_numerici.h"

namespace torre {

// The rating of the grid's inputs against the tower in memory, as a report: the physics
// rates, this writes what it gives.
void TForm2::calcola() {
    controlla_ingressi(true);
    RichEdit1.pulisci();
    if (torre_corrente.m == 0) leggi_torre(dati_calcolo.cartella_programma + "torre1.tor");
    leggi_ingressi(true);
    traccia_rapporto passi(true);
    const esito_verifica e = verifica_torre(ingresso_calcolo(), caratteristica_corrente(), &passi);
    conserva_esito(e, passi);

    riga_risultati("modello:" + torre_corrente.nome);
    if (auto r = riga_pressione()) riga_risultati(*r);
    riga_risultati("equazione torre  NTU=C (L/G)^M");
    riga_valore("costante C equazione torre         ", 7, 3, torre_corrente.c);
    riga_valore("pendenza M equazione torre         ", 7, 3, torre_corrente.m);
    riga_risultati("----------------------------------------");
    riga_valore("entalpia aria ingresso[Kj/kg]", 7, 2, e.h_in);
    riga_valore(latino("umidità relativa  aria ingresso[%]"), 7, 1, *e.ur_in);
    riga_risultati("--------calcolo NTU -------------------");
    for (const testo& riga : passi.righe) riga_risultati(riga);

    // The answer, under the step table: the view brings it into sight.
    RichEdit1.mostra_da(RichEdit1.righe().size());
    riga_valore("L/G                    ", 7, 3, e.lg);
    riga_valore("NTU                    ", 7, 3, e.ntu);
    riga_valore("entalpia aria uscita[kj/kg]   ", 7, 2, e.h_out);
    riga_valore(latino("temperatura aria uscita[°C]   "), 7, 1, e.t_aria_uscita);
    riga_valore(latino("Range                  [°C]"), 7, 2, e.range);
    riga_valore(latino("temperatura acqua uscita[°C]   "), 7, 1, e.thu);
    riga_valore(latino("Potenzialità torre[kW]"), 7, 2, e.potenza_kw);
    if (e.limitato) riga_risultati("attenzione: range limitato dalla saturazione dell'aria");
    // The characteristic holds where its points were measured; beyond them it is a guess.
    if (e.fuori_campo) riga_risultati(avviso_lg_fuori_campo(caratteristica_corrente()));

    mostra_entalpia();
}

} // namespace torre
