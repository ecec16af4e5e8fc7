#include "app/acquisizione.h"
#include "app/collaudo.h"
#include "app/curve_domanda.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
#include "database/torre.h"
#include "model/collaudo.h"
#include "model/costanti.h"
#include "numeric/testi_numerici.h"
#include "plot/grafica.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace torre {
namespace {

class FinestraCollaudo : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia();
        servizi.messaggi.clear();
        leggi_torre(scrivi_file("t.tor", prova::torre_a));
        Form6->inizia();
    }
    static std::vector<std::string> testi_schermo() {
        std::vector<std::string> t;
        for (const auto& op : Form8->schermo.operazioni())
            if (auto* s = std::get_if<tela_registrata::testo_a>(&op)) t.push_back(s->t);
        return t;
    }
};

TEST_F(FinestraCollaudo, ReportEndsWithTheCapabilityOfThePhysics) {
    ASSERT_TRUE(esegui_comando([] { Form6->calcola(); }));
    const auto& righe = Form6->RichEdit1.righe();
    ASSERT_FALSE(righe.empty());
    // The defaults: the slope from the tower in memory, a test colder than the design.
    const punto_collaudo progetto{100000, 38, 29, 24, 30, 75};
    punto_collaudo prova = progetto;
    prova.fredda = 28.6;
    const double attesa = valuta_collaudo(progetto, prova, 1.3, -0.6).capacita;
    EXPECT_EQ(righe.back(), latino("capacità torre[%] =") + testo_numero(attesa, 7, 1));
    EXPECT_EQ(righe[righe.size() - 2], "la torre soddisfa le condizioni di progetto");
    EXPECT_TRUE(Form6->ingressi_calcolati->m_da_torre);
    // The four nodes as the hand calculation lays them out.
    const auto nodo = std::find(righe.begin(), righe.end(),
                                latino("    T[°C]   hw[kJ/kg]   ha[kJ/kg]   1/(hw-ha)"));
    ASSERT_NE(nodo, righe.end());
    EXPECT_EQ(*(nodo + 1), testo_numero(28.6 + 0.1 * 9.4, 9, 3) +
                               testo_numero(Form6->esito->kavl_prova.nodi[0].hw, 12, 3) +
                               testo_numero(Form6->esito->kavl_prova.nodi[0].ha, 12, 3) +
                               testo_numero(Form6->esito->kavl_prova.nodi[0].inverso, 12, 5));
}

TEST_F(FinestraCollaudo, BadInputsGiveAMessageNamingTheFieldAndKeepNoResult) {
    struct caso {
        const char* nome;
        int colonna, riga;
        const char* testo_cella;
        const char* parte;
    };
    const caso casi[] = {
        {"NotANumber", 2, riga_col_calda, "abc", "acqua calda"},
        {"ColdAtWetBulb", 2, riga_col_fredda, "24", "acqua fredda (prova)"},
        {"PowerZero", 1, riga_col_potenza, "0", "potenza ventilatori (progetto)"},
    };
    for (const caso& c : casi) {
        delete Form6; // a window with its default cells
        Form6 = new TForm6();
        Form6->inizia();
        Form6->StringGrid1.cella(c.colonna, c.riga) = c.testo_cella;
        servizi.errori.clear();
        EXPECT_FALSE(esegui_comando([] { Form6->calcola(); })) << c.nome;
        ASSERT_EQ(servizi.errori.size(), 1u) << c.nome;
        EXPECT_NE(servizi.errori[0].find(c.parte), std::string::npos) << servizi.errori[0];
        EXPECT_FALSE(Form6->esito) << c.nome;
        EXPECT_TRUE(Form6->RichEdit1.righe().empty()) << c.nome;
    }
}

