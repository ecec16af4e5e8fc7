// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the windows, as plain data: texts, captions, geometry, fonts and
// visibility. The windows' handlers change this data; the Qt binding mirrors it on screen
// and writes the user's typing back; the tests read it without a display.
#include "numeric/testo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torre {

struct colore {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const colore&, const colore&) = default;
};

struct geometria {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const geometria&, const geometria&) = default;
};

// A font: name, size in points (or in pixels when `pixel` is set), style and colour.
struct carattere {
    testo nome = "MS Sans Serif";
    int dimensione = 8;
    bool pixel = false;
    bool grassetto = false;
    bool corsivo = false;
    colore tinta{};
};

struct controllo {
    explicit controllo(std::string n) : nome(std::move(n)) {}
    virtual ~controllo() = default;
    controllo(const controllo&) = delete;
    controllo& operator=(const controllo&) = delete;

    std::string nome; // the control's name in its window, e.g. "BitBtn1"
    geometria g;
    carattere font;
    bool visibile = true;
};

struct etichetta : controllo {
    using controllo::controllo;
    testo caption;
};

// One-line text box that the user can type into.
struct casella_testo : controllo {
    using controllo::controllo;
    testo text;
};

// Button: "&" in the caption marks the accelerator letter. `immagine` names the picture
// (empty: none). The click runs `al_clic` inside the command guard.
struct pulsante : controllo {
    using controllo::controllo;
    testo caption;
    std::string immagine;
    // What the button does, in one line, shown when the pointer rests on it.
    testo suggerimento;
    std::function<void()> al_clic;
};

// Grid of text cells, addressed (column, row) as the windows address them.
struct griglia : controllo {
    using controllo::controllo;

    void dimensiona(int colonne, int righe);
    int colonne() const { return n_colonne; }
    int righe() const { return n_righe; }
    testo& cella(int colonna, int riga);
    const testo& cella(int colonna, int riga) const;

    // Setting the default column width resets every column to it.
    void imposta_larghezza_predefinita(int larghezza);
    int larghezza_predefinita() const { return larghezza_colonna; }
    int& larghezza(int colonna);
    int larghezza(int colonna) const;

    int colonne_fisse = 1;
    int righe_fisse = 1;
    int altezza_riga = 24; // default row height
    bool linee = true;
    bool modificabile = false;
    bool selezione_intervallo = false;
    bool barre_scorrimento = true;
    // When set, a cell the user has typed goes through it instead of being stored as typed:
    // the window decides what to keep and refuses a bad text with an error.
    std::function<void(int colonna, int riga, const testo& digitato)> alla_modifica;
    // When set, text pasted with the selection at (colonna, riga) goes through it: lines of
    // cells separated by tabs, as a spreadsheet copies them.
    std::function<void(int colonna, int riga, const testo& appunti)> all_incolla;

  private:
    int n_colonne = 0;
    int n_righe = 0;
    int larghezza_colonna = 64;
    std::vector<int> larghezze;
    std::vector<testo> testi; // row by row
};

// A choice among fixed items, shown as a drop-down list; `indice` is the item chosen.
struct scelta : controllo {
    using controllo::controllo;
    std::vector<testo> voci;
    int indice = 0;
};

// Rich-text report area used as a list of lines in a fixed-pitch font.
struct area_testo : controllo {
    using controllo::controllo;

    void pulisci();
    void aggiungi(const testo& riga);
    const std::vector<testo>& righe() const { return linee; }
    // Grows at every change, so that a view knows when to refresh.
    std::uint64_t versione() const { return modifiche; }
    // The line from which the answer starts: a view showing the report brings it and the
    // lines after it into sight. Cleared with the report.
    void mostra_da(std::size_t riga) { risposta = riga; }
    std::optional<std::size_t> riga_risposta() const { return risposta; }

    // Prints on the default printer, with the given document title.
    void stampa(const testo& titolo) const;
    // Saves as RTF; an existing file is replaced only once the new one is complete.
    void salva_rtf(const std::string& percorso) const;

    bool barre_scorrimento = false;
    bool a_capo = true;

  private:
    std::vector<testo> linee;
    std::uint64_t modifiche = 0;
    std::optional<std::size_t> risposta;
};

// File open or save dialog, as data: the services run it.
struct dialogo_file {
    enum class tipo { apri, salva };
    explicit dialogo_file(tipo t) : genere(t) {}

    // Runs the dialog; true when the user confirmed a file, now in `nome_file`.
    bool esegui();

    tipo genere;
    testo filtro;                 // "descrizione|*.est" pairs, "" for none
    testo titolo;                 // "" for the platform's own
    testo estensione_predefinita; // without the dot; added to a name typed without one
    std::string nome_file;        // the chosen file (a path of the platform)
};

} // namespace torre
