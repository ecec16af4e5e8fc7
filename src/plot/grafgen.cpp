#include "plot/grafgen.h"

#include "piattaforma/errori.h"

namespace torre {

std::function<void()> procedura_disegno;

TForm8::TForm8() : finestra_base("Form8") {
    for (pulsante* b : {&Button1, &BitBtn2, &BitBtn1}) registra(*b);
    Button1.caption = "continua";
    BitBtn2.caption = "STAMPA";
    BitBtn1.caption = "dxf";
    Button1.al_clic = [this] { termina(); };
    BitBtn2.al_clic = [this] { stampagrafico(); };
    BitBtn1.al_clic = [this] { faidxf(); };
    disegno = &schermo;
    bordo = false;
    sfondo = {255, 255, 255};
}

void TForm8::inizia() {}
void TForm8::visualizza() { mostra_modale(); }
void TForm8::stampagrafico() { throw errore_programma("non ancora disponibile"); }
void TForm8::faidxf() { throw errore_programma("non ancora disponibile"); }
void TForm8::termina() { chiudi(); }
void esegui_disegno() {}

} // namespace torre
