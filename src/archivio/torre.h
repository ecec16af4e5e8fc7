// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tower in memory and the tower data file (".tor"): exactly 204 lines of name, air
// flow, C, m and the 50 × 4 cells of the database window's table, ended by CR LF.
#include "model/adattamento.h"
#include "model/file_torre.h"
#include "numeric/testo.h"

#include <array>
#include <string>

namespace torre {

// Points 1 to 40; any other index is an errore_indice.
class punti_torre {
  public:
    static constexpr int massimo = 40;
    punto_torre& operator[](int i);
    const punto_torre& operator[](int i) const;

  private:
    std::array<punto_torre, massimo> elenco{};
};

// The table row of each point 1..40.
using righe_punti = std::array<int, punti_torre::massimo>;

// Rows 1..40 for points 1..40.
constexpr righe_punti righe_in_ordine() {
    righe_punti r{};
    for (int i = 0; i < punti_torre::massimo; ++i) r[static_cast<std::size_t>(i)] = i + 1;
    return r;
}

struct dati_torre {
    // The tower's points 1..punti_elaborati: those the last processing of the table fitted,
    // or the complete rows of the tower file read last (whose C and m came from them).
    punti_torre punti;
    righe_punti righe = righe_in_ordine(); // the table row each point came from
    testo nome;               // at most 130 characters; a tower is in memory when it is not empty
    std::string file;         // the tower file it was read from or saved to last
    bool non_salvata = false; // C and m come from a processing not saved to a file
    double c = 0;
    double m = 0;
    int punti_elaborati = 0;
};

extern dati_torre torre_corrente;

// Puts a tower file's content into torre_corrente (name, C and m where they are numbers, the
// complete rows of its table as points), the main window's tower label and the database
// window's boxes, constants label and table.
// Gives, when C or m is not a number, the lines of the warning that says which and why.
testo applica_file_torre(const file_torre& f);

// The tower file of the database window's boxes and table with torre_corrente's C and m.
file_torre raccogli_file_torre();

// Reads a tower file into torre_corrente (name, C, m), the main window's tower label and the
// database window's boxes, constants label and table. A missing file gives the message
// "il file :<percorso> non esiste!" and changes nothing. A file that cannot be read is an
// errore_file, with nothing changed.
void leggi_torre(const std::string& percorso);

// Writes the database window's boxes and table with torre_corrente's C and m. An existing
// file is replaced only when the new one is complete; failures are errore_file.
void scrivi_torre(const std::string& percorso);

// The main window's line of the constants in use: "C = … m = …", and "(elaborazione non
// salvata)" after "&Elabora i dati" until the tower is saved or another is read.
void mostra_costanti_in_uso();

// The caption of the constants label for the two lines as read.
testo testo_costanti(const testo& riga_c, const testo& riga_m);

} // namespace torre
