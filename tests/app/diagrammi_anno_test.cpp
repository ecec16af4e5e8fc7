#include "app/acquisizione.h"
#include "app/diagrammi_anno.h"
#include "app/finestra_grafico.h"
#include "app/risultati.h"
#include "database/torre.h"
#include "piattaforma/servizi.h"
#include "supporto/supporto.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace torre {
namespace {

ora_valutata valutata(double thu) {
    ora_valutata v;
    v.valutata = true;
    v.esito.thu = thu;
    return v;
}

TEST(CurveAnno, ShortRunKeepsEveryHourAndTheDurationCurveFallsFromTheHottest) {
    std::vector<ora_valutata> e = {valutata(25), valutata(27), ora_valutata{}, valutata(26)};
    const curve_anno c = calcola_curve_anno(e);
    ASSERT_EQ(c.n, 3);
    EXPECT_EQ(c.thu[1], 25);
    EXPECT_EQ(c.thu[3], 26) << "an hour not rated leaves no point";
    ASSERT_EQ(c.n_durata, 3);
    EXPECT_EQ(c.t_durata[1], 27);
    EXPECT_EQ(c.ore_sopra[1], 0);
    EXPECT_EQ(c.t_durata[3], 25);
    EXPECT_EQ(c.ore_sopra[3], 2);
}

TEST(CurveAnno, AYearFitsTheCurvesNineHundredPointsWithTheExtremesKept) {
    std::vector<ora_valutata> e;
    for (int h = 0; h < 8760; ++h) e.push_back(valutata(20 + (h * 37 % 1000) / 100.0));
    const curve_anno c = calcola_curve_anno(e);
    EXPECT_LE(c.n, 900);
    EXPECT_GT(c.n, 800);
    EXPECT_EQ(c.n_durata, 900);
    EXPECT_DOUBLE_EQ(c.t_durata[1], 20 + 999 / 100.0);
    EXPECT_EQ(c.t_durata[900], 20);
    EXPECT_EQ(c.ore_sopra[900], 8759);
    for (int i = 2; i <= c.n_durata; ++i) EXPECT_LE(c.t_durata[i], c.t_durata[i - 1]) << i;
}

class FinestraAnno : public prova::programma_headless {};

TEST_F(FinestraAnno, ChosenFileShowsTwoDiagramsThenTheSummary) {
    Form2->inizia();
    std::ostringstream csv;
    csv << "tbu\n";
    for (int h = 0; h < 48; ++h) csv << 18 + h % 10 << '\n';
    csv << "x\n"; // set aside
    servizi.risposte = {scrivi_file("due_giorni.csv", csv.str())};
    int disegni = 0;
    servizi.durante_modale = [&](finestra_base& f) {
        if (&f == Form8) ++disegni;
    };
    ASSERT_TRUE(esegui_comando([] { apri_anno(); }));
    EXPECT_EQ(disegni, 2);
    EXPECT_EQ(servizi.finestre_modali, (std::vector<std::string>{"Form8", "Form8", "Form4"}));
    const auto& r = Form4->RichEdit1.righe();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "Anno meteo: ore valutate=    48  righe scartate=     1");
}

TEST_F(FinestraAnno, FileWithNoHourToRateEndsWithAMessage) {
    Form2->inizia();
    servizi.risposte = {scrivi_file("vuoto.csv", "tbu\n40\n")};
    EXPECT_FALSE(esegui_comando([] { apri_anno(); }));
    EXPECT_EQ(servizi.errori.size(), 1u);
}

} // namespace
} // namespace torre
