// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acquisizione.h"
#include "app/integrazione.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "model/merkel.h"
#include "model/psicro.h"
#include "model/verifica.h"
#include "numeric/errori.h"
#include "supporto/supporto.h"

#include <cmath>
#include <string>
#include <vector>

namespace torre {
namespace {

const char* const intestazione_passi = "tw.....hW.....ha.....TBU....parz...tot....";
const char* const intestazione_iterazione = "tw.....hW.....ha.....parz...tot....";

class Merkel : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        // Sentinels in the trace curves: what an integration must leave alone.
        for (vettore_curva* v : curve())
            for (int i = 0; i <= 12; ++i) (*v)[i] = -1000.0 - i;
    }
    static std::vector<vettore_curva*> curve() {
        return {&curve_grafico.tw_ha, &curve_grafico.tw_hw, &curve_grafico.ha, &curve_grafico.hw};
    }
    static const std::vector<testo>& elaborazione() { return Form4->RichEdit1.righe(); }
    // The step table of the sum of a duty, as the windows' sink keeps it.
    std::vector<testo> tabella(double thin, double range, double tbu, double lg) {
        traccia_rapporto t(false);
        ntu = somma_merkel(thin, range, tbu, lg, &t).ntu;
        return t.righe;
    }
    double ntu = -1; // of the last table
};

// thin 35, range 10, tbu 20, L/G 1: the whole step table, as the report area shows it.
TEST_F(Merkel, TracedStepTable) {
    const std::vector<testo> righe = tabella(35, 10, 20, 1.0);

    const std::vector<testo> attese = {
        intestazione_passi,
        "  25.00  76.01  57.18  20.00 0.0531  0.053",
        "  26.00  80.29  61.37  21.21 0.0529  0.106",
        "  27.00  84.76  65.55  22.33 0.0521  0.158",
        "  28.00  89.43  69.74  23.43 0.0508  0.209",
        "  29.00  94.31  73.92  24.49 0.0490  0.258",
        "  30.00  99.42  78.11  25.48 0.0469  0.305",
        "  31.00 104.77  82.30  26.44 0.0445  0.349",
        "  32.00 110.37  86.48  27.39 0.0419  0.391",
        "  33.00 116.23  90.67  28.25 0.0391  0.430",
        "  34.00 122.36  94.85  29.10 0.0364  0.467",
        "  35.00 128.78  99.04  29.92 0.0336  0.500",
    };
    EXPECT_EQ(righe, attese);
    EXPECT_NEAR(ntu, 0.5002, 1e-4);
    EXPECT_TRUE(elaborazione().empty());

    // Curves at 1..11; index 0 and those past 11 keep what they held.
    for (int i = 1; i <= 11; ++i) {
        const double tw = 25.0 + (i - 1);
        EXPECT_NEAR(curve_grafico.tw_ha[i], tw, 1e-9) << i;
        EXPECT_EQ(curve_grafico.tw_hw[i], curve_grafico.tw_ha[i]) << i;
        EXPECT_DOUBLE_EQ(curve_grafico.hw[i], entalpia_satura(curve_grafico.tw_hw[i])) << i;
        EXPECT_NEAR(curve_grafico.ha[i], entalpia_satura(20) + 4.186 * (i - 1), 1e-9) << i;
    }
    for (vettore_curva* v : curve()) {
        EXPECT_EQ((*v)[0], -1000.0);
        EXPECT_EQ((*v)[12], -1012.0);
    }
}

// The sum has 11 terms, both ends weighted by the whole step, with no specific heat in it.
TEST_F(Merkel, SumOfElevenTerms) {
    const double ntu_somma = somma_merkel(40, 6, 22, 0.8).ntu;
    double somma = 0;
    for (int i = 0; i <= 10; ++i) {
        const double tw = 34.0 + 0.6 * i;
        somma += 0.6 / (entalpia_satura(tw) - (entalpia_satura(22) + 4.186 * 0.6 * 0.8 * i));
    }
    EXPECT_NEAR(ntu_somma, somma, 1e-12);
}

// Cold water at the wet-bulb temperature: no driving force at the first point, which adds 0
// instead of an infinite term; L/G large enough puts the air above saturation, which adds
// negative terms as they come.
TEST_F(Merkel, ZeroAndNegativeDrivingForce) {
    const std::vector<testo> fredda = tabella(30, 10, 20, 1.0);
    ASSERT_EQ(fredda.size(), 12u);
    EXPECT_EQ(fredda[1], "  20.00  57.18  57.18  20.00 0.0000  0.000");
    EXPECT_TRUE(std::isfinite(ntu));

    const std::vector<testo> satura = tabella(35, 10, 20, 5.0);
    ASSERT_EQ(satura.size(), 12u);
    // 1 / (hW(35) - (ha(20) + 4.186 * 5 * 10)) = 1 / (128.78 - 266.48)
    EXPECT_EQ(satura[11].substr(28, 7), "-0.0073");
    const auto totale = [&](std::size_t riga) { return std::stod(satura[riga].substr(35)); };
    EXPECT_LT(totale(11), totale(10));
}

