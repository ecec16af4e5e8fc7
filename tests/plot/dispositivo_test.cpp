// SPDX-License-Identifier: GPL-3.0-or-later
// The device layer: extents, the mappings to canvas positions on the screen and the
// printer, circles, markers, texts and colours.
#include "banco.h"

#include "numeric/errori.h"

#include <cmath>

namespace torre::prova {
namespace {

using Dispositivo = banco_grafico;
using righe = std::vector<std::string>;

// A world window of 150 x 70 units on a 300 x 140 plot at (10, 20): markers are 1 x 1.
void finestra_di_prova() {
    auto& s = stato_grafico;
    s.x_min = 0, s.x_max = 150, s.y_min = 0, s.y_max = 70;
    s.scala_x = 2, s.scala_y = 2, s.origine_x = 10, s.origine_y = 20;
}

TEST_F(Dispositivo, ExtentsOfTheThreeDevices) {
    auto& s = stato_grafico;
    su_schermo();
    EXPECT_EQ(s.larghezza_schermo, 1024);
    EXPECT_EQ(s.larghezza_dispositivo, 1014);
    EXPECT_EQ(s.altezza_dispositivo, 688);
    EXPECT_EQ(s.larghezza_carattere, 6);
    EXPECT_FALSE(s.modo_mondo);

    // A landscape page: the bottom margin still comes from the width.
    su_stampante(7016, 4960);
    EXPECT_EQ(s.larghezza_dispositivo, 6314);
    EXPECT_EQ(s.altezza_dispositivo, 4464);
    EXPECT_DOUBLE_EQ(s.margine_sinistro, 631.4);
    EXPECT_DOUBLE_EQ(s.margine_inferiore, 631.4);
    EXPECT_DOUBLE_EQ(s.larghezza_carattere, 63.14);
    EXPECT_DOUBLE_EQ(s.altezza_carattere, 55.8);

    su_dxf("estensioni.dxf");
    EXPECT_EQ(s.larghezza_dispositivo, 500);
    EXPECT_EQ(s.altezza_dispositivo, 300);
    EXPECT_EQ(s.margine_sinistro, 0);
    EXPECT_EQ(s.altezza_carattere, 8);
    abbandona_dxf();
}

TEST_F(Dispositivo, CanvasSettings) {
    stato_grafico.dispositivo_corrente = dispositivo_schermo;
    inizia_dispositivo();
    EXPECT_EQ(tela.righe(), (righe{"dimensione 8", "spessore 3"}));
    tela.pulisci();
    stato_grafico.dispositivo_corrente = dispositivo_stampante;
    stato_grafico.tela_stampante = &tela;
    stato_grafico.larghezza_pagina = 1000;
    stato_grafico.altezza_pagina = 1000;
    inizia_dispositivo();
    EXPECT_EQ(tela.righe(), (righe{"dimensione 10"}));
}

TEST_F(Dispositivo, PageTooLargeOrScreenTooSmall) {
    EXPECT_THROW(su_stampante(80000, 1000), errore_indice);
    servizi.schermo_simulato = {8, 768};
    EXPECT_THROW(su_schermo(), errore_indice);
}

TEST_F(Dispositivo, ScreenAndPrinterWithoutCanvasAreAnError) {
    stato_grafico.tela_schermo = nullptr;
    stato_grafico.dispositivo_corrente = dispositivo_schermo;
    EXPECT_THROW(inizia_dispositivo(), errore_programma);
    stato_grafico.dispositivo_corrente = dispositivo_stampante;
    EXPECT_THROW(segmento(0, 0, 1, 1), errore_programma);
}

TEST_F(Dispositivo, FromScreenToCanvas) {
    su_schermo(); // H = 688
    sposta(10.7, 20.3);
    linea_a(-5.5, 700.9);
    scrivi_testo("a", 1.9, 1.9);
    EXPECT_EQ(tela.righe(),
              (righe{"sposta 10 667", "linea -5 -12", "font times new roman", "testo 1 686 | a|"}));
    EXPECT_DOUBLE_EQ(stato_grafico.ultima_x, -5.5);
    EXPECT_DOUBLE_EQ(stato_grafico.ultima_y, 700.9);
}

TEST_F(Dispositivo, PrinterTheTwoFormsOfTruncation) {
    su_stampante(1000, 2000); // H = 1800
    sposta(10.7, 20.3);       // trunc(H - dy)
    linea_a(10.7, 20.3);      // H - trunc(dy): one dot lower
    scrivi_testo("a", 0, 20.3);
    EXPECT_EQ(tela.righe(), (righe{"sposta 10 1779", "linea 10 1780", "font times new roman",
                                   "testo 0 1780 | a|"}));
}

TEST_F(Dispositivo, CoordinateBeyond32BitsIsAnError) {
    su_schermo();
    EXPECT_THROW(sposta(3e9, 0), errore_indice);
    EXPECT_THROW(linea_a(0, -3e9), errore_indice);
    EXPECT_THROW(sposta(std::nan(""), 0), errore_aritmetico);
    su_stampante(1000, 1000);
    EXPECT_THROW(linea_a(0, 2147483647.0 + 10), errore_indice);
    EXPECT_TRUE(tela.vuota());
}

TEST_F(Dispositivo, WorldModeAndLengths) {
    finestra_di_prova();
    stato_grafico.modo_mondo = true;
    EXPECT_DOUBLE_EQ(dispositivo_x(5), 20);
    EXPECT_DOUBLE_EQ(dispositivo_y(5), 30);
    stato_grafico.modo_lunghezza = true;
    EXPECT_DOUBLE_EQ(dispositivo_x(5), 10);
    EXPECT_DOUBLE_EQ(dispositivo_y(5), 30); // no length mode for y
    stato_grafico.modo_mondo = false;
    EXPECT_DOUBLE_EQ(dispositivo_x(5), 5);
    EXPECT_DOUBLE_EQ(dispositivo_y(5), 5);
}

TEST_F(Dispositivo, RectangleInOrder) {
    su_schermo();
    rettangolo(0, 0, 10, 5);
    EXPECT_EQ(tela.righe(), (righe{"sposta 0 688", "linea 10 688", "linea 10 683", "linea 0 683",
                                   "linea 0 688"}));
}

TEST_F(Dispositivo, CircleOnScreenOnlyAwayFromTheEdges) {
    su_schermo();
    sposta(300, 300);
    cerchio(100, 100, 3); // row 588
    cerchio(5, 100, 3);   // 5 pixels from the left edge: skipped
    EXPECT_EQ(tela.righe(), (righe{"sposta 300 388", "ellisse 97 591 103 585"}));
    EXPECT_DOUBLE_EQ(stato_grafico.ultima_x, 100);

    struct caso {
        const char* nome;
        double x, y;
        bool disegnato;
    } casi[] = {
        {"colonna 10", 10, 300, true},
        {"colonna 9.9", 9.9, 300, false},
        {"ultima colonna dello schermo", 1024, 300, true},
        {"oltre lo schermo", 1024.5, 300, false},
        {"riga 0", 300, 688, true},
        {"sopra lo schermo", 300, 688.5, false},
        {"riga 718, sopra i pulsanti", 300, -30, true},
        {"riga 719", 300, -31, false},
    };
    for (const auto& c : casi) {
        tela.pulisci();
        cerchio(c.x, c.y, 2);
        EXPECT_EQ(!tela.vuota(), c.disegnato) << c.nome;
    }
}

TEST_F(Dispositivo, CircleOnThePrinterAlways) {
    su_stampante(1000, 2000);
    cerchio(5, 100.5, 3);
    EXPECT_EQ(tela.righe(), (righe{"ellisse 2 1696 8 1702"}));
}

TEST_F(Dispositivo, Markers) {
    su_schermo();
    finestra_di_prova(); // device mode: the marker size 1 x 1 is in device units too
    struct caso {
        const char* nome;
        int tipo;
        righe atteso;
    } casi[] = {
        {"nessuno", 0, {"sposta 50 638"}},
        {"cerchio", 1, {"sposta 50 638", "ellisse 49 639 51 637"}},
        {"croce",
         2,
         {"sposta 50 638", "sposta 50 638", "linea 50 637", "sposta 49 638", "linea 50 638"}},
        {"quadrato",
         3,
         {"sposta 50 638", "sposta 49 638", "linea 50 638", "linea 50 637", "linea 49 637",
          "linea 49 638"}},
        {"sconosciuto", 9, {"sposta 50 638"}},
    };
    for (const auto& c : casi) {
        tela.pulisci();
        simbolo(c.tipo, 50, 50);
        EXPECT_EQ(tela.righe(), c.atteso) << c.nome;
    }
    tela.pulisci();
    simbolo(4, 50, 50);
    EXPECT_EQ(tela.righe().size(), 7u); // move, circle, then the square
    tela.pulisci();
    simbolo(5, 50, 50);
    EXPECT_EQ(tela.righe().size(), 10u); // move, cross, then the square
}

TEST_F(Dispositivo, MarkerCircleInWorldMode) {
    std::string percorso = su_dxf("simbolo.dxf");
    finestra_di_prova();
    stato_grafico.modo_mondo = true;
    simbolo(1, 0, 0);
    chiudi_dxf();
    auto r = righe_entita(percorso);
    // Centre at the plot origin, radius (x_max - x_min) / 150 times scala_x; in blue, the
    // colour the program starts with.
    righe atteso = {"CIRCLE", "  8", "0",     " 62", "     5", "  5", "1",    " 10",
                    "10.00",  " 20", "20.00", " 30", "0.0",    " 40", "2.00", "  0"};
    ASSERT_GE(r.size(), 5 + atteso.size());
    EXPECT_EQ(righe(r.begin() + 5, r.begin() + 5 + static_cast<long>(atteso.size())), atteso);
}

TEST_F(Dispositivo, FirstDxfLineFromThePreviousDrawingsPoint) {
    su_schermo();
    sposta(7, 9); // left by an earlier drawing
    std::string percorso = su_dxf("continua.dxf");
    linea_a(1, 2);
    chiudi_dxf();
    auto r = righe_entita(percorso);
    righe punti(r.begin() + 13, r.begin() + 24);
    EXPECT_EQ(punti, (righe{"7.00", " 20", "9.00", " 30", "0.0", " 11", "1.00", " 21", "2.00",
                            " 31", "0.0"}));
}

TEST_F(Dispositivo, LeadingHashAndTheBlankBeforeIt) {
    su_schermo();
    struct caso {
        const char* nome;
        const char* testo;
        const char* scritto;
    } casi[] = {
        {"con cancelletto", "#12", " 12"},
        {"senza", "12", " 12"},
        {"vuoto", "", " "},
        {"solo cancelletto", "#", " "},
        {"cancelletto interno", "1#2", " 1#2"},
        {"due cancelletti", "##", " #"},
    };
    for (const auto& c : casi) {
        tela.pulisci();
        scrivi_testo(c.testo, 0, 0);
        EXPECT_EQ(tela.righe().back(), std::string("testo 0 688 |") + c.scritto + "|") << c.nome;
    }
}

TEST_F(Dispositivo, Colours) {
    su_schermo();
    imposta_colore(14);
    EXPECT_EQ(tela.righe(), (righe{"penna 128 128 0", "colore_font 128 128 0"}));
    tela.pulisci();
    imposta_colore(9); // not in the table: canvas as it was, index stored
    EXPECT_TRUE(tela.vuota());
    EXPECT_EQ(stato_grafico.indice_colore, 9);
    struct caso {
        int indice;
        colore c;
    } casi[] = {{0, {0, 0, 0}},      {1, {0, 0, 255}},    {2, {0, 128, 0}},   {3, {0, 255, 255}},
                {4, {255, 0, 0}},    {5, {255, 0, 255}},  {6, {128, 0, 0}},   {7, {128, 128, 128}},
                {12, {255, 128, 0}}, {13, {128, 0, 255}}, {14, {128, 128, 0}}};
    for (const auto& c : casi) EXPECT_EQ(colore_indice(c.indice), c.c) << c.indice;
    for (int i : {8, 9, 10, 11, 15, 16}) EXPECT_FALSE(colore_indice(i)) << i;
    EXPECT_THROW(imposta_colore(-1), errore_indice);
    EXPECT_THROW(imposta_colore(70000), errore_indice);
}

} // namespace
} // namespace torre::prova
