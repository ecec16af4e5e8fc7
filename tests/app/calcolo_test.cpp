// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "archivio/form_database.h"
#include "archivio/torre.h"
#include "numeric/testi_numerici.h"
#include "supporto/supporto.h"
#include "supporto/tre_punti.h"

#include <gtest/gtest.h>

namespace torre {
namespace {

class Calcolo : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia(); // no default tower in the program folder: one message
        servizi.messaggi.clear();
    }
    void usa_torre(const std::string& nome, const std::string& c, const std::string& m) {
        leggi_torre(scrivi_file("t.tor", nome + "\r\n10\r\n" + c + "\r\n" + m + "\r\n"));
    }
    const std::vector<testo>& rapporto() const { return Form2->RichEdit1.righe(); }
    // The number after the "=" of a value line.
    static double valore(const testo& riga) {
        double v = 0;
        EXPECT_TRUE(valore_numerico(riga.substr(31), v)) << riga;
        return v;
    }
};

TEST_F(Calcolo, ReportWithTheDefaultInputs) {
    usa_torre("Torre A", "1.5", "-0.6");
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    const auto& r = rapporto();
    ASSERT_EQ(r.size(), 8u + 12u + 7u + 4u);
    EXPECT_EQ(r[0], "modello:Torre A");
    EXPECT_EQ(r[1], "equazione torre  NTU=C (L/G)^M");
    EXPECT_EQ(r[2], "costante C equazione torre    =  1.500");
    EXPECT_EQ(r[3], "pendenza M equazione torre    = -0.600");
    EXPECT_EQ(r[4], std::string(40, '-'));
    EXPECT_EQ(r[5].substr(0, 31), "entalpia aria ingresso[Kj/kg] =");
    EXPECT_EQ(r[6].substr(0, 31), latino("umidità relativa  aria ingress="));
    EXPECT_EQ(r[7], "--------calcolo NTU -------------------");
    EXPECT_EQ(r[8], "tw.....hW.....ha.....TBU....parz...tot....");

    struct atteso {
        std::size_t riga;
        const char* etichetta;
        double valore, tolleranza;
    };
    const atteso attesi[] = {
        {5, "entalpia aria ingresso[Kj/kg] =", 71.9, 0.05},
        {6, "umidità relativa  aria ingress=", 66.6, 0.05},
        {20, "L/G                           =", 1.414, 0.0005},
        {21, "NTU                           =", 1.22, 0.005},
        {22, "entalpia aria uscita[kj/kg]   =", 122, 0.5},
        {23, "temperatura aria uscita[°C]   =", 33.9, 0.05},
        {24, "Range                  [°C]   =", 8.40, 0.005},
        {25, "temperatura acqua uscita[°C]  =", 26.6, 0.05},
        {26, "Potenzialità torre[kW]        =", 68.35, 0.05},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.etichetta);
        EXPECT_EQ(r[a.riga].substr(0, 31), latino(a.etichetta));
        EXPECT_NEAR(valore(r[a.riga]), a.valore, a.tolleranza);
        // Every number right-aligned in 7 characters.
        EXPECT_EQ(r[a.riga].size(), 38u);
    }
    // The duty in kW: specific heat × water flow in kg/s × range.
    EXPECT_NEAR(valore(r[26]), 4.186 * 7000 / 3600 * valore(r[24]), 0.05);
    // The last row of the step table ends at the solved range: air enthalpy = outlet's.
    EXPECT_EQ(r[19].substr(14, 7), r[22].substr(32, 6).insert(0, " "));
    EXPECT_EQ(dati_calcolo.n_punti_merkel, 11);
    EXPECT_EQ(servizi.finestre_modali, (std::vector<std::string>{"Form8"}));

    // The water balance after the duty: 0.005 % of 7000 kg/h drifts, 4 cycles.
    const char* acqua[] = {"acqua evaporata[kg/h]         =", "deriva (trascinamento)[kg/h]  =",
                           "spurgo[kg/h]                  =", "reintegro[kg/h]               ="};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r[27 + i].substr(0, 31), acqua[i]);
    const double evaporata = valore(r[27]);
    EXPECT_NEAR(evaporata, dati_calcolo.verifica.acqua.evaporazione, 0.005);
    EXPECT_GT(evaporata, 0.01 * 7000);
    EXPECT_NEAR(valore(r[28]), 0.35, 1e-9);
    EXPECT_NEAR(valore(r[29]), evaporata / 3 - 0.35, 0.01);
    EXPECT_NEAR(valore(r[30]), valore(r[27]) + valore(r[28]) + valore(r[29]), 0.015);
}

