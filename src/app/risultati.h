// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results window ("Elaborazione") and the report lines appended to the report areas.
#include "piattaforma/finestra.h"

namespace torre {

class TForm4 : public finestra_base {
  public:
    TForm4();

    void inizia() override;
    void stampa(); // "&Stampa"
    void sufile(); // "SU &FILE"

    area_testo RichEdit1{"RichEdit1"};
    pulsante BitBtn1{"BitBtn1"}, BitBtn2{"BitBtn2"}, BitBtn3{"BitBtn3"};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};
};

// A plain line at the end of the main window's report area.
void riga_risultati(const testo& t);
// Label cut or padded to 30 characters, "=", then x:w:d; to the main window's report area.
void riga_valore(const testo& etichetta, int w, int d, double x);
// A plain line at the end of the results window's report area.
void riga_elaborazione(const testo& t);

// Prints a report area on the default printer; an empty one is not sent to the printer,
// and a message says there is nothing to print.
void stampa_se_non_vuota(const area_testo& area);

// The results window, created at start-up.
extern TForm4* Form4;

} // namespace torre
