#include "app/acquisizione.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "database/form_database.h"
#include "database/torre.h"
#include "supporto/supporto.h"

#include <filesystem>
#include <gtest/gtest.h>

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
        "S&eleziona torre", "G&rafici", "&File rtf", "Al sito WEB autore programma"};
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

} // namespace
} // namespace torre
