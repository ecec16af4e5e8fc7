// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/risultati.h"

#include "app/acquisizione.h"
#include "numeric/aiuti.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/estensione.h"
#include "piattaforma/servizi.h"

namespace torre {

// The window's properties, set once; activation only lays it out over the screen.
TForm4::TForm4() : finestra_base("Form4") {
    caption = "Elaborazione";
    for (pulsante* b : {&BitBtn1, &BitBtn2, &BitBtn3}) registra(*b);
    registra(RichEdit1);
    BitBtn1.caption = "&ESCI";
    BitBtn2.caption = "&Stampa";
    BitBtn3.caption = "SU &FILE";
    BitBtn1.suggerimento = "Chiude questa finestra (Esc)";
    BitBtn2.suggerimento = "Stampa il rapporto sulla stampante predefinita";
    BitBtn3.suggerimento = "Salva il rapporto come documento RTF";
    BitBtn1.immagine = "uscita";
    BitBtn2.immagine = "stampa";
    BitBtn3.immagine = "file";
    BitBtn1.al_clic = [this] { chiudi(); };
    tasto_esc = &BitBtn1; // Esc closes the window as "&ESCI" does
    BitBtn2.al_clic = [this] { stampa(); };
    BitBtn3.al_clic = [this] { sufile(); };
    RichEdit1.font = carattere{"COURIER NEW", 12};
    RichEdit1.barre_scorrimento = true;
    RichEdit1.a_capo = false;
    imposta_dialogo_rtf(SaveDialog1);
}

void TForm4::inizia() {
    const auto [W, H] = servizi_attivi().schermo();
    g = {0, 0, W, H};

    BitBtn1.g = {2, parte_intera(0.8 * H), parte_intera(0.2 * W), parte_intera(0.08 * H)};
    BitBtn2.g = BitBtn1.g;
    BitBtn2.g.left = BitBtn1.g.left + BitBtn1.g.width + 5;
    BitBtn3.g = BitBtn1.g;
    BitBtn3.g.left = BitBtn2.g.left + BitBtn2.g.width + 5;

    RichEdit1.g = {0, 5, parte_intera(0.95 * W), parte_intera(0.75 * H)};
}

void TForm4::stampa() {
    stampa_se_non_vuota(RichEdit1);
}

void stampa_se_non_vuota(const area_testo& area) {
    if (area.righe().empty()) {
        servizi_attivi().messaggio(latino("il rapporto è vuoto: non c'è niente da stampare"));
        return;
    }
    area.stampa("");
}

void TForm4::sufile() {
    if (SaveDialog1.esegui()) RichEdit1.salva_rtf(SaveDialog1.nome_file);
}

void riga_risultati(const testo& t) {
    Form2->RichEdit1.aggiungi(t);
}

void riga_valore(const testo& etichetta, int w, int d, double x) {
    const testo numero = testo_numero(x, w, d);
    Form2->RichEdit1.aggiungi(tronca_testo(etichetta + testo(45, ' '), 30) + "=" + numero);
}

void riga_elaborazione(const testo& t) {
    Form4->RichEdit1.aggiungi(t);
}

} // namespace torre
