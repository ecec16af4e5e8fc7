#pragma once
// The "Collaudo" window: the acceptance test of a tower by the characteristic-curve method.
// Its grid takes the design point and the measured test point, the design L/G and the slope
// m (blank: the tower in memory's); "&Calcola" writes the report, "&Grafico" draws both
// demand curves and both characteristic lines, and the inputs are saved and reopened as a
// small text file.
#include "model/collaudo.h"
#include "piattaforma/finestra.h"

#include <optional>
#include <string>

namespace torre {

// Rows of the grid (row 0 holds the column titles); columns 1 = design, 2 = test.
enum riga_collaudo : int {
    riga_col_portata = 1,
    riga_col_calda,
    riga_col_fredda,
    riga_col_tbu,
    riga_col_tbs,
    riga_col_potenza,
    riga_col_lg, // design L/G, column 1 only
    riga_col_m,  // slope m, column 1 only; blank for the tower in memory
    righe_collaudo
};

// The inputs as the window reads them.
struct ingressi_collaudo {
    punto_collaudo progetto, prova;
    double lg_progetto = 0, m = 0;
    bool m_da_torre = false; // m taken from the tower in memory
};

class TForm6 : public finestra_base {
  public:
    TForm6();
    void inizia() override;

    void calcola(); // "&Calcola"
    void grafico(); // "&Grafico"
    void stampa();  // "&Stampa"
    void apri();    // "&Apri"
    void salva();   // "Sal&va"

    // The grid read into numbers; a cell that is not a number, or m blank with no tower in
    // memory, is an errore_dati naming it.
    ingressi_collaudo leggi() const;
    // The inputs as the saved file holds them, and back into the grid.
    std::string testo_file() const;
    void da_file(const std::string& percorso);

    griglia StringGrid1{"StringGrid1"};
    area_testo RichEdit1{"RichEdit1"};
    pulsante BitBtn1{"BitBtn1"}, BitBtn2{"BitBtn2"}, BitBtn3{"BitBtn3"}, BitBtn4{"BitBtn4"},
        BitBtn5{"BitBtn5"}, BitBtn6{"BitBtn6"};
    dialogo_file OpenDialog1{dialogo_file::tipo::apri};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};

    // The last evaluation "&Calcola" made and its inputs, for the diagram and torre-cli.
    std::optional<ingressi_collaudo> ingressi_calcolati;
    std::optional<esito_collaudo> esito;
};

// The verdict on a capability in percent: it follows the capability as the report prints it
// (one decimal), so that "100.0" always meets the design whatever the solver's last digits.
bool soddisfa_progetto(double capacita);

void disegna_collaudo();

// The acceptance-test window, created at start-up.
extern TForm6* Form6;

} // namespace torre
