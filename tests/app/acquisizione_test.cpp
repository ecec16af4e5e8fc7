// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "supporto/supporto.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace torre {
namespace {

class FinestraPrincipale : public prova::programma_headless {};

TEST_F(FinestraPrincipale, RecordsTheProgramFolderAndCreatesTheFourWindows) {
    EXPECT_EQ(dati_calcolo.cartella_programma, cartella.string() + "/");
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(Form8, nullptr);
    ASSERT_NE(Form3, nullptr);
    ASSERT_NE(Form4, nullptr);
}

TEST_F(FinestraPrincipale, LayoutOn1024x768) {
    Form2->inizia();
    EXPECT_EQ(Form2->caption, "Brumaro  giugno 2011");
    EXPECT_EQ(Form2->g, (geometria{0, 0, 1024, 768}));
    const pulsante* fila[] = {&Form2->BitBtn2, &Form2->BitBtn1, &Form2->BitBtn3, &Form2->BitBtn4,
                              &Form2->BitBtn5, &Form2->BitBtn6, &Form2->BitBtn9, &Form2->BitBtn7};
    const int larghezze[] = {102, 102, 102, 112, 173, 102, 102, 204};
    const int sinistre[] = {2, 106, 210, 314, 428, 603, 707, 811};
    const char* captions[] = {
        "&Archivio",        "&Calcola", "&Uscita",   "&Stampa",
        "S&eleziona torre", "G&rafici", "&File rtf", "Al sito &WEB autore programma"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fila[i]->g, (geometria{sinistre[i], 614, larghezze[i], 61}));
        EXPECT_EQ(fila[i]->caption, captions[i]);
        EXPECT_TRUE(fila[i]->visibile);
        EXPECT_EQ(fila[i]->immagine.empty(), i == 7);
        EXPECT_EQ(fila[i]->font.dimensione, i < 6 ? 12 : 8);
    }
    const griglia& g = Form2->StringGrid1;
    EXPECT_EQ(g.font.dimensione, 14);
    EXPECT_EQ(g.larghezza(0), 460);
    EXPECT_EQ(g.larghezza(1), 256);
    EXPECT_EQ(g.altezza_riga, 34);
    EXPECT_EQ(g.g, (geometria{0, 0, 716, 212}));
    EXPECT_EQ(Form2->RichEdit1.g, (geometria{0, 217, 972, 307}));
    EXPECT_EQ(Form2->Label1.g, (geometria{0, 529, 102, 61}));
}

TEST_F(FinestraPrincipale, GridFontStaysAt12On800Wide) {
    servizi.schermo_simulato = {800, 600};
    Form2->inizia();
    EXPECT_EQ(Form2->StringGrid1.font.dimensione, 12);
}

TEST_F(FinestraPrincipale, GridLabelsAndDefaults) {
    Form2->inizia();
    const char* etichette[] = {"temperatura di bulbo umido[°C]=",
                               "portata massica acqua   [kg/h]=",
                               "portata massica aria    [kg/h]=",
                               "temperatura ingresso acqua [°C]=",
                               "temperatura bulbo secco aria ingresso [°C]=",
                               "Range [°C]="};
    const char* valori[] = {"24", "7000", "4950", "35", "29", "5.5"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Form2->StringGrid1.cella(0, r), latino(etichette[r]));
        EXPECT_EQ(Form2->StringGrid1.cella(1, r), valori[r]);
    }
    EXPECT_EQ(Form2->StringGrid1.colonne_fisse, 1);
    EXPECT_EQ(Form2->StringGrid1.righe_fisse, 0);
}

TEST_F(FinestraPrincipale, StartsWithTheDefaultTower) {
    copia_torre_predefinita();
    Form2->inizia();
    EXPECT_TRUE(servizi.messaggi.empty());
    EXPECT_FALSE(torre_corrente.nome.empty());
    EXPECT_EQ(Form2->Label1.caption, torre_corrente.nome);
}

TEST_F(FinestraPrincipale, StartsWithoutTowerWhenTheDefaultFileIsMissing) {
    Form2->RichEdit1.aggiungi("vecchia riga");
    Form2->inizia();
    ASSERT_EQ(servizi.messaggi.size(), 1u);
    EXPECT_EQ(servizi.messaggi[0], "il file :" + cartella.string() + "/torre1.tor non esiste!");
    EXPECT_EQ(Form2->Label1.caption, "Torre selezionata:");
    EXPECT_TRUE(torre_corrente.nome.empty());
    EXPECT_TRUE(Form2->RichEdit1.righe().empty());
}

TEST_F(FinestraPrincipale, SelectingATowerNamesItAfterTheLabel) {
    Form2->inizia();
    const auto p = scrivi_file("a.tor", prova::torre_a);
    servizi.risposte = {p};
    esegui_comando([] { Form2->seleziona_torre(); });
    EXPECT_EQ(servizi.dialoghi.size(), 1u);
    EXPECT_EQ(Form2->OpenDialog1.filtro, "dati torre (*.tor)|*.tor");
    EXPECT_EQ(Form2->Label1.caption, "Torre selezionata:Torre A");
    EXPECT_EQ(torre_corrente.c, 1.5);
    EXPECT_EQ(torre_corrente.m, -0.6);
}

TEST_F(FinestraPrincipale, CancelledDialogsChangeNothing) {
    Form2->inizia();
    Form2->RichEdit1.aggiungi("riga");
    esegui_comando([] { Form2->seleziona_torre(); });
    esegui_comando([] { Form2->sufile(); });
    EXPECT_EQ(Form2->Label1.caption, "Torre selezionata:");
    EXPECT_EQ(Form2->RichEdit1.righe().size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella), {}), 0);
    EXPECT_TRUE(servizi.errori.empty());
}

