// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/risultati.h"
#include "numeric/errori.h"
#include "supporto/supporto.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace torre {
namespace {

class RigheReport : public prova::programma_headless {};

struct caso_riga_valore {
    const char* nome;
    testo etichetta;
    int w, d;
    double x;
    testo attesa;
};

TEST_F(RigheReport, ValueLine) {
    const caso_riga_valore casi[] = {
        {"etichetta con blank finali", "L/G" + testo(20, ' '), 7, 3, 1.0,
         "L/G" + testo(27, ' ') + "=  1.000"},
        {"29 caratteri: un blank prima di =", "entalpia aria ingresso[Kj/kg]", 7, 2, 71.93,
         "entalpia aria ingresso[Kj/kg] =  71.93"},
        {"34 caratteri tagliati a 30", latino("umidità relativa  aria ingresso[%]"), 7, 1, 66.63,
         latino("umidità relativa  aria ingress=   66.6")},
        {"valore troppo largo: il campo si allarga", "Potenza", 7, 3, 12345.678,
         "Potenza" + testo(23, ' ') + "=12345.678"},
        {"etichetta vuota", "", 7, 2, 3.14159, testo(30, ' ') + "=   3.14"},
        {"valore negativo", "differenza", 7, 2, -1.5, "differenza" + testo(20, ' ') + "=  -1.50"},
        {"arrotondamento", "x", 7, 1, 33.96, "x" + testo(29, ' ') + "=   34.0"},
    };
    for (const auto& c : casi) {
        Form2->RichEdit1.pulisci();
        riga_valore(c.etichetta, c.w, c.d, c.x);
        ASSERT_EQ(Form2->RichEdit1.righe().size(), 1u) << c.nome;
        EXPECT_EQ(Form2->RichEdit1.righe()[0], c.attesa) << c.nome;
        EXPECT_EQ(Form2->RichEdit1.righe()[0][30], '=') << c.nome;
    }
    EXPECT_TRUE(Form4->RichEdit1.righe().empty());
}

TEST_F(RigheReport, PlainLinesInBothAreas) {
    riga_risultati(latino("modello:torre di prova °"));
    riga_risultati("");
    riga_elaborazione("  tabella  ");
    EXPECT_EQ(Form2->RichEdit1.righe(),
              (std::vector<testo>{latino("modello:torre di prova °"), ""}));
    EXPECT_EQ(Form4->RichEdit1.righe(), std::vector<testo>{"  tabella  "});
}

// A value that is not finite never reaches a report: the command ends and nothing is added.
TEST_F(RigheReport, NonFiniteValue) {
    EXPECT_FALSE(esegui_comando([] { riga_valore("NTU", 7, 3, std::nan("")); }));
    EXPECT_FALSE(esegui_comando([] { riga_valore("NTU", 7, 3, INFINITY); }));
    EXPECT_EQ(servizi.errori.size(), 2u);
    EXPECT_TRUE(Form2->RichEdit1.righe().empty());
}

TEST_F(RigheReport, NumbersUnderAnItalianLocale) {
    prova::locale_temporaneo italiano("it_IT.UTF-8");
    if (!italiano.attivo()) GTEST_SKIP() << "locale it_IT.UTF-8 non disponibile";
    riga_valore("L/G", 7, 3, 1.4141);
    EXPECT_EQ(Form2->RichEdit1.righe().at(0), "L/G" + testo(27, ' ') + "=  1.414");
}

class FinestraElaborazione : public prova::programma_headless {};

struct caso_schermo {
    const char* nome;
    int W, H;
    geometria pulsante1, pulsante2, pulsante3, area;
};

TEST_F(FinestraElaborazione, Layout) {
    const caso_schermo casi[] = {
        {"1024x768",
         1024,
         768,
         {2, 614, 204, 61},
         {211, 614, 204, 61},
         {420, 614, 204, 61},
         {0, 5, 972, 576}},
        // 0.2 W = 273.2 and 0.95 W = 1297.7: cut, not rounded
        {"1366x768",
         1366,
         768,
         {2, 614, 273, 61},
         {280, 614, 273, 61},
         {558, 614, 273, 61},
         {0, 5, 1297, 576}},
        // 0.8 H = 479.2, 0.08 H = 47.92, 0.75 H = 449.25
        {"800x599",
         800,
         599,
         {2, 479, 160, 47},
         {167, 479, 160, 47},
         {332, 479, 160, 47},
         {0, 5, 760, 449}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        servizi.schermo_simulato = {c.W, c.H};
        Form4->inizia();
        EXPECT_EQ(Form4->g, (geometria{0, 0, c.W, c.H}));
        EXPECT_EQ(Form4->caption, "Elaborazione");
        EXPECT_EQ(Form4->BitBtn1.g, c.pulsante1);
        EXPECT_EQ(Form4->BitBtn2.g, c.pulsante2);
        EXPECT_EQ(Form4->BitBtn3.g, c.pulsante3);
        EXPECT_EQ(Form4->RichEdit1.g, c.area);
    }
    EXPECT_EQ(Form4->BitBtn1.caption, "&ESCI");
    EXPECT_EQ(Form4->BitBtn2.caption, "&Stampa");
    EXPECT_EQ(Form4->BitBtn3.caption, "SU &FILE");
    for (const pulsante* b : {&Form4->BitBtn1, &Form4->BitBtn2, &Form4->BitBtn3}) {
        EXPECT_FALSE(b->immagine.empty()) << b->nome;
        EXPECT_TRUE(b->visibile) << b->nome;
    }
    EXPECT_EQ(Form4->RichEdit1.font.nome, "COURIER NEW");
    EXPECT_EQ(Form4->RichEdit1.font.dimensione, 12);
    EXPECT_TRUE(Form4->RichEdit1.barre_scorrimento);
}

// Opened modally, the window keeps its lines; its three buttons do their work while it is
// shown, and ESCI closes it.
TEST_F(FinestraElaborazione, ButtonsWhileShown) {
    riga_elaborazione("prima riga");
    riga_elaborazione(latino("temperatura [°C]"));
    const std::string percorso = (cartella / "rapporto.rtf").string();
    servizi.risposte = {percorso};
    servizi.durante_modale = [](finestra_base& f) {
        auto& w = dynamic_cast<TForm4&>(f);
        EXPECT_TRUE(esegui_comando(w.BitBtn2.al_clic));
        EXPECT_TRUE(esegui_comando(w.BitBtn3.al_clic));
        EXPECT_TRUE(esegui_comando(w.BitBtn1.al_clic));
    };
    Form4->mostra_modale();

    EXPECT_EQ(servizi.finestre_modali, std::vector<std::string>{"Form4"});
    EXPECT_EQ(servizi.finestre_chiuse, std::vector<std::string>{"Form4"});
    ASSERT_EQ(servizi.testi_stampati.size(), 1u);
    EXPECT_EQ(servizi.testi_stampati[0].titolo, "");
    EXPECT_EQ(servizi.testi_stampati[0].righe, Form4->RichEdit1.righe());

    // RTF documents offered; the name typed had its extension.
    ASSERT_EQ(servizi.dialoghi.size(), 1u);
    EXPECT_EQ(Form4->SaveDialog1.filtro, "Documento RTF (*.rtf)|*.rtf");
    EXPECT_EQ(Form4->SaveDialog1.estensione_predefinita, "rtf");
    ASSERT_TRUE(std::filesystem::exists(percorso));
    const std::string rtf = leggi_file(percorso);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(rtf.find("prima riga"), std::string::npos);
    EXPECT_NE(rtf.find("temperatura [\\'b0C]"), std::string::npos);
    EXPECT_EQ(Form4->RichEdit1.righe().size(), 2u);
    EXPECT_TRUE(servizi.errori.empty());
}

TEST_F(FinestraElaborazione, CancelledSaveWritesNothing) {
    riga_elaborazione("riga");
    servizi.risposte = {std::nullopt};
    EXPECT_TRUE(esegui_comando([] { Form4->sufile(); }));
    EXPECT_EQ(servizi.dialoghi.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(cartella));
}

// A printer or a disk that fails ends the command through the general report and leaves
// the report area as it was.
TEST_F(FinestraElaborazione, FailedPrintOrSave) {
    riga_elaborazione("riga");
    servizi.stampante_presente = false;
    EXPECT_FALSE(esegui_comando([] { Form4->stampa(); }));
    servizi.risposte = {(cartella / "manca" / "rapporto.rtf").string()};
    EXPECT_FALSE(esegui_comando([] { Form4->sufile(); }));
    EXPECT_EQ(servizi.errori.size(), 2u);
    EXPECT_EQ(Form4->RichEdit1.righe(), std::vector<testo>{"riga"});
    EXPECT_TRUE(servizi.testi_stampati.empty());
}

} // namespace
} // namespace torre
