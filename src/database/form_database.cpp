#include "database/form_database.h"

#include "piattaforma/errori.h"

namespace torre {

TForm3::TForm3() : finestra_base("Form3") {
    registra(StringGrid1);
    for (pulsante* b : {&BitBtn1, &BitBtn2, &BitBtn3}) registra(*b);
    registra(Label1);
    registra(Edit1);
    registra(Label2);
    registra(Edit2);
    registra(Label3);
    for (pulsante* b : {&BitBtn4, &BitBtn5}) registra(*b);
    StringGrid1.dimensiona(5, 51);
    StringGrid1.colonne_fisse = 0;
    StringGrid1.righe_fisse = 1;
    BitBtn1.al_clic = [this] { Uscita(); };
    BitBtn2.al_clic = [this] { salvadati(); };
    BitBtn3.al_clic = [this] { leggiidati(); };
    BitBtn4.al_clic = [this] { cancella(); };
    BitBtn5.al_clic = [this] { elabora(); };
}

void TForm3::inizia() {}
void TForm3::Uscita() { chiudi(); }
void TForm3::salvadati() { throw errore_programma("non ancora disponibile"); }
void TForm3::leggiidati() { throw errore_programma("non ancora disponibile"); }
void TForm3::cancella() { throw errore_programma("non ancora disponibile"); }
void TForm3::elabora() { throw errore_programma("non ancora disponibile"); }

} // namespace torre
