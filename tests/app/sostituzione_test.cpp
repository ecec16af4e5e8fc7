// SPDX-License-Identifier: GPL-3.0-or-later
// Every save dialog asks before it replaces a file that is there, naming it, and "no" goes
// back to the dialog; the file is replaced only after a "yes".
#include "app/acquisizione.h"
#include "app/collaudo.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "numeric/testo.h"
#include "supporto/supporto.h"
#include "supporto/tre_punti.h"

#include <functional>
#include <gtest/gtest.h>

namespace torre {
namespace {

class Sostituzione : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia();
        leggi_torre(scrivi_file("t.tor", prova::torre_a));
        ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
        Form3->inizia();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                Form3->StringGrid1.cella(c + 1, r + 1) = prova::tre_punti[r][c];
        Form3->Edit1.text = "Tre punti";
        Form3->Edit2.text = "10";
        Form4->RichEdit1.aggiungi("riga");
        Form6->inizia();
    }
};

TEST_F(Sostituzione, SavingOverAnExistingFileAsksFirst) {
    struct caso {
        const char* nome;
        const char* file; // as written, the extension the dialog adds included
        std::function<void()> salva;
    };
    const caso casi[] = {
        {"torre", "uscita.tor", [] { Form3->salvadati(); }},
        {"rtf principale", "uscita.rtf", [] { Form2->sufile(); }},
        {"rtf risultati", "uscita.rtf", [] { Form4->sufile(); }},
        {"dxf", "uscita.DXF", [] { Form8->faidxf(); }},
        {"collaudo", "uscita.col", [] { Form6->salva(); }},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string percorso = scrivi_file(c.file, "vecchio");
        const std::string senza_estensione = (cartella / "uscita").string();
        // "No": back to the dialog, which the user then cancels; the old file stays.
        servizi.domande.clear();
        servizi.risposte = {senza_estensione, std::nullopt};
        servizi.conferme = {false};
        ASSERT_TRUE(esegui_comando(c.salva));
        ASSERT_EQ(servizi.domande.size(), 1u);
        EXPECT_NE(utf8(servizi.domande[0]).find(std::string(c.file) + "\" esiste già"),
                  std::string::npos)
            << utf8(servizi.domande[0]);
        EXPECT_EQ(leggi_file(percorso), "vecchio");
        // "Yes": replaced.
        servizi.risposte = {senza_estensione};
        servizi.conferme = {true};
        ASSERT_TRUE(esegui_comando(c.salva));
        EXPECT_EQ(servizi.domande.size(), 2u);
        EXPECT_NE(leggi_file(percorso), "vecchio");
    }
    // A new file is written without a question.
    servizi.domande.clear();
    servizi.risposte = {(cartella / "nuova").string()};
    ASSERT_TRUE(esegui_comando([] { Form3->salvadati(); }));
    EXPECT_TRUE(servizi.domande.empty());
    EXPECT_NE(leggi_file((cartella / "nuova.tor").string()), "");
}

} // namespace
} // namespace torre
