// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Services without a display, for the command line and the tests: messages are recorded
// (and echoed to a stream when one is given), modal windows return at once after a hook,
// dialogs answer from a script, printing goes to a recorder.
#include "piattaforma/servizi.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace torre {

class servizi_headless : public servizi {
  public:
    // A page printed with inizia_stampa, as drawn.
    struct pagina_stampata {
        testo titolo;
        int larghezza, altezza;
        tela_registrata disegno;
    };
    struct testo_stampato {
        testo titolo;
        std::vector<testo> righe;
    };

    void messaggio(const testo& t) override;
    void errore_generale(const testo& t) override;
    std::optional<std::string> scegli_file(const dialogo_file& d) override;
    bool conferma(const testo& domanda) override;
    void esegui_modale(finestra_base& f) override;
    void chiudi(finestra_base& f) override;
    dimensioni schermo() override { return schermo_simulato; }
    void stampa_righe(const std::vector<testo>& righe, const testo& titolo,
                      const carattere& font) override;
    std::unique_ptr<lavoro_stampa> inizia_stampa(const testo& titolo) override;
    void apri_indirizzo(const std::string& indirizzo) override;

    // Settings.
    dimensioni schermo_simulato{1024, 768};
    bool stampante_presente = true;
    int pagina_larghezza = 4960, pagina_altezza = 7016; // A4 at 600 dpi
    std::ostream* eco = nullptr; // messages and errors also go here, in UTF-8
    // Answers of the file dialogs, in order; an empty optional is a cancel. When the
    // script is empty a dialog is cancelled.
    std::deque<std::optional<std::string>> risposte;
    // Runs while a window is shown modally (after its activation): a test or the command
    // line can press its buttons here. The window stays "open" until this returns.
    std::function<void(finestra_base&)> durante_modale;
    // Answers of the yes-or-no questions, in order; when the script is empty the answer is
    // yes (the command line replaces the files it is told to write).
    std::deque<bool> conferme;

    // What happened.
    std::vector<testo> messaggi;
    std::vector<testo> errori;
    std::vector<const dialogo_file*> dialoghi; // valid while the dialogs live
    std::vector<std::string> titoli_dialoghi;
    std::vector<testo> domande;
    std::vector<std::string> finestre_modali; // names, in the order shown
    std::vector<std::string> finestre_chiuse;
    std::vector<std::string> indirizzi_aperti;
    std::vector<testo_stampato> testi_stampati;
    std::vector<pagina_stampata> pagine_stampate;
};

} // namespace torre
