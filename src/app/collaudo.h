// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Collaudo" window: the acceptance test of a tower, by the characteristic-curve method
// or by the manufacturer's performance curves. Its grid takes the design point and the
// measured test point (each with its barometric pressure), the design L/G and the slope m
// (blank: the tower in memory's); two lists choose the method and the draft; a small grid
// takes the contract tolerance and the limits of the test conditions; a table takes the
// performance curves, typed or pasted from a spreadsheet. "&Calcola" writes the report,
// "&Grafico" draws the method's diagram, and every input is saved and reopened as a small
// text file. torre-cli collaudo fills these same controls and presses "&Calcola".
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

// Rows of the conditions grid: the contract tolerance, then the limits in the order of
// scostamento_collaudo (row riga_limiti + that order).
inline constexpr int riga_tolleranza = 1, riga_limiti = 2;
inline constexpr int righe_condizioni = riga_limiti + static_cast<int>(scostamenti_collaudo);

// Columns of the performance-curve table (column 0 numbers the points).
enum colonna_curve : int { col_portata = 1, col_range, col_tbu, col_fredda, colonne_curve };
inline constexpr int righe_curve_iniziali = 30; // empty rows offered for typing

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

    // The controls read into numbers; a cell that is not a number, a negative limit, a curve
    // point not whole (performance-curve method) or m blank with no tower in memory
    // (characteristic method) is an errore_dati naming it.
    ingressi_collaudo leggi() const;
    // Lines of tab-separated cells pasted into the curve table from (colonna, riga) on; a
    // first line with no number is a header and is left out. The table grows as needed. A
    // cell that is not a number, or a line wider than the table, is an errore_dati naming
    // the cell, and the table is left as it was.
    void incolla_curve(int colonna, int riga, const testo& appunti);
    // The curve table holding these points (texts that read back to the same numbers).
    void scrivi_curve(const std::vector<punto_prestazione>& punti);
    // The inputs as the saved file holds them, and back into the grid.
    std::string testo_file() const;
    void da_file(const std::string& percorso);

    griglia StringGrid1{"StringGrid1"};
    scelta ComboBox1{"ComboBox1"};      // method, in the order of metodo_collaudo
    scelta ComboBox2{"ComboBox2"};      // draft, in the order of tiraggio
    griglia StringGrid3{"StringGrid3"}; // tolerance and limits
    griglia StringGrid2{"StringGrid2"}; // performance curves
    area_testo RichEdit1{"RichEdit1"};
    pulsante BitBtn1{"BitBtn1"}, BitBtn2{"BitBtn2"}, BitBtn3{"BitBtn3"}, BitBtn4{"BitBtn4"},
        BitBtn5{"BitBtn5"}, BitBtn6{"BitBtn6"};
    dialogo_file OpenDialog1{dialogo_file::tipo::apri};
    dialogo_file SaveDialog1{dialogo_file::tipo::salva};

    // The last evaluation "&Calcola" made and its inputs, for the diagram and torre-cli;
    // esito holds the characteristic-curve evaluation when that was the method.
    std::optional<ingressi_collaudo> ingressi_calcolati;
    std::optional<esito_collaudo> esito;
    std::optional<risultato_collaudo> risultato;
};

// The acceptance-test window, created at start-up.
extern TForm6* Form6;

} // namespace torre
