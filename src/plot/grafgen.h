#pragma once
// The graph window: full screen, no border, white, with "continua", "STAMPA" and "dxf".
// It runs the current drawing procedure on the screen, the printer or a DXF file.
#include "piattaforma/finestra.h"

#include <functional>

namespace torre {

// The current parameterless drawing procedure; empty at start.
extern std::function<void()> procedura_disegno;

class TForm8 : public finestra_base {
  public:
    TForm8();

    void inizia() override;
    void visualizza();    // shows the window modally when the device is the screen
    void stampagrafico(); // "STAMPA"
    void faidxf();        // "dxf"
    void termina();       // "continua"

    pulsante Button1{"Button1"}, BitBtn2{"BitBtn2"}, BitBtn1{"BitBtn1"};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};
    // What the screen shows, painted again whenever the window is exposed.
    tela_registrata schermo;
};

// Runs procedura_disegno if one is set, then leaves world mode.
void esegui_disegno();

} // namespace torre
