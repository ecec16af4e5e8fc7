// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows need from the platform: message boxes, file dialogs, modal showing,
// printing, the screen size, the web browser and the general error report. The desktop
// program implements it with Qt; the command line and the tests with servizi_headless.
#include "piattaforma/controlli.h"
#include "piattaforma/tela.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torre {

class finestra_base;

struct dimensioni {
    int larghezza = 0, altezza = 0;
};

// One print job on the default printer: a page canvas in printer dots.
class lavoro_stampa {
  public:
    virtual ~lavoro_stampa() = default;
    virtual tela& superficie() = 0;
    virtual int larghezza_pagina() const = 0;
    virtual int altezza_pagina() const = 0;
    // Ends the document and sends it to the printer.
    virtual void termina() = 0;
};

class servizi {
  public:
    virtual ~servizi() = default;

    // Message box with an OK button; the text is Windows-1252.
    virtual void messaggio(const testo& t) = 0;
    // The general error report that ends a command.
    virtual void errore_generale(const testo& t) = 0;
    // Runs a file dialog; the chosen file or nothing when the user cancels.
    virtual std::optional<std::string> scegli_file(const dialogo_file& d) = 0;
    // Asks a yes-or-no question (Windows-1252); true for yes.
    virtual bool conferma(const testo& domanda) = 0;
    // Shows an already activated window until it is closed.
    virtual void esegui_modale(finestra_base& f) = 0;
    virtual void chiudi(finestra_base& f) = 0;
    virtual dimensioni schermo() = 0;
    // Prints lines of text in a fixed-pitch font on the default printer, with no dialog.
    virtual void stampa_righe(const std::vector<testo>& righe, const testo& titolo,
                              const carattere& font) = 0;
    // Begins a print document on the default printer, with no dialog.
    virtual std::unique_ptr<lavoro_stampa> inizia_stampa(const testo& titolo) = 0;
    // Opens a web address in the desktop's browser.
    virtual void apri_indirizzo(const std::string& indirizzo) = 0;
};

// The services in use: set once at start-up (and by each test).
servizi& servizi_attivi();
void imposta_servizi(servizi* s);

// Runs a command: any error ends it through the general error report, leaving in place
// what it wrote before. True when the command ran to its end.
bool esegui_comando(const std::function<void()>& comando);

} // namespace torre
