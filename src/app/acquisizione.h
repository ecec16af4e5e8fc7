// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the six-row input grid, the report area, the tower label and the row
// of command buttons. Closing it ends the program.
#include "piattaforma/finestra.h"

#include <string>

namespace torre {

// Address of the author's web page, opened by "Al sito WEB autore programma".
inline constexpr const char* indirizzo_autore = "https://www.brumaro.it/";

class TForm2 : public finestra_base {
  public:
    TForm2();

    void inizia() override;

    // Commands.
    void vai_archivio();    // "&Archivio"
    void calcola();         // "&Calcola"
    void uscita();          // "&Uscita"
    void vai_stampa();      // "&Stampa"
    void seleziona_torre(); // "S&eleziona torre"
    // Loads a tower file as "S&eleziona torre" does once a file is chosen.
    void carica_torre(const std::string& percorso);
    void fai_grafico();      // "G&rafici"
    void sufile();           // "&File rtf"
    void apri_sito_autore(); // "Al sito WEB autore programma"
    // Beside the grid, where the layout leaves room: the demand-curve diagram and the
    // acceptance-test window.
    void curve_di_domanda(); // "Curve di &domanda"
    void vai_collaudo();     // "C&ollaudo"
    // Beside the small buttons: the rating's method, switched between Merkel and Poppe by a
    // click, and the drift and cycles of its water balance, read by "&Calcola".
    void cambia_metodo(); // "Me&todo: …"
    // "&Pressione del sito…" (its dialog belongs to the desktop program) and
    // "Anno &meteo…", the commands of Ctrl+P and Ctrl+Y.

    griglia StringGrid1{"StringGrid1"};
    area_testo RichEdit1{"RichEdit1"};
    etichetta Label1{"Label1"};
    // Beside the tower label: the C and m a rating uses, and whether they come from a
    // processing that was not saved to a file.
    etichetta Label2{"Label2"};
    pulsante BitBtn2{"BitBtn2"}, BitBtn1{"BitBtn1"}, BitBtn3{"BitBtn3"}, BitBtn4{"BitBtn4"},
        BitBtn5{"BitBtn5"}, BitBtn6{"BitBtn6"}, BitBtn9{"BitBtn9"}, BitBtn7{"BitBtn7"};
    pulsante BitBtn10{"BitBtn10"}, BitBtn11{"BitBtn11"}, BitBtn12{"BitBtn12"}, BitBtn13{"BitBtn13"};
    pulsante BitBtn14{"BitBtn14"};
    etichetta Label3{"Label3"};
    casella_testo Edit1{"Edit1"}, Edit2{"Edit2"}; // drift [%], cycles
    dialogo_file OpenDialog1{dialogo_file::tipo::apri};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};

  private:
    // One line per button on what it does.
    void suggerimenti();
    // The method button's caption for dati_calcolo's method.
    void mostra_metodo();
};

// Opens a web page in the external browser through its automation object.
void apri_pagina_web(const std::string& indirizzo);

// The main window, created at start-up.
extern TForm2* Form2;

} // namespace torre
