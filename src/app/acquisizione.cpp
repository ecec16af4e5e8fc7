// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"

#include "app/collaudo.h"
#include "app/curve_domanda.h"
#include "app/diagrammi_anno.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/automazione.h"
#include "piattaforma/estensione.h"
#include "piattaforma/servizi.h"

#include <algorithm>

namespace torre {
namespace {

carattere sans(int punti) {
    return carattere{"MS Sans Serif", punti};
}

struct riga_ingresso {
    const char* etichetta;
    const char* predefinito;
};

// Labels and defaults of the input grid, row by row.
constexpr riga_ingresso righe_ingresso[6] = {
    {"temperatura di bulbo umido[°C]=", "24"},
    {"portata massica acqua   [kg/h]=", "7000"},
    {"portata massica aria    [kg/h]=", "4950"},
    {"temperatura ingresso acqua [°C]=", "35"},
    {"temperatura bulbo secco aria ingresso [°C]=", "29"},
    {"Range [°C]=", "5.5"},
};

} // namespace

TForm2::TForm2() : finestra_base("Form2") {
    font = sans(8);
    for (pulsante* b :
         {&BitBtn2, &BitBtn1, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn9, &BitBtn7})
        registra(*b);
    registra(StringGrid1);
    registra(RichEdit1);
    registra(Label1);
    registra(Label2);
    for (pulsante* b : {&BitBtn10, &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14}) registra(*b);
    registra(Label3);
    registra(Edit1);
    registra(Edit2);
    BitBtn14.al_clic = [this] { cambia_metodo(); };
    BitBtn10.caption = "Curve di &domanda";
    BitBtn11.caption = "C&ollaudo";
    BitBtn12.caption = latino("&Pressione del sito…");
    BitBtn13.caption = latino("Anno &meteo…");
    BitBtn10.al_clic = [this] { curve_di_domanda(); };
    BitBtn11.al_clic = [this] { vai_collaudo(); };
    // The site pressure asks in a dialog of the desktop program, which binds it.
    BitBtn13.al_clic = [] { apri_anno(); };
    suggerimenti();

    BitBtn3.caption = "&Uscita";
    BitBtn7.caption = "Al sito &WEB autore programma";
    BitBtn4.caption = "&Stampa";
    BitBtn7.visibile = false;
    BitBtn2.al_clic = [this] { vai_archivio(); };
    BitBtn1.al_clic = [this] { calcola(); };
    BitBtn3.al_clic = [this] { uscita(); };
    BitBtn4.al_clic = [this] { vai_stampa(); };
    BitBtn5.al_clic = [this] { seleziona_torre(); };
    BitBtn6.al_clic = [this] { fai_grafico(); };
    BitBtn9.al_clic = [this] { sufile(); };
    BitBtn7.al_clic = [this] { apri_sito_autore(); };

    StringGrid1.colonne_fisse = 1;
    StringGrid1.righe_fisse = 0;
    StringGrid1.modificabile = true;
    StringGrid1.barre_scorrimento = false;
    StringGrid1.dimensiona(2, 6);
    // A rating and its step table are taller than the area, and a series adds 60 tables:
    // a scroll bar lets the user reach all of it.
    RichEdit1.barre_scorrimento = true;
    RichEdit1.a_capo = true;
    imposta_dialogo_rtf(SaveDialog1);
}

void TForm2::inizia() {
    const auto [W, H] = servizi_attivi().schermo();
    g = {0, 0, W, H};
    caption = "Brumaro  giugno 2011";

    // The row of buttons, left to right, 2 pixels apart.
    const int altezza = parte_intera(0.08 * H);
    const int alto = parte_intera(0.8 * H);
    const int w = parte_intera(0.1 * W);
    struct posto {
        pulsante* b;
        int larghezza;
        const char* caption; // nullptr: the button keeps its own
        const char* immagine;
    };
    const posto fila[8] = {
        {&BitBtn2, w, "&Archivio", "archivio"},
        {&BitBtn1, w, "&Calcola", "calcola"},
        {&BitBtn3, w, nullptr, "uscita"},
        {&BitBtn4, parte_intera(1.1 * w), nullptr, "stampa"},
        {&BitBtn5, parte_intera(1.7 * w), "S&eleziona torre", "torre"},
        {&BitBtn6, w, "G&rafici", "grafici"},
        {&BitBtn9, w, "&File rtf", "file"},
        {&BitBtn7, 2 * w, "Al sito &WEB autore programma", ""},
    };
    int sinistra = 2;
    for (int i = 0; i < 8; ++i) {
        pulsante& b = *fila[i].b;
        b.g = {sinistra, alto, fila[i].larghezza, altezza};
        if (fila[i].caption) b.caption = fila[i].caption;
        b.immagine = fila[i].immagine;
        b.font = i < 6 ? sans(12) : font;
        sinistra += fila[i].larghezza + 2;
    }
    BitBtn7.visibile = true;

    // The input grid.
    StringGrid1.dimensiona(2, 6);
    StringGrid1.font = carattere{"Courier New", W > 800 ? 14 : 12};
    StringGrid1.imposta_larghezza_predefinita(parte_intera(0.25 * W));
    StringGrid1.larghezza(0) = parte_intera(0.45 * W);
    StringGrid1.altezza_riga = parte_intera(0.045 * H);
    const int alta = parte_intera(StringGrid1.altezza_riga * 1.04 * StringGrid1.righe());
    StringGrid1.g = {0, 0, StringGrid1.larghezza(0) + StringGrid1.larghezza(1), alta};
    for (int r = 0; r < 6; ++r) StringGrid1.cella(0, r) = latino(righe_ingresso[r].etichetta);
    for (int r : {0, 1, 2, 4, 5, 3}) StringGrid1.cella(1, r) = righe_ingresso[r].predefinito;

    // The report area under the grid, the tower label under the report area.
    RichEdit1.g = {0, StringGrid1.g.top + StringGrid1.g.height + 5, parte_intera(0.95 * W),
                   parte_intera(0.4 * H)};
    RichEdit1.font = carattere{"COURIER NEW", 12};
    RichEdit1.pulisci();
    Label1.font = sans(12);
    Label1.g = {RichEdit1.g.left, RichEdit1.g.top + RichEdit1.g.height + 5, BitBtn2.g.width,
                BitBtn2.g.height};
    Label1.caption = "Torre selezionata:";
    Label2.font = sans(12);
    Label2.g = {parte_intera(0.45 * W), Label1.g.top, parte_intera(0.5 * W), Label1.g.height};

    // Four small buttons in the free corner right of the grid, one under the other.
    const int destra = StringGrid1.g.left + StringGrid1.g.width + 5;
    const int alto_piccolo = parte_intera(0.05 * H);
    int alto_colonna = 0;
    for (pulsante* b : {&BitBtn10, &BitBtn11, &BitBtn12, &BitBtn13}) {
        b->g = {destra, alto_colonna, parte_intera(0.2 * W), alto_piccolo};
        b->font = font;
        alto_colonna += alto_piccolo + 2;
    }
    // Right of them: the method, then the drift and cycles of the water balance side by side
    // under their label, shown as dati_calcolo holds them.
    const int sinistra_acqua = destra + parte_intera(0.2 * W) + 5;
    const int larga = std::max(W - sinistra_acqua - 5, 40);
    BitBtn14.g = {sinistra_acqua, 0, larga, alto_piccolo};
    BitBtn14.font = font;
    Label3.g = {sinistra_acqua, alto_piccolo + 2, larga, alto_piccolo};
    Label3.font = font;
    Label3.caption = "deriva[%] cicli";
    Edit1.g = {sinistra_acqua, 2 * (alto_piccolo + 2), larga / 2 - 1, alto_piccolo};
    Edit2.g = {sinistra_acqua + larga / 2 + 1, Edit1.g.top, larga - larga / 2 - 1, alto_piccolo};
    Edit1.font = Edit2.font = font;
    Edit1.text = testo_breve(dati_calcolo.deriva);
    Edit2.text = testo_breve(dati_calcolo.cicli);
    mostra_metodo();

    leggi_torre(dati_calcolo.cartella_programma + "torre1.tor");
}

void TForm2::suggerimenti() {
    BitBtn2.suggerimento = "Apre il database delle torri: legge, elabora e salva i punti";
    BitBtn1.suggerimento =
        latino("Calcola range, acqua e aria in uscita e potenzialità dai sei valori");
    BitBtn3.suggerimento = "Chiude il programma";
    BitBtn4.suggerimento = "Stampa il rapporto sulla stampante predefinita";
    BitBtn5.suggerimento = "Sceglie il file della torre (.tor) o una torre recente";
    BitBtn6.suggerimento = "Calcola le tre serie di 20 punti e ne mostra i diagrammi";
    BitBtn9.suggerimento = "Salva il rapporto come documento RTF";
    BitBtn7.suggerimento = "Apre il sito dell'autore nel browser";
    BitBtn10.suggerimento = "Mostra le curve di domanda KaV/L e la retta della torre";
    BitBtn11.suggerimento = "Apre la finestra del collaudo della torre";
    BitBtn12.suggerimento = "Imposta la pressione atmosferica del sito (Ctrl+P)";
    BitBtn13.suggerimento = "Calcola la torre ora per ora su un anno di dati meteo (Ctrl+Y)";
    BitBtn14.suggerimento = "Sceglie il metodo del calcolo: Merkel o Poppe (caratteristica di "
                            "Poppe adattata ai punti della torre)";
}

void TForm2::vai_archivio() {
    Form3->mostra_modale();
}

void TForm2::uscita() {
    chiudi();
}

void TForm2::vai_stampa() {
    stampa_se_non_vuota(RichEdit1);
}

void TForm2::seleziona_torre() {
    OpenDialog1.filtro = "dati torre (*.tor)|*.tor";
    if (OpenDialog1.esegui()) carica_torre(OpenDialog1.nome_file);
}

void TForm2::carica_torre(const std::string& percorso) {
    leggi_torre(percorso);
    Label1.caption = "Torre selezionata:" + Form3->Edit1.text;
}

void TForm2::sufile() {
    if (SaveDialog1.esegui()) RichEdit1.salva_rtf(SaveDialog1.nome_file);
}

void TForm2::apri_sito_autore() {
    apri_pagina_web(indirizzo_autore);
}

void TForm2::mostra_metodo() {
    BitBtn14.caption =
        dati_calcolo.metodo == metodo_verifica::poppe ? "Me&todo: Poppe" : "Me&todo: Merkel";
}

void TForm2::cambia_metodo() {
    dati_calcolo.metodo = dati_calcolo.metodo == metodo_verifica::poppe ? metodo_verifica::merkel
                                                                        : metodo_verifica::poppe;
    mostra_metodo();
}

void TForm2::curve_di_domanda() {
    mostra_domanda();
}

void TForm2::vai_collaudo() {
    Form6->mostra_modale();
}

void apri_pagina_web(const std::string& indirizzo) {
    auto browser = crea_oggetto_automazione("InternetExplorer.Application");
    browser->imposta_proprieta("Visible", true);
    browser->chiama("Navigate", indirizzo);
}

} // namespace torre
