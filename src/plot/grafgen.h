// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window: full screen, no border, white, with "continua", "STAMPA" and "dxf".
// It runs the current drawing procedure on the screen, the printer or a DXF file.
#include "piattaforma/finestra.h"

#include <functional>

namespace torre {

// Pixels at the bottom of the graph window kept for the buttons; above them the drawing and
// its title line, which hangs below the plot area.
inline constexpr int altezza_pulsanti_grafico = 53;

// The current parameterless drawing procedure; empty at start.
extern std::function<void()> procedura_disegno;

class TForm8 : public finestra_base {
  public:
    TForm8();
    ~TForm8() override;

    void inizia() override;
    void visualizza();    // shows the window modally when the device is the screen
    void stampagrafico(); // "STAMPA"
    void faidxf();        // "dxf"
    void termina();       // "continua"
    // Draws the diagram on the screen again from scratch (after a resize, say); the
    // window then shows the new drawing wherever it is exposed.
    void ridisegna();

    pulsante Button1{"Button1"}, BitBtn2{"BitBtn2"}, BitBtn1{"BitBtn1"};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};
    // What the screen shows, painted again whenever the window is exposed.
    tela_registrata schermo;
};

// Runs procedura_disegno if one is set, then leaves world mode.
void esegui_disegno();

// The name a DXF file is written under: ".DXF" appended unless it already ends in
// ".dxf" in any mix of capitals.
std::string nome_con_estensione_dxf(const std::string& nome);

} // namespace torre
