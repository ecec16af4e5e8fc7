#include "app/caratteristica.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "database/form_database.h"
#include "database/torre.h"
#include "numeric/errori.h"
#include "supporto/supporto.h"
#include "supporto/tre_punti.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace torre {
namespace {

// thin, thu, tbu, water flow, air flow.
using punti = std::vector<punto_torre>;

const punti tre_punti = {{35, 25, 20, 10, 10}, {35, 26, 20, 8, 10}, {35, 24, 20, 12.5, 10}};

class CaratteristicaTorre : public prova::programma_headless {
  protected:
    void carica(const punti& p) {
        for (std::size_t i = 0; i < p.size(); ++i)
            torre_corrente.punti[static_cast<int>(i) + 1] = p[i];
    }
    std::vector<std::string> report() const {
        std::vector<std::string> r;
        for (const auto& riga : Form4->RichEdit1.righe()) r.push_back(utf8(riga));
        return r;
    }
};

TEST_F(CaratteristicaTorre, ThreePointsGiveTheReportAndFullPrecisionConstants) {
    carica(tre_punti);
    Form3->Edit1.text = "Torre di prova";
    torre_corrente.nome = "altro nome";
    calcola_c_m(3);

    const std::vector<std::string> atteso = prova::report_tre_punti("Torre di prova");
    EXPECT_EQ(report(), atteso);
    EXPECT_EQ(Form4->RichEdit1.righe()[5].size(), 54u) << "il grado è un solo carattere";

    // Stored at full precision, not as the three decimals of the report.
    EXPECT_NEAR(torre_corrente.c, 0.5261544779, 1e-9);
    EXPECT_NEAR(torre_corrente.m, 2.4735901695, 1e-9);
    EXPECT_NE(torre_corrente.c, 0.526);
    EXPECT_EQ(torre_corrente.nome, "altro nome");
}

TEST_F(CaratteristicaTorre, WorkingStateHoldsTheLastPoint) {
    carica(tre_punti);
    calcola_c_m(3);
    const stato_calcolo& d = dati_calcolo;
    EXPECT_EQ(d.thin, 35);
    EXPECT_EQ(d.thu, 24);
    EXPECT_EQ(d.tbu, 20);
    EXPECT_EQ(d.portata_acqua, 12.5);
    EXPECT_EQ(d.portata_aria, 10);
    EXPECT_DOUBLE_EQ(d.rapporto_lg, 1.25);
    EXPECT_DOUBLE_EQ(d.range, 11);
    EXPECT_NEAR(d.ntu_torre, 0.958, 5e-4);
    EXPECT_DOUBLE_EQ(d.potenzialita, 4.186 * 11 * 12.5); // kW, flows in kg/s
    EXPECT_NEAR(d.t_aria_uscita, 32.76, 5e-3);
}

TEST_F(CaratteristicaTorre, LargestLOverGOfOneNeedsNoScaling) {
    // ln(L/G) is 0 and negative: the largest abscissa has no logarithm; the line through two
    // points is exact, so C is the NTU at L/G = 1.
    carica({{35, 25, 20, 10, 10}, {35, 26, 20, 8, 10}});
    carica_punto(1);
    valuta_punto(1);
    const double ntu1 = dati_calcolo.ntu_torre;
    carica_punto(2);
    valuta_punto(2);
    const double ntu2 = dati_calcolo.ntu_torre;
    Form4->RichEdit1.pulisci();

    calcola_c_m(2);
    EXPECT_NEAR(torre_corrente.c, ntu1, 1e-12);
    EXPECT_NEAR(torre_corrente.m, std::log(ntu2 / ntu1) / std::log(0.8), 1e-9);
    const auto r = report();
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[8], "R²=1.0000  punti= 2  L/G da 0.800 a 1.000") << "two points: the line is exact";
    for (int k : {11, 12}) EXPECT_NEAR(std::stod(r[k].substr(r[k].size() - 7)), 0, 0.05) << r[k];
}

TEST_F(CaratteristicaTorre, PointWithoutRangeEntersAsNtuOne) {
    // Inlet and outlet water at 30: range 0, NTU 0, listed in the comparison as NTU 1.
    carica({{35, 25, 20, 10, 10}, {30, 30, 20, 8, 10}, {35, 24, 20, 12.5, 10}});
    calcola_c_m(3);
    const auto r = report();
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[3].substr(0, 35), "      2  57.18  0.800   0.00  57.18");
    EXPECT_EQ(r[3].substr(42), "   0.00      0.0  30.00  20.00");
    EXPECT_EQ(r[13].substr(0, 27), "  2       0.800       1.000");
}

struct caso_fallito {
    const char* nome;
    punti p;
    int n;
    const char* frammento; // part of the message
    std::size_t righe;     // lines left in the report
};

TEST_F(CaratteristicaTorre, FitsThatCannotBeMadeEndWithAMessageAndKeepCAndM) {
    const double otto_e_poco = std::nextafter(8.0, 9.0);
    const caso_fallito casi[] = {
        {"nessun_punto", tre_punti, 0, "nessun punto da elaborare", 0},
        {"portata_aria_nulla", {{35, 25, 20, 10, 0}}, 1, "portata aria nulla", 2},
        {"un_solo_punto", {{35, 25, 20, 10, 10}}, 1, "un solo punto", 6},
        {"stesso_lg", {{35, 25, 20, 10, 10}, {36, 27, 21, 10, 10}}, 2, "stesso rapporto L/G", 7},
        // Two abscissae one unit in the last place apart: the elimination cancels exactly.
        {"diagonale_nulla",
         {{35, 25, 20, 8, 10}, {35, 25, 20, otto_e_poco, 10}, {35, 25, 20, 8, 10}},
         3,
         "elemento diagonale nullo",
         8},
        {"oltre_40_punti", tre_punti, 41, "fuori dai limiti", 0},
    };
    for (const auto& c : casi) {
        carica(c.p);
        Form4->RichEdit1.pulisci();
        torre_corrente.c = 1.5;
        torre_corrente.m = 0.7;
        try {
            calcola_c_m(c.n);
            ADD_FAILURE() << c.nome << ": nessun errore";
        } catch (const errore_programma& e) {
            EXPECT_NE(std::string(e.what()).find(c.frammento), std::string::npos)
                << c.nome << ": " << e.what();
        }
        EXPECT_EQ(torre_corrente.c, 1.5) << c.nome;
        EXPECT_EQ(torre_corrente.m, 0.7) << c.nome;
        const auto r = report();
        EXPECT_EQ(r.size(), c.righe) << c.nome;
        for (const auto& riga : r) {
            EXPECT_EQ(riga.find("inf"), std::string::npos) << c.nome << ": " << riga;
            EXPECT_EQ(riga.find("nan"), std::string::npos) << c.nome << ": " << riga;
        }
    }
}

} // namespace
} // namespace torre
