// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/avvio.h"
#include "app/acquisizione.h"
#include "app/collaudo.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "piattaforma/cartella_dati.h"
#include "plot/stato_grafico.h"

#include <filesystem>

namespace torre {

TForm2* Form2 = nullptr;
TForm8* Form8 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm6* Form6 = nullptr;

void avvia_programma(const std::string& percorso_programma) {
    termina_programma();
    dati_calcolo = {};
    curve_grafico = {};
    torre_corrente = {};
    stato_grafico = {};
    procedura_disegno = nullptr;

    std::string cartella = std::filesystem::path(percorso_programma).parent_path().string();
    if (cartella.empty() || cartella.back() != '/') cartella += '/';
    // Installed, the default tower is not beside the program but in the data folder.
    dati_calcolo.cartella_programma = cartella_dati(cartella, "torre1.tor");

    Form2 = new TForm2();
    Form8 = new TForm8();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form6 = new TForm6();
}

void termina_programma() {
    delete Form6;
    delete Form4;
    delete Form3;
    delete Form8;
    delete Form2;
    Form6 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form8 = nullptr;
    Form2 = nullptr;
}

} // namespace torre
