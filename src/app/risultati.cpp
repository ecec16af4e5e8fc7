#include "app/risultati.h"

#include "piattaforma/errori.h"

namespace torre {

TForm4::TForm4() : finestra_base("Form4") {
    for (pulsante* b : {&BitBtn1, &BitBtn2, &BitBtn3}) registra(*b);
    registra(RichEdit1);
    BitBtn1.caption = "&ESCI";
    BitBtn2.caption = "&Stampa";
    BitBtn3.caption = "SU FILE";
    BitBtn1.al_clic = [this] { chiudi(); };
    BitBtn2.al_clic = [this] { stampa(); };
    BitBtn3.al_clic = [this] { sufile(); };
}

void TForm4::inizia() {}
void TForm4::stampa() { throw errore_programma("non ancora disponibile"); }
void TForm4::sufile() { throw errore_programma("non ancora disponibile"); }

} // namespace torre