TEST_F(FinestraPrincipale, PrintsAndSavesTheReportArea) {
    Form2->inizia();
    Form2->RichEdit1.aggiungi(latino("umidità relativa  aria ingress=   66.6"));
    EXPECT_TRUE(esegui_comando([] { Form2->vai_stampa(); }));
    ASSERT_EQ(servizi.testi_stampati.size(), 1u);
    EXPECT_EQ(servizi.testi_stampati[0].titolo, "");
    EXPECT_EQ(servizi.testi_stampati[0].righe, Form2->RichEdit1.righe());

    // A name typed without extension is saved as an RTF document.
    const auto p = (cartella / "relazione").string();
    servizi.risposte = {p};
    EXPECT_TRUE(esegui_comando([] { Form2->sufile(); }));
    EXPECT_EQ(Form2->SaveDialog1.filtro, "Documento RTF (*.rtf)|*.rtf");
    EXPECT_FALSE(std::filesystem::exists(p));
    EXPECT_NE(leggi_file(p + ".rtf").find("umidit\\'e0 relativa"), std::string::npos);
}

TEST_F(FinestraPrincipale, NoPrinterGivesAClearMessage) {
    Form2->inizia();
    Form2->RichEdit1.aggiungi("riga");
    servizi.stampante_presente = false;
    EXPECT_FALSE(esegui_comando([] { Form2->vai_stampa(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("stampante"), std::string::npos);
}

// An empty report area sends no blank page to the printer: a message says there is nothing
// to print, in the main window and in the results window alike.
TEST_F(FinestraPrincipale, EmptyReportIsNotPrinted) {
    Form2->inizia();
    Form4->inizia();
    Form4->RichEdit1.pulisci();
    EXPECT_TRUE(esegui_comando([] { Form2->vai_stampa(); }));
    EXPECT_TRUE(esegui_comando([] { Form4->stampa(); }));
    EXPECT_TRUE(servizi.testi_stampati.empty());
    ASSERT_EQ(servizi.messaggi.size(), 3u); // after the missing default tower's
    EXPECT_NE(utf8(servizi.messaggi[1]).find("niente da stampare"), std::string::npos);
    EXPECT_EQ(servizi.messaggi[2], servizi.messaggi[1]);
}

TEST_F(FinestraPrincipale, WebButtonOpensTheAuthorsPage) {
    Form2->inizia();
    EXPECT_TRUE(esegui_comando([] { Form2->BitBtn7.al_clic(); }));
    EXPECT_EQ(servizi.indirizzi_aperti, (std::vector<std::string>{indirizzo_autore}));
}

TEST_F(FinestraPrincipale, ExitClosesTheMainWindow) {
    Form2->inizia();
    esegui_comando([] { Form2->uscita(); });
    EXPECT_EQ(servizi.finestre_chiuse, (std::vector<std::string>{"Form2"}));
}

// The letter after a single "&": the key that presses the button with Alt.
char acceleratore(const testo& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Every button of the main, database, results and graph windows has an accelerator of its
// own in its window and says in one line what it does.
TEST_F(FinestraPrincipale, EveryButtonHasItsOwnAcceleratorAndATooltip) {
    Form2->inizia();
    Form3->inizia();
    for (const finestra_base* f :
         std::initializer_list<const finestra_base*>{Form2, Form3, Form4, Form8}) {
        std::map<char, std::string> presi;
        for (const controllo* c : f->controlli()) {
            const auto* b = dynamic_cast<const pulsante*>(c);
            if (b == nullptr) continue;
            SCOPED_TRACE(f->nome() + "." + b->nome + " \"" + b->caption + "\"");
            const char tasto = acceleratore(b->caption);
            EXPECT_NE(tasto, 0) << "nessun acceleratore";
            const auto [dove, nuovo] = presi.emplace(tasto, b->nome);
            EXPECT_TRUE(nuovo) << "lo stesso tasto di " << dove->second;
            EXPECT_FALSE(b->suggerimento.empty());
            EXPECT_EQ(b->suggerimento.find('\n'), testo::npos);
        }
    }
    // The site pressure and the year of weather name their shortcuts.
    EXPECT_NE(Form2->BitBtn12.suggerimento.find("Ctrl+P"), testo::npos);
    EXPECT_NE(Form2->BitBtn13.suggerimento.find("Ctrl+Y"), testo::npos);
    // The four small buttons stand one under the other beside the grid.
    EXPECT_EQ(Form2->BitBtn12.g.left, Form2->BitBtn10.g.left);
    EXPECT_GT(Form2->BitBtn13.g.top, Form2->BitBtn12.g.top);
    EXPECT_LE(Form2->BitBtn13.g.top + Form2->BitBtn13.g.height,
              Form2->StringGrid1.g.top + Form2->StringGrid1.g.height);
}

// A rating names the first line of its answer, under the step table.
TEST_F(FinestraPrincipale, TheRatingNamesWhereItsAnswerStarts) {
    copia_torre_predefinita();
    Form2->inizia();
    Form2->calcola();
    const auto riga = Form2->RichEdit1.riga_risposta();
    ASSERT_TRUE(riga.has_value());
    const auto& righe = Form2->RichEdit1.righe();
    ASSERT_LT(*riga, righe.size());
    EXPECT_EQ(righe[*riga].rfind("L/G", 0), 0u) << righe[*riga];
    bool range = false;
    for (std::size_t i = *riga; i < righe.size(); ++i) range |= righe[i].rfind("Range", 0) == 0;
    EXPECT_TRUE(range);
    Form2->RichEdit1.pulisci();
    EXPECT_FALSE(Form2->RichEdit1.riga_risposta().has_value());
}

} // namespace
} // namespace torre