TEST_F(FinestraCollaudo, BlankSlopeWithNoTowerInMemoryIsRefused) {
    torre_corrente.nome.clear();
    EXPECT_FALSE(esegui_comando([] { Form6->calcola(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("pendenza m"), std::string::npos);
    Form6->StringGrid1.cella(1, riga_col_m) = "-0.7";
    EXPECT_TRUE(esegui_comando([] { Form6->calcola(); }));
    EXPECT_EQ(Form6->ingressi_calcolati->m, -0.7);
}

TEST_F(FinestraCollaudo, SavedInputsReopenIntoTheGrid) {
    Form6->StringGrid1.cella(2, riga_col_tbs) = "31.5";
    Form6->StringGrid1.cella(1, riga_col_m) = "-0.55";
    servizi.risposte = {(cartella / "prova").string()};
    ASSERT_TRUE(esegui_comando([] { Form6->salva(); }));
    const std::string file = (cartella / "prova.col").string();
    const std::string salvato = leggi_file(file);
    EXPECT_NE(salvato.find("prova.tbs=31.5\r\n"), std::string::npos);
    delete Form6;
    Form6 = new TForm6();
    servizi.risposte = {file};
    ASSERT_TRUE(esegui_comando([] { Form6->apri(); }));
    EXPECT_EQ(Form6->StringGrid1.cella(2, riga_col_tbs), "31.5");
    EXPECT_EQ(Form6->StringGrid1.cella(1, riga_col_m), "-0.55");
    EXPECT_EQ(Form6->testo_file(), salvato);
    // A file of another kind changes nothing.
    servizi.risposte = {scrivi_file("x.col", "portata=1\r\n")};
    EXPECT_FALSE(esegui_comando([] { Form6->apri(); }));
    EXPECT_EQ(Form6->StringGrid1.cella(2, riga_col_tbs), "31.5");
}

TEST_F(FinestraCollaudo, DiagramMarksTheDesignTestAndCapabilityPoints) {
    ASSERT_TRUE(esegui_comando([] { Form6->grafico(); }));
    EXPECT_EQ(servizi.finestre_modali, (std::vector<std::string>{"Form8"}));
    const auto t = testi_schermo();
    for (const char* atteso : {" P", " T", " C", " 0.1", " 1", " 10"})
        EXPECT_NE(std::find(t.begin(), t.end(), atteso), t.end()) << atteso;
}

TEST_F(FinestraCollaudo, MainWindowOpensBothFromTheFreeCornerBesideTheGrid) {
    const auto& g = Form2->StringGrid1.g;
    for (const pulsante* b : {&Form2->BitBtn10, &Form2->BitBtn11}) {
        EXPECT_GE(b->g.left, g.left + g.width);
        EXPECT_LE(b->g.left + b->g.width, 1024);
        EXPECT_LE(b->g.top + b->g.height, g.height);
    }
    EXPECT_TRUE(esegui_comando(Form2->BitBtn11.al_clic));
    EXPECT_TRUE(esegui_comando(Form2->BitBtn10.al_clic));
    EXPECT_EQ(servizi.finestre_modali, (std::vector<std::string>{"Form6", "Form8"}));
}

TEST_F(FinestraCollaudo, DemandDiagramCrossingsLieOnTheTowerLine) {
    ASSERT_TRUE(esegui_comando([] { mostra_domanda(); }));
    const diagramma_domanda& d = domanda_corrente;
    EXPECT_EQ(d.tbu, 24);
    EXPECT_EQ(d.range, 5.5);
    ASSERT_GE(d.curve.size(), 6u);
    int incroci = 0;
    for (const auto& c : d.curve) {
        EXPECT_FALSE(c.punti.empty());
        if (!c.lg_incrocio) continue;
        ++incroci;
        EXPECT_NEAR(c.kavl_incrocio, calore_specifico_acqua * 1.5 * std::pow(*c.lg_incrocio, -0.6),
                    1e-9);
        EXPECT_NEAR(kavl_domanda(24, 5.5, c.approccio, *c.lg_incrocio, pressione_atmosferica,
                                 integrale::somma_dieci_passi),
                    c.kavl_incrocio, 1e-6);
    }
    EXPECT_GE(incroci, 6);
    const auto t = testi_schermo();
    EXPECT_NE(std::find(t.begin(), t.end(), latino(" 2°C")), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), latino(" 12°C")), t.end());
}

} // namespace
} // namespace torre