// A tower larger than the duty allows: the range stops where the air line reaches saturation,
// and the report says so after the duty line.
TEST_F(Calcolo, RangeBoundedBySaturationIsSaid) {
    usa_torre("Enorme", "1000000", "-0.1");
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    const auto& r = rapporto();
    ASSERT_EQ(r.size(), 8u + 12u + 8u + 4u);
    EXPECT_EQ(r[26].substr(0, 22), latino("Potenzialità torre[kW]"));
    EXPECT_EQ(r[31], "attenzione: range limitato dalla saturazione dell'aria");
    // The step table is that of the largest range within reach: no negative term.
    for (std::size_t i = 9; i <= 19; ++i) EXPECT_EQ(r[i].find('-'), std::string::npos) << r[i];
}

// The dry bulb gives the inlet air's humidity: the report's, and the evaporation's (with the
// blowdown and make-up that follow from it); the drift is the water's alone.
TEST_F(Calcolo, RangeCellHasNoEffectAndDryBulbChangesOnlyTheHumidityAndEvaporation) {
    usa_torre("Torre A", "1.5", "-0.6");
    esegui_comando([] { Form2->calcola(); });
    const auto primo = rapporto();
    Form2->StringGrid1.cella(1, 5) = "12";
    esegui_comando([] { Form2->calcola(); });
    EXPECT_EQ(rapporto(), primo);
    Form2->StringGrid1.cella(1, 4) = "31";
    esegui_comando([] { Form2->calcola(); });
    for (std::size_t i = 0; i < primo.size(); ++i)
        if (i == 6 || i == 27 || i == 29 || i == 30)
            EXPECT_NE(rapporto()[i], primo[i]) << i;
        else
            EXPECT_EQ(rapporto()[i], primo[i]) << i;
}

// The method button switches Merkel and Poppe; the drift and cycles boxes feed the balance,
// and a box that is no number or a balance they cannot make stops before the report clears.
TEST_F(Calcolo, MethodButtonAndWaterBoxes) {
    EXPECT_EQ(Form2->BitBtn14.caption, "Me&todo: Merkel");
    EXPECT_EQ(Form2->Edit1.text, "0.005");
    EXPECT_EQ(Form2->Edit2.text, "4");
    copia_torre_predefinita();
    Form2->carica_torre((cartella / "torre1.tor").string());
    Form2->Edit1.text = "0.02";
    Form2->Edit2.text = "6";
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    const std::size_t righe_merkel = rapporto().size();
    const esito_verifica merkel = dati_calcolo.verifica;
    EXPECT_DOUBLE_EQ(merkel.acqua.deriva, 7000 * 0.02 / 100);
    EXPECT_NEAR(merkel.acqua.spurgo, merkel.acqua.evaporazione / 5 - merkel.acqua.deriva, 1e-9);

    ASSERT_TRUE(esegui_comando([] { Form2->BitBtn14.al_clic(); }));
    EXPECT_EQ(Form2->BitBtn14.caption, "Me&todo: Poppe");
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    const esito_verifica& poppe = dati_calcolo.verifica;
    ASSERT_TRUE(poppe.poppe);
    EXPECT_NEAR(poppe.thu, merkel.thu, 0.5); // the same tower by its Poppe fit
    // No step table, three Poppe lines before the balance.
    EXPECT_EQ(rapporto().size(), righe_merkel - 12 + 3);
    EXPECT_EQ(rapporto()[7], latino("--------metodo di Poppe (proprietà di Kröger) ---"));
    EXPECT_EQ(rapporto()[15].substr(0, 24), "numero di Merkel (Poppe)");

    const auto prima = rapporto();
    for (const char* cicli : {"1", "tre", ""}) {
        SCOPED_TRACE(cicli);
        Form2->Edit2.text = cicli;
        servizi.errori.clear();
        EXPECT_FALSE(esegui_comando([] { Form2->calcola(); }));
        ASSERT_EQ(servizi.errori.size(), 1u);
        EXPECT_NE(servizi.errori[0].find("cicli"), testo::npos) << servizi.errori[0];
        EXPECT_EQ(rapporto(), prima);
    }
    ASSERT_TRUE(esegui_comando([] { Form2->BitBtn14.al_clic(); }));
    EXPECT_EQ(dati_calcolo.metodo, metodo_verifica::merkel);
}

TEST_F(Calcolo, WithoutAnyTowerTheReportIsForAZeroTarget) {
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    EXPECT_EQ(rapporto()[0], "modello:");
    EXPECT_EQ(servizi.messaggi.size(), 1u); // the default tower file is missing
    EXPECT_EQ(dati_calcolo.ntu_torre, 0);
}

