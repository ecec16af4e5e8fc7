#include "app/acquisizione.h"
#include "app/diagrammi.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "database/torre.h"
#include "numeric/testi_numerici.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace torre {
namespace {

class Serie : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia();
        servizi.messaggi.clear();
        leggi_torre(scrivi_file("t.tor", "Torre A\r\n10\r\n1.5\r\n-0.6\r\n"));
    }
    // Texts written on the graph window's screen, as the recording canvas holds them.
    static std::vector<std::string> testi_schermo() {
        std::vector<std::string> t;
        for (const auto& op : Form8->schermo.operazioni())
            if (auto* s = std::get_if<tela_registrata::testo_a>(&op)) t.push_back(s->t);
        return t;
    }
    static double numero(const testo& t) {
        double v = 0;
        EXPECT_TRUE(valore_numerico(t, v)) << t;
        return v;
    }
};

TEST_F(Serie, NoTowerInMemoryOnlyShowsAMessage) {
    torre_corrente.nome.clear();
    Form4->RichEdit1.aggiungi("precedente");
    EXPECT_TRUE(esegui_comando([] { Form2->fai_grafico(); }));
    EXPECT_EQ(servizi.messaggi, (std::vector<testo>{"nessuna torre in memoria!"}));
    EXPECT_EQ(Form4->RichEdit1.righe().size(), 1u);
    EXPECT_TRUE(servizi.finestre_modali.empty());
}

TEST_F(Serie, ThreeTablesSixModalWindowsAndSixtyStepTables) {
    Form2->RichEdit1.aggiungi("riga precedente");
    std::vector<std::size_t> righe_risultati;
    std::vector<std::vector<std::string>> titoli;
    servizi.durante_modale = [&](finestra_base& f) {
        if (&f == Form4) righe_risultati.push_back(Form4->RichEdit1.righe().size());
        if (&f == Form8) titoli.push_back(testi_schermo());
    };
    ASSERT_TRUE(esegui_comando([] { Form2->fai_grafico(); }));
    EXPECT_EQ(servizi.finestre_modali,
              (std::vector<std::string>{"Form8", "Form4", "Form8", "Form4", "Form8", "Form4"}));
    // The results window shows the tables of the series done so far.
    EXPECT_EQ(righe_risultati, (std::vector<std::size_t>{21, 42, 63}));

    const auto& r = Form4->RichEdit1.righe();
    ASSERT_EQ(r.size(), 63u);
    EXPECT_EQ(r[0], "TINGR..W[kW].....THu");
    EXPECT_EQ(r[21], "TBU....W[kW].....THu");
    EXPECT_EQ(r[42], "L/G....W[kW].....THu");
    EXPECT_EQ(r[1].substr(0, 7), "   30.0");
    EXPECT_EQ(r[20].substr(0, 7), "   39.5");
    EXPECT_EQ(r[22].substr(0, 7), "   10.0");
    EXPECT_EQ(r[41].substr(0, 7), "   25.2");
    EXPECT_NEAR(numero(r[43].substr(0, 7)), 1000 * 0.5 * 7000 / 4950 * (1 + 1.0 / 10), 0.05);
    EXPECT_NEAR(numero(r[62].substr(0, 7)), 1000 * 1.5 * 7000 / 4950, 0.05);
    for (const auto& riga : r) EXPECT_EQ(riga.find("nan"), std::string::npos);

    // Series 3's last point: water flow = abscissa × air flow / 1000.
    EXPECT_NEAR(dati_calcolo.portata_acqua, curve_grafico.x1[20] * 4950 / 1000, 1e-9);
    EXPECT_EQ(dati_calcolo.tipo_serie, 3);
    EXPECT_EQ(dati_calcolo.n_punti_serie, 20);

    // One step table (header + 11 rows) per rating, after what the area held.
    const auto& p = Form2->RichEdit1.righe();
    ASSERT_EQ(p.size(), 1u + 60u * 12u);
    EXPECT_EQ(p[0], "riga precedente");
    EXPECT_EQ(std::count(p.begin(), p.end(), "tw.....hW.....ha.....TBU....parz...tot...."), 60);

    // Titles: L/G of the grid for series 1 and 2, inlet water for series 3.
    ASSERT_EQ(titoli.size(), 3u);
    auto contiene = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(contiene(titoli[0], latino(" TBU=   24.0°C  L/G=  1.414")));
    EXPECT_TRUE(contiene(titoli[1], latino(" THin=   35.0°C  L/G=  1.414")));
    EXPECT_TRUE(contiene(titoli[2], latino(" TBU=   24.0°C  THin= 35.000")));
    EXPECT_EQ(Form8->caption, "Tusc");
}

