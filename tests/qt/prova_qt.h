// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture of the Qt tests: the program started on the offscreen platform with its four
// views, the main window activated; dialogs answer from a script and messages are recorded,
// so that no test waits for a person.
#include "app/acquisizione.h"
#include "app/avvio.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "archivio/form_database.h"
#include "qt/servizi_qt.h"
#include "qt/vista_finestra.h"

#include <QFileDialog>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace torre::prova {

class servizi_copione : public servizi_qt {
  public:
    std::optional<std::string> scegli_file(const dialogo_file& d) override;
    void messaggio(const testo& t) override;
    void errore_generale(const testo& t) override;

    std::deque<std::optional<std::string>> risposte; // empty: the dialog is cancelled
    std::vector<testo> filtri_chiesti;
    std::vector<testo> messaggi, errori;
};

class ProgrammaQt : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    vista_finestra& vista(const finestra_base& f) { return *servizi.vista(f); }
    template <class W> W* widget(const finestra_base& f, const controllo& c) {
        return qobject_cast<W*>(vista(f).widget(c));
    }
    std::string leggi_file(const std::filesystem::path& p);

    servizi_copione servizi;
    std::filesystem::path cartella; // the program folder, removed after the test
};

// The program with printed pages carrying its title block, the printer being the PDF file
// TORRE_STAMPA_PDF, which the test sets.
class ProgrammaQtStampa : public ProgrammaQt {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Runs `azione` on the modal window once one is shown (the caller then opens it). A window
// that `azione` leaves open is closed after a while, and the test fails.
void quando_modale(std::function<void(QWidget*)> azione);

// The text of a PDF file as pdftotext lays it out.
std::string testo_pdf(const std::filesystem::path& pdf);

// Chooses the file in an open file dialog. The dialog lists its folder in the background and
// may refuse a file it has not listed yet, so the choice is repeated until it closes.
void scegli_nel_dialogo(QFileDialog* dialogo, const QString& percorso);

// A folder of its own for one test, removed by its destructor.
struct cartella_temporanea {
    cartella_temporanea();
    ~cartella_temporanea();
    std::filesystem::path percorso;
};

} // namespace torre::prova
