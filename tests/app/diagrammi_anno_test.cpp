#include "app/acquisizione.h"
#include "app/diagrammi_anno.h"
#include "app/finestra_grafico.h"
#include "app/ingressi.h"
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
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "Anno meteo: ore valutate=    48  righe scartate=     1");
    // The row set aside, with its reason, after the summary.
    EXPECT_EQ(r[3], latino("riga 50 scartata: bulbo umido (tbu): il valore \"x\" non è un "
                           "numero (usare il punto come separatore decimale)"));
}

TEST_F(FinestraAnno, FileWithNoHourToRateNamesItsRowsAndShowsNothing) {
    Form2->inizia();
    Form4->RichEdit1.aggiungi("rapporto precedente");
    servizi.risposte = {scrivi_file("vuoto.csv", "tbu\n40\n99.9\n")};
    EXPECT_FALSE(esegui_comando([] { apri_anno(); }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    const testo& e = servizi.errori[0];
    EXPECT_NE(e.find("nessuna ora valutata nel file meteo"), testo::npos) << e;
    EXPECT_NE(e.find(latino("riga 2: bulbo umido (tbu) di 40 °C non inferiore")), testo::npos);
    EXPECT_NE(e.find(latino("riga 3: bulbo umido (tbu): temperatura di 99.9 °C fuori")),
              testo::npos);
    EXPECT_TRUE(servizi.finestre_modali.empty()) << "no diagram and no summary of zeros";
    EXPECT_EQ(Form4->RichEdit1.righe(), std::vector<testo>{"rapporto precedente"});
}

TEST_F(FinestraAnno, GridCellsTheRowsTakeAreCheckedAsCalcolaChecksThem) {
    struct caso {
        int riga;
        const char* cella;
        const char* messaggio;
    };
    const caso casi[] = {
        {riga_portata_aria, "abc", "\": il valore \"abc\" non è un numero"},
        {riga_portata_aria, "", "\": portata massica aria nulla"},
        {riga_thin, "200", "\": temperatura di 200 °C fuori dal campo"},
        {riga_portata_acqua, "1e400", "\": il valore \"1e400\" è un numero troppo grande"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        servizi = servizi_headless{};
        imposta_servizi(&servizi);
        Form2->inizia();
        Form2->StringGrid1.cella(1, c.riga) = c.cella;
        servizi.risposte = {scrivi_file("ore.csv", "tbu\n20\n")};
        EXPECT_FALSE(esegui_comando([] { apri_anno(); }));
        ASSERT_EQ(servizi.errori.size(), 1u);
        const testo atteso = "\"" + Form2->StringGrid1.cella(0, c.riga) + latino(c.messaggio);
        EXPECT_EQ(servizi.errori[0].rfind(atteso, 0), 0u) << servizi.errori[0];
        EXPECT_TRUE(servizi.finestre_modali.empty());
    }
}

} // namespace
} // namespace torre
