// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the program's windows: caption, geometry, font and colour as data, the list of
// controls the binding shows, and the activation handler `inizia`.
#include "piattaforma/controlli.h"
#include "piattaforma/tela.h"

#include <string>
#include <vector>

namespace torre {

// Integer part (truncation toward zero) of a layout product: every size the windows take
// as a fraction of the screen is cut this way.
inline int parte_intera(double v) {
    return static_cast<int>(v);
}

class finestra_base {
  public:
    explicit finestra_base(std::string nome) : nome_finestra(std::move(nome)) {}
    virtual ~finestra_base() = default;
    finestra_base(const finestra_base&) = delete;
    finestra_base& operator=(const finestra_base&) = delete;

    // Activation: lays the window out; runs each time the window is opened.
    virtual void inizia() {}

    // Opens the window modally: activation, then the platform shows it until it is closed.
    void mostra_modale();
    // Closes the window (for the main window: ends the program).
    void chiudi();

    const std::string& nome() const { return nome_finestra; }
    const std::vector<controllo*>& controlli() const { return elenco; }
    // The drawing surface the window shows behind its controls, if it has one.
    const tela_registrata* superficie() const { return disegno; }

    testo caption;
    geometria g;
    carattere font;
    colore sfondo{240, 240, 240};
    bool bordo = true;
    // The button that Esc presses, if any; without one Esc does nothing.
    pulsante* tasto_esc = nullptr;
    // Esc pressed: the window remembers that the user closed it so, and the result is the
    // button to press (nullptr: Esc does nothing here).
    pulsante* premi_esc() {
        if (tasto_esc) chiusa_con_esc = true;
        return tasto_esc;
    }
    // Whether the last opening ended with Esc: a command that shows windows in a row reads
    // it to stop when the user asks. Opening the window clears it.
    bool chiusa_con_esc = false;

  protected:
    // Registers a control, in tab order.
    template <class C> C& registra(C& c) {
        elenco.push_back(&c);
        return c;
    }
    tela_registrata* disegno = nullptr;

  private:
    std::string nome_finestra;
    std::vector<controllo*> elenco;
};

} // namespace torre
