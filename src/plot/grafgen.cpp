// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/grafgen.h"

#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "piattaforma/servizi.h"
#include "plot/dxf.h"
#include "plot/stato_grafico.h"

#include <string>

namespace torre {

std::function<void()> procedura_disegno;

namespace {

// A printing or DXF run: the device is set for its length and goes back to the screen
// however the run ends.
class esecuzione_su {
  public:
    explicit esecuzione_su(std::uint8_t dispositivo) {
        stato_grafico.dispositivo_corrente = dispositivo;
    }
    ~esecuzione_su() {
        stato_grafico.dispositivo_corrente = dispositivo_schermo;
        stato_grafico.tela_stampante = nullptr;
    }
    esecuzione_su(const esecuzione_su&) = delete;
    esecuzione_su& operator=(const esecuzione_su&) = delete;
};

std::uint16_t lato_schermo(int pixel) {
    if (pixel < 0 || pixel > 65535)
        throw errore_indice("dimensione dello schermo fuori dai limiti 0..65535: " +
                            std::to_string(pixel));
    return static_cast<std::uint16_t>(pixel);
}

carattere times(int pixel, colore tinta, bool grassetto_corsivo) {
    carattere c{"Times New Roman", pixel};
    c.pixel = true;
    c.grassetto = grassetto_corsivo;
    c.corsivo = grassetto_corsivo;
    c.tinta = tinta;
    return c;
}

} // namespace

TForm8::TForm8() : finestra_base("Form8") {
    for (pulsante* b : {&Button1, &BitBtn2, &BitBtn1}) registra(*b);
    caption = "  ";
    bordo = false;
    sfondo = {255, 255, 255};
    g = {0, 0, 644, 465};
    font = times(11, {}, true);

    // Accelerators, and Esc for "continua": the diagram is left from the keyboard too.
    Button1.caption = "&continua";
    tasto_esc = &Button1;
    Button1.g = {208, 408, 145, 25};
    Button1.font = times(16, {0, 0, 255}, false);
    BitBtn2.caption = "&STAMPA";
    BitBtn2.g = {392, 408, 129, 25};
    BitBtn2.font = times(16, {}, true);
    BitBtn2.immagine = "stampa";
    BitBtn1.caption = "&dxf";
    BitBtn1.g = {96, 408, 81, 25};
    BitBtn1.font = font;

    Button1.suggerimento = "Torna alla finestra di prima (Esc)";
    BitBtn2.suggerimento = "Stampa il diagramma su una pagina A4 orizzontale";
    BitBtn1.suggerimento = "Salva il diagramma come disegno DXF";

    Button1.al_clic = [this] { termina(); };
    BitBtn2.al_clic = [this] { stampagrafico(); };
    BitBtn1.al_clic = [this] { faidxf(); };
    disegno = &schermo;
    stato_grafico.tela_schermo = &schermo;
}

TForm8::~TForm8() {
    if (stato_grafico.tela_schermo == &schermo) stato_grafico.tela_schermo = nullptr;
}

void TForm8::inizia() {
    Button1.visibile = true;
    BitBtn2.visibile = true;
    const dimensioni d = servizi_attivi().schermo();
    g = {0, 0, d.larghezza, d.altezza};
    stato_grafico.larghezza_schermo = lato_schermo(g.width);
    stato_grafico.altezza_schermo = lato_schermo(g.height);
    // The buttons sit below the drawing area, which ends 80 pixels above the bottom.
    for (pulsante* b : {&Button1, &BitBtn1, &BitBtn2})
        b->g.top = stato_grafico.altezza_schermo - altezza_pulsanti_grafico;
    BitBtn1.visibile = true;
    ridisegna();
}

void TForm8::ridisegna() {
    if (stato_grafico.dispositivo_corrente != dispositivo_schermo) return;
    stato_grafico.tela_schermo = &schermo;
    schermo.pulisci();
    schermo.font_nome("TIMES NEW ROMAN");
    schermo.font_dimensione(8);
    schermo.penna_spessore(2);
    esegui_disegno();
}

void TForm8::visualizza() {
    if (stato_grafico.dispositivo_corrente == dispositivo_schermo) mostra_modale();
}

void TForm8::stampagrafico() {
    esecuzione_su run(dispositivo_stampante);
    std::unique_ptr<lavoro_stampa> lavoro = servizi_attivi().inizia_stampa("");
    stato_grafico.tela_stampante = &lavoro->superficie();
    stato_grafico.larghezza_pagina = lavoro->larghezza_pagina();
    stato_grafico.altezza_pagina = lavoro->altezza_pagina();
    lavoro->superficie().penna_spessore(5);
    esegui_disegno();
    lavoro->termina();
}

void TForm8::faidxf() {
    SaveDialog1.filtro = "*.dxf";
    SaveDialog1.titolo = "salva come dxf";
    SaveDialog1.estensione_predefinita = "DXF"; // the name asked about is the one written
    if (!SaveDialog1.esegui()) return;
    stato_grafico.nome_file_dxf = nome_con_estensione_dxf(SaveDialog1.nome_file);
    esecuzione_su run(dispositivo_dxf);
    try {
        esegui_disegno();
        chiudi_dxf();
    } catch (...) {
        // A drawing that failed half way does not replace the file that was there.
        abbandona_dxf();
        throw;
    }
}

void TForm8::termina() {
    chiudi();
}

void esegui_disegno() {
    struct fuori_dal_mondo {
        ~fuori_dal_mondo() { stato_grafico.modo_mondo = false; }
    } alla_fine;
    if (procedura_disegno) procedura_disegno();
}

std::string nome_con_estensione_dxf(const std::string& nome) {
    // Only the last four characters count, however long the path.
    std::string coda = nome.size() >= 4 ? nome.substr(nome.size() - 4) : nome;
    return maiuscolo(coda) == ".DXF" ? nome : nome + ".DXF";
}

} // namespace torre