TEST_F(Serie, BadCellEndsBeforeClearingTheResults) {
    Form4->RichEdit1.aggiungi("precedente");
    Form2->StringGrid1.cella(1, 2) = "4950x";
    EXPECT_FALSE(esegui_comando([] { Form2->fai_grafico(); }));
    EXPECT_EQ(Form4->RichEdit1.righe(), (std::vector<testo>{"precedente"}));
    EXPECT_TRUE(servizi.finestre_modali.empty());
}

TEST_F(Serie, AirFlowZeroEndsThroughTheErrorReport) {
    Form2->StringGrid1.cella(1, 2) = "0";
    EXPECT_FALSE(esegui_comando([] { Form2->fai_grafico(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("aria nulla"), std::string::npos);
}

TEST_F(Serie, EnthalpyDiagramNumbersElevenPointsOnEachLine) {
    ASSERT_TRUE(esegui_comando([] { Form2->calcola(); }));
    const auto t = testi_schermo();
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(std::count(t.begin(), t.end(), " " + std::to_string(i)), 2) << i;
    EXPECT_EQ(std::count(t.begin(), t.end(), "  HA"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "  HW"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), " entalpia in funzione t acqua"), 11);
    EXPECT_EQ(Form8->caption, "NTU");
}

// Along each series the outlet water never gets colder as the inlet water, the wet bulb or
// L/G rises, whatever the tower and the grid, also where the air line reaches saturation
// (down to the bisection's resolution of 0.005 °C).
TEST_F(Serie, OutletWaterNeverFallsAlongASeries) {
    struct caso {
        const char* nome;
        const char* c;
        const char* m;
        std::vector<std::pair<int, const char*>> celle;
    };
    const caso casi[] = {
        {"torre predefinita, griglia predefinita", "1.1991", "-0.6470", {}},
        {"torre A", "1.5", "-0.6", {}},
        {"acqua abbondante", "1.1991", "-0.6470", {{riga_portata_acqua, "8000"}}},
        {"torre grande, aria scarsa", "2.5", "-0.4", {{riga_portata_aria, "3500"}}},
        {"acqua calda", "0.9", "-0.7", {{riga_thin, "42"}, {riga_tbu, "26"}}},
        {"torre piccola", "0.5", "-0.8", {{riga_thin, "30"}, {riga_tbu, "18"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Form2->inizia();
        for (const auto& [riga, valore] : c.celle) Form2->StringGrid1.cella(1, riga) = valore;
        leggi_torre(scrivi_file("t.tor", std::string("T\r\n10\r\n") + c.c + "\r\n" + c.m + "\r\n"));
        ASSERT_TRUE(esegui_comando([] { Form2->fai_grafico(); }));
        const auto& r = Form4->RichEdit1.righe();
        ASSERT_EQ(r.size(), 63u);
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t j = 2; j <= 20; ++j) {
                const double prima = numero(r[21 * s + j - 1].substr(17));
                const double dopo = numero(r[21 * s + j].substr(17));
                EXPECT_GE(dopo, prima - 0.005) << "serie " << s + 1 << ", punto " << j;
            }
    }
}

} // namespace
} // namespace torre