TEST_F(Merkel, TracedRangeSolution) {
    traccia_rapporto t(true);
    const soluzione_range s = cerca_range(20, 35, 0.5, 1.0, &t);

    // One header per bisection step in the results window, nothing under them.
    EXPECT_EQ(elaborazione(), std::vector<testo>(12, intestazione_iterazione));
    EXPECT_LT(s.range, 10.0);
    EXPECT_GT(s.range, 9.999);
    const double h_out = entalpia_satura(20) + 4.186 * 1.0 * s.range;
    EXPECT_EQ(s.t_aria_uscita, temperatura_da_entalpia(h_out));
    EXPECT_NEAR(s.t_aria_uscita, 29.92, 0.01);

    // The final integration, at the solved range, traced into the sink.
    ASSERT_EQ(t.righe.size(), 12u);
    EXPECT_EQ(t.righe[0], intestazione_passi);
    EXPECT_EQ(t.righe[11], "  35.00 128.78  99.04  29.92 0.0336  0.500");
    EXPECT_NEAR(curve_grafico.ha[11], h_out, 1e-9);
    EXPECT_NEAR(curve_grafico.tw_ha[1], 35.0 - s.range, 1e-12);
    EXPECT_EQ(t.punti, 11);
    EXPECT_EQ(t.valori.size(), 11u);
}

TEST_F(Merkel, SilentRangeSolutionWritesOnlyTheTable) {
    Form4->RichEdit1.aggiungi("riga precedente");
    traccia_rapporto t(false);
    const soluzione_range s = cerca_range(20, 35, 0.5, 1.0, &t);
    EXPECT_EQ(elaborazione(), std::vector<testo>{"riga precedente"});
    EXPECT_EQ(t.righe.size(), 12u);
    EXPECT_NEAR(curve_grafico.tw_ha[11], 35.0, 1e-9);
    EXPECT_GT(s.range, 9.999);
    EXPECT_LT(s.range, 10.0);
}

// A target out of reach drives the bisection to the upper end of [1, thin - tbu]; a target
// of nothing to the lower end of (0, 1], where ranges below a degree are sought to 0.00001
// °C; water less than a degree above the wet bulb is cooled by less than that difference,
// never to the wet bulb.
TEST_F(Merkel, RangeSolutionAtTheBracketEnds) {
    struct caso {
        const char* nome;
        double tbu, thin, ntu_obiettivo, lg;
        double minimo, massimo;
        std::size_t iterazioni;
        bool limitato;
    };
    const caso casi[] = {
        {"NTU irraggiungibile: estremo alto", 20, 35, 100.0, 0.5, 15.0 - 0.005, 15.0, 12, false},
        {"NTU nulla: estremo basso", 20, 35, 0.0, 1.2, 0.0, 1e-5, 17, false},
        {"acqua a mezzo grado dal bulbo umido", 20, 20.5, 100.0, 1.2, 0.3, 0.5 - 1e-3, 16, false},
    };
    for (const auto& c : casi) {
        Form4->RichEdit1.pulisci();
        traccia_rapporto t(true);
        const soluzione_range s = cerca_range(c.tbu, c.thin, c.ntu_obiettivo, c.lg, &t);
        EXPECT_GE(s.range, c.minimo) << c.nome;
        EXPECT_LE(s.range, c.massimo) << c.nome;
        EXPECT_EQ(elaborazione().size(), c.iterazioni) << c.nome;
        EXPECT_EQ(s.limitato, c.limitato) << c.nome;
    }
}

// Where the air line reaches the saturation line, no tower gives the duty: the bisection
// treats such a range as too large and returns the largest range found within reach.
TEST_F(Merkel, RangeBoundedBySaturation) {
    // NTU grows without bound as the air line nears saturation: a target this large is met
    // only where the next range out of reach stops the bisection.
    traccia_rapporto t(true);
    const soluzione_range s = cerca_range(20, 35, 1e6, 1.2, &t);
    const double r = s.range;
    EXPECT_TRUE(s.limitato);
    EXPECT_TRUE(somma_merkel(35, r, 20, 1.2).raggiungibile);
    EXPECT_FALSE(somma_merkel(35, r + 0.01, 20, 1.2).raggiungibile);
    // The trace and the outlet air follow the returned range, with no negative term.
    EXPECT_NEAR(curve_grafico.tw_ha[1], 35 - r, 1e-12);
    for (std::size_t i = 1; i < t.righe.size(); ++i)
        EXPECT_EQ(t.righe[i].find('-'), std::string::npos) << t.righe[i];
    EXPECT_EQ(s.t_aria_uscita, temperatura_da_entalpia(entalpia_satura(20) + 4.186 * 1.2 * r));

    // A target within reach is not flagged.
    EXPECT_FALSE(cerca_range(20, 35, 0.5, 1.2).limitato);
}

// A wet-bulb or water temperature under -10 °C ends the command with the message that names
// it; what was written before stays, nothing is computed from an undefined value.
TEST_F(Merkel, TemperaturesBelowMinusTen) {
    dati_calcolo.range = 7.0;
    traccia_rapporto t(true);
    EXPECT_FALSE(esegui_comando([&t] {
        verifica_torre({-12, 35, 7000, 4950}, {1.2, -0.6, false, 0, 0}, &t);
    }));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find(latino("temperatura di -12 °C")), std::string::npos)
        << utf8(servizi.errori[0]);
    EXPECT_TRUE(t.righe.empty());
    EXPECT_TRUE(elaborazione().empty());
    EXPECT_EQ(dati_calcolo.range, 7.0);

    // Cold water under -10 °C while the wet bulb is valid.
    EXPECT_THROW(tabella(-5, 6, -9, 1.0), errore_dati);
}

// The table uses "." whatever the user's locale.
TEST_F(Merkel, TableUnderAnItalianLocale) {
    prova::locale_temporaneo italiano("it_IT.UTF-8");
    if (!italiano.attivo()) GTEST_SKIP() << "locale it_IT.UTF-8 non disponibile";
    const std::vector<testo> righe = tabella(35, 10, 20, 1.0);
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[1], "  25.00  76.01  57.18  20.00 0.0531  0.053");
}

} // namespace
} // namespace torre
