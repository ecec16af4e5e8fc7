// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Collaudo" window: the acceptance test of a tower by the characteristic-curve method.
// Its grid takes the design point and the measured test point, the design L/G and the slope
// m (blank: the tower in memory's); "&Calcola" writes the report, "&Grafico" draws both
// demand curves and both characteristic lines, and the inputs are saved and reopened as a
// small text file.
#include "model/collaudo.h"
#include "model/curve_prestazione.h"
#include "model/esito_collaudo.h"
#include "piattaforma/finestra.h"

#include <optional>
#include <string>
#include <vector>

namespace torre {

// Rows of the grid (row 0 holds the column titles); columns 1 = design, 2 = test.
enum riga_collaudo : int {
    riga_col_portata = 1,
    riga_col_calda,
    riga_col_fredda,
    riga_col_tbu,
    riga_col_tbs,
    riga_col_potenza,
    riga_col_pressione, // barometric pressure kPa; blank for the site's
    riga_col_lg,        // design L/G, column 1 only
    riga_col_m,         // slope m, column 1 only; blank for the tower in memory
    righe_collaudo
};

// How the test is evaluated: the tower's characteristic, or the manufacturer's curves.
enum class metodo_collaudo { curva_caratteristica, curve_prestazione };

// The inputs as the window reads them.
struct ingressi_collaudo {
    punto_collaudo progetto, prova;
    double lg_progetto = 0, m = 0;
    bool m_da_torre = false; // m taken from the tower in memory
    metodo_collaudo metodo = metodo_collaudo::curva_caratteristica;
    tiraggio tipo_tiraggio = tiraggio::indotto;
    double tolleranza = 0;  // contract tolerance, %
    limiti_collaudo limiti; // empty: not checked
    std::vector<punto_prestazione> curve;
};

// What "&Calcola" found, by the method chosen.
struct risultato_collaudo {
    double capacita;
    double deviazione_fredda; // NaN when the characteristic gives no cold water at design
    bool soddisfa;
    std::array<scostamento, scostamenti_collaudo> scostamenti;
    std::optional<esito_collaudo> caratteristica;
    std::optional<esito_prestazione> prestazione;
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

    // The grid read into numbers with the choices below; a cell that is not a number, or m
    // blank with no tower in memory (characteristic method), is an errore_dati naming it.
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

    // The choices the grid does not hold.
    metodo_collaudo metodo = metodo_collaudo::curva_caratteristica;
    tiraggio tipo_tiraggio = tiraggio::indotto;
    double tolleranza = 0;
    limiti_collaudo limiti;
    std::vector<punto_prestazione> curve;

    // The last evaluation "&Calcola" made and its inputs, for the diagram and torre-cli;
    // esito holds the characteristic-curve evaluation when that was the method.
    std::optional<ingressi_collaudo> ingressi_calcolati;
    std::optional<esito_collaudo> esito;
    std::optional<risultato_collaudo> risultato;
};

// The acceptance-test window, created at start-up.
extern TForm6* Form6;

} // namespace torre