TEST_F(Calcolo, TowerWithZeroSlopeIsReplacedByTheDefaultOne) {
    copia_torre_predefinita();
    usa_torre("Piatta", "2", "0");
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    EXPECT_NE(torre_corrente.nome, "Piatta");
    EXPECT_EQ(rapporto()[0], "modello:" + torre_corrente.nome);
}

TEST_F(Calcolo, BisectionHeadersAccumulateInTheResultsWindow) {
    usa_torre("Torre A", "1.5", "-0.6");
    esegui_comando([] { Form2->calcola(); });
    const auto n = Form4->RichEdit1.righe().size();
    EXPECT_GE(n, 10u);
    for (const auto& riga : Form4->RichEdit1.righe())
        EXPECT_EQ(riga, "tw.....hW.....ha.....parz...tot....");
    esegui_comando([] { Form2->calcola(); });
    EXPECT_EQ(Form4->RichEdit1.righe().size(), 2 * n);
}

TEST_F(Calcolo, AirFlowZeroEndsWithAClearMessageAndNoNumbersShown) {
    usa_torre("Torre A", "1.5", "-0.6");
    Form2->StringGrid1.cella(1, 2) = "0";
    EXPECT_FALSE(esegui_comando([] { Form2->calcola(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("aria nulla"), std::string::npos);
    for (const auto& riga : rapporto()) {
        EXPECT_EQ(riga.find("nan"), std::string::npos);
        EXPECT_EQ(riga.find("inf"), std::string::npos);
    }
}

TEST_F(Calcolo, TextThatIsNotANumberEndsBeforeClearingAnything) {
    usa_torre("Torre A", "1.5", "-0.6");
    Form2->RichEdit1.aggiungi("rapporto precedente");
    Form2->StringGrid1.cella(1, 0) = "24,5";
    EXPECT_FALSE(esegui_comando([] { Form2->calcola(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find(latino("temperatura di bulbo umido[°C]=")), std::string::npos);
    EXPECT_NE(servizi.errori[0].find("\"24,5\""), std::string::npos);
    EXPECT_EQ(rapporto(), (std::vector<testo>{"rapporto precedente"}));
    EXPECT_TRUE(servizi.finestre_modali.empty());
}

struct caso_ingresso {
    const char* nome;
    int riga;
    std::string valore;
    std::vector<const char*> frammenti; // UTF-8, all in the message
};

// A value the thermal model does not cover is refused before anything is cleared or
// computed, in a message that names the row and what is wrong, with short numbers.
TEST_F(Calcolo, ValuesOutsideWhatTheModelCoversAreRefusedNamingTheRow) {
    const caso_ingresso casi[] = {
        {"bulbo_umido_enorme", 0, "1e308", {"temperatura di bulbo umido", "1e+308", "-10 a 60"}},
        {"bulbo_umido_freddo", 0, "-1e300", {"temperatura di bulbo umido", "-1e+300"}},
        {"acqua_enorme", 1, "1e308", {"portata massica acqua   [kg/h]", "1e+308"}},
        {"acqua_negativa", 1, "-7000", {"portata massica acqua", "-7000", "maggiore"}},
        {"aria_negativa", 2, "-4950", {"portata massica aria    [kg/h]", "-4950"}},
        {"aria_minuscola", 2, "1e-300", {"rapporto L/G", "7e+303"}},
        {"acqua_in_ingresso_calda", 3, "1e308", {"temperatura ingresso acqua", "1e+308"}},
        {"bulbo_secco_enorme", 4, "1e308", {"bulbo secco", "1e+308"}},
        {"quattrocento_cifre",
         1,
         std::string(400, '9'),
         {"portata massica acqua", "troppo grande"}},
    };
    usa_torre("Torre A", "1.5", "-0.6");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Form2->inizia();
        usa_torre("Torre A", "1.5", "-0.6");
        servizi.errori.clear();
        servizi.finestre_modali.clear();
        Form2->RichEdit1.aggiungi("rapporto precedente");
        Form2->StringGrid1.cella(1, c.riga) = c.valore;
        EXPECT_FALSE(esegui_comando([] { Form2->calcola(); }));
        ASSERT_EQ(servizi.errori.size(), 1u);
        const std::string messaggio = utf8(servizi.errori[0]);
        for (const char* f : c.frammenti)
            EXPECT_NE(messaggio.find(f), std::string::npos) << messaggio;
        EXPECT_LT(messaggio.size(), 200u) << messaggio;
        EXPECT_EQ(messaggio.find("divisione per zero o operazione"), std::string::npos);
        EXPECT_EQ(rapporto(), (std::vector<testo>{"rapporto precedente"}));
        EXPECT_TRUE(servizi.finestre_modali.empty());
    }
}

TEST_F(Calcolo, EmptyCellReadsAsZero) {
    usa_torre("Torre A", "1.5", "-0.6");
    Form2->StringGrid1.cella(1, 0) = "";
    Form2->StringGrid1.cella(1, 4) = "";
    EXPECT_TRUE(esegui_comando([] { Form2->calcola(); }));
    EXPECT_EQ(dati_calcolo.tbu, 0);
    EXPECT_EQ(dati_calcolo.tbs, 0);
}

// Rows that are each admissible but at odds with each other: no evaporation cools water to
// its air's wet bulb, and no air has a wet bulb above its dry bulb (equal is saturated air).
TEST_F(Calcolo, RowsAtOddsAreRefusedNamingBoth) {
    struct caso {
        const char* tbu;
        const char* thin;
        const char* tbs;
        std::vector<const char*> frammenti; // UTF-8; empty: the rating runs
    };
    const caso casi[] = {
        {"35", "35", "36", {"temperatura ingresso acqua", "(35) deve superare", "bulbo umido"}},
        {"36", "35", "36", {"temperatura ingresso acqua", "(36)"}},
        {"31", "35", "10", {"(31) non può superare", "bulbo secco aria ingresso", "(10)"}},
        {"29", "35", "29", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tbu + std::string("/") + c.thin + "/" + c.tbs);
        Form2->inizia();
        usa_torre("Torre A", "1.5", "-0.6");
        servizi.errori.clear();
        Form2->RichEdit1.aggiungi("rapporto precedente");
        Form2->StringGrid1.cella(1, 0) = c.tbu;
        Form2->StringGrid1.cella(1, 3) = c.thin;
        Form2->StringGrid1.cella(1, 4) = c.tbs;
        const bool riuscito = esegui_comando([] { Form2->calcola(); });
        EXPECT_EQ(riuscito, c.frammenti.empty());
        if (riuscito) continue;
        ASSERT_EQ(servizi.errori.size(), 1u);
        const std::string messaggio = utf8(servizi.errori[0]);
        for (const char* f : c.frammenti)
            EXPECT_NE(messaggio.find(f), std::string::npos) << messaggio;
        EXPECT_EQ(rapporto(), (std::vector<testo>{"rapporto precedente"}));
    }
}

// The grid's L/G is taken from 0.001 to 1000 inclusive; beyond either end the message names
// L/G and nothing is cleared.
TEST_F(Calcolo, LOverGEntryLimitsOfTheGrid) {
    const struct {
        const char *acqua, *aria;
        bool ammesso;
    } casi[] = {{"1000000", "1000", true},
                {"1001000", "1000", false},
                {"1", "1000", true},
                {"0.999", "1000", false}};
    usa_torre("Torre A", "1.5", "-0.6");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.acqua) + "/" + c.aria);
        servizi.errori.clear();
        Form2->RichEdit1.pulisci();
        Form2->RichEdit1.aggiungi("rapporto precedente");
        Form2->StringGrid1.cella(1, riga_portata_acqua) = c.acqua;
        Form2->StringGrid1.cella(1, riga_portata_aria) = c.aria;
        EXPECT_EQ(esegui_comando([] { Form2->calcola(); }), c.ammesso);
        if (c.ammesso) continue;
        ASSERT_EQ(servizi.errori.size(), 1u);
        EXPECT_NE(servizi.errori[0].find("rapporto L/G"), testo::npos) << utf8(servizi.errori[0]);
        EXPECT_EQ(rapporto(), (std::vector<testo>{"rapporto precedente"}));
    }
}

TEST_F(Calcolo, WetBulbBelowMinusTenIsRefused) {
    usa_torre("Torre A", "1.5", "-0.6");
    Form2->StringGrid1.cella(1, 0) = "-15";
    EXPECT_FALSE(esegui_comando([] { Form2->calcola(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("-10"), std::string::npos);
}

TEST_F(Calcolo, RatingUsesTheConstantsOfTheLastProcessing) {
    usa_torre("Torre A", "1.5", "-0.6");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) Form3->StringGrid1.cella(c + 1, r + 1) = prova::tre_punti[r][c];
    Form3->Edit2.text = "10";
    ASSERT_TRUE(esegui_comando([] { Form3->elabora(); }));
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    EXPECT_EQ(rapporto()[0], "modello:Torre A"); // processing keeps the tower's name
    EXPECT_EQ(rapporto()[2], "costante C equazione torre    =  0.526");
    EXPECT_EQ(rapporto()[3], "pendenza M equazione torre    =  2.474");
}

} // namespace
} // namespace torre
