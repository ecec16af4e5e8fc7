// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/adattamento.h"
#include "model/ammissibili.h"
#include "model/merkel.h"
#include "model/ora.h"
#include "model/pressione.h"
#include "model/psicro.h"
#include "model/verifica.h"
#include "numeric/errori.h"
#include "numeric/testo.h"
#include "supporto/estrazione.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace torre {
namespace {

// Baker & Shryock's duty: cold water 26.67 °C, wet bulb 21.11 °C, L/G 1.2, range 5.556 K.
constexpr double bs_range = 5.556, bs_tbu = 21.11, bs_lg = 1.2;
constexpr double bs_thin = 26.67 + bs_range;

TEST(PressioneSito, ThinnerAirAt95KpaDemandsAboutSevenPercentLessMerkelNtu) {
    const double mare = somma_merkel(bs_thin, bs_range, bs_tbu, bs_lg).ntu;
    const double alta = somma_merkel(bs_thin, bs_range, bs_tbu, bs_lg, nullptr, 95461).ntu;
    EXPECT_NEAR(1 - alta / mare, 0.07, 0.01);
    // The 20-step sum of the fit moves the same way.
    const punto_torre p{bs_thin, 26.67, bs_tbu, bs_lg * 10, 10};
    EXPECT_NEAR(1 - valuta_punto_misurato(p, 95461).ntu / valuta_punto_misurato(p).ntu, 0.07, 0.01);
}

TEST(PressioneSito, DefaultArgumentIsTheProgramsPressure) {
    // Callers that give no pressure get exactly what they got before it was a parameter.
    for (double t : {-5.0, 20.0, 45.0}) {
        EXPECT_EQ(entalpia_satura(t), entalpia_satura(t, pressione_atmosferica)) << t;
        EXPECT_EQ(titolo_saturazione(t), titolo_saturazione(t, 101335.0)) << t;
    }
    const soluzione_range a = cerca_range(20, 35, 0.5, 1.0);
    const soluzione_range b = cerca_range(20, 35, 0.5, 1.0, nullptr, 101335.0);
    EXPECT_EQ(a.range, b.range);
    EXPECT_EQ(a.t_aria_uscita, b.t_aria_uscita);
}

TEST(PressioneSito, LowerPressureHoldsMoreVapourAndLetsTheTowerCoolFurther) {
    EXPECT_GT(titolo_saturazione(30, 80000), titolo_saturazione(30));
    EXPECT_GT(entalpia_satura(30, 80000), entalpia_satura(30));
    // The same tower NTU reaches a larger range where each kg of air carries more heat.
    EXPECT_GT(cerca_range(24, 35, 0.958, 1.414, nullptr, 89874).range,
              cerca_range(24, 35, 0.958, 1.414).range);
}

TEST(PressioneSito, StandardAtmosphereByAltitude) {
    EXPECT_DOUBLE_EQ(pressione_standard_kpa(0), 101.325);
    EXPECT_NEAR(pressione_standard_kpa(1000), 89.87, 0.01);
    EXPECT_NEAR(pressione_standard_kpa(500), 95.46, 0.01);
    EXPECT_DOUBLE_EQ(pressione_da_altitudine(1000), pressione_standard_kpa(1000) * 1000);
    EXPECT_DOUBLE_EQ(pressione_da_kpa(95.461), 95461);
}

struct caso_fuori_campo {
    const char* nome;
    double (*conversione)(double);
    double valore;
    const char* campo; // the field the message names
};

TEST(PressioneSito, OutOfRangeValuesNameTheirField) {
    const caso_fuori_campo casi[] = {
        {"pressione bassa", pressione_da_kpa, 49.99, "pressione atmosferica[kPa]"},
        {"pressione alta", pressione_da_kpa, 110.01, "pressione atmosferica[kPa]"},
        {"pressione non numero", pressione_da_kpa, NAN, "pressione atmosferica[kPa]"},
        {"altitudine bassa", pressione_da_altitudine, -501, "altitudine[m]"},
        {"altitudine alta", pressione_da_altitudine, 5001, "altitudine[m]"},
        {"altitudine infinita", pressione_da_altitudine, INFINITY, "altitudine[m]"},
    };
    for (const auto& c : casi) {
        try {
            c.conversione(c.valore);
            ADD_FAILURE() << c.nome << ": accettato";
        } catch (const errore_dati& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.campo, 0), 0u) << c.nome << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).find("nan"), std::string::npos) << c.nome;
        }
    }
    EXPECT_NO_THROW(pressione_da_kpa(50));
    EXPECT_NO_THROW(pressione_da_kpa(110));
    EXPECT_NO_THROW(pressione_da_altitudine(-500));
    EXPECT_NO_THROW(pressione_da_altitudine(5000));
}

TEST(BulboUmido, FromDryBulbAndHumidityInvertsTheProgramsRelativeHumidity) {
    EXPECT_NEAR(tbu_da_tbs_ur(30, 100), 30, 1e-3) << "saturated air: wet bulb = dry bulb";
    for (double ur : {20.0, 50.0, 80.0}) {
        const double tbu = tbu_da_tbs_ur(30, ur);
        EXPECT_LT(tbu, 30);
        EXPECT_NEAR(ur_da_tbu_tbs(30, tbu), ur, 0.2) << ur;
    }
    // Thinner air saturates with more enthalpy: the same dry bulb and humidity give a lower
    // wet bulb.
    EXPECT_LT(tbu_da_tbs_ur(30, 50, 80000), tbu_da_tbs_ur(30, 50) - 0.3);
    EXPECT_THROW(tbu_da_tbs_ur(30, 101), errore_dati);
    EXPECT_THROW(tbu_da_tbs_ur(30, -1), errore_dati);
    // A humidity that is not a number is named, not turned into an arithmetic failure.
    try {
        tbu_da_tbs_ur(30, std::nan(""));
        ADD_FAILURE() << "nan accepted";
    } catch (const errore_dati& e) {
        EXPECT_NE(std::string(e.what()).find("nan"), std::string::npos) << e.what();
    }
}

TEST(BulboUmido, DryBulbOutsideThePsychrometricsIsRefusedNotBisected) {
    // 3e45 once kept the bisection turning: its halves stop shrinking long before 1e-4.
    for (double tbs :
         {3.0222222222222227e45, 1e308, 60.001, -10.001, double(NAN), double(INFINITY)})
        EXPECT_THROW(tbu_da_tbs_ur(tbs, 0), errore_dati) << tbs;
    EXPECT_NEAR(tbu_da_tbs_ur(60, 100), 60, 1e-3);
    EXPECT_NEAR(tbu_da_tbs_ur(-10, 0), -10, 1e-3);
}

// The wet bulb is the midpoint where the halving of -10 °C … tbs stops, found however fast:
// bit for bit that of evaluating every midpoint, for any air and pressure, at the range's ends
// and on the dry bulb's and humidity's usual steps (a tenth of a degree, whole percent); one
// hour at a time and four together.
TEST(BulboUmido, IsBitForBitTheHalvingOfEveryMidpoint) {
    const auto dimezzando = [](double tbs, double ur, double p) {
        const double h = entalpia_aria(titolo_da_ur(ur, tbs, p), tbs);
        double inferiore = -10, superiore = tbs;
        for (int i = 0; i < 64 && superiore - inferiore > 1e-4; ++i) {
            const double t = (inferiore + superiore) / 2;
            (entalpia_satura(t, p) > h ? superiore : inferiore) = t;
        }
        return (inferiore + superiore) / 2;
    };
    prova::estrazione e(1931);
    for (int k = 0; k < 20000; k += 4) {
        const double p = k % 8 ? pressione_atmosferica : e.uniforme(50000, 110000);
        double tbs[4], ur[4], tbu[4];
        for (int j = 0; j < 4; ++j) {
            const int n = k + j;
            tbs[j] = e.uniforme(-10, 60);
            ur[j] = e.uniforme(0, 100);
            if (n % 3 == 0) {
                tbs[j] = std::round(tbs[j] * 10) / 10;
                ur[j] = std::round(ur[j]);
            }
            if (n % 97 == 0) ur[j] = n % 2 ? 0 : 100;
            if (n % 89 == 0) tbs[j] = n % 2 ? -10 : 60;
            ASSERT_EQ(tbu_da_tbs_ur(tbs[j], ur[j], p), dimezzando(tbs[j], ur[j], p))
                << "tbs " << tbs[j] << " ur " << ur[j] << " p " << p;
        }
        tbu_da_tbs_ur_4(tbs, ur, p, tbu);
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(tbu[j], dimezzando(tbs[j], ur[j], p))
                << "tbs " << tbs[j] << " ur " << ur[j] << " p " << p << " lane " << j;
    }
    // Four together refuse what one alone does.
    double tbs[4] = {20, 20, 61, 20}, ur[4] = {50, 50, 50, 50}, tbu[4];
    EXPECT_THROW(tbu_da_tbs_ur_4(tbs, ur, pressione_atmosferica, tbu), errore_dati);
    tbs[2] = 20;
    ur[3] = NAN;
    EXPECT_THROW(tbu_da_tbs_ur_4(tbs, ur, pressione_atmosferica, tbu), errore_dati);
}

TEST(VerificaTorre, RatingMatchesTheRangeSolverAndFlagsLOverGOutsideThePoints) {
    const caratteristica_torre t{1.1991, -0.6468, true, 0.8, 1.8};
    const esito_verifica e = verifica_torre({24, 35, 7000, 4950, pressione_atmosferica}, t);
    const soluzione_range s =
        cerca_range(24, 35, 1.1991 * std::pow(7000.0 / 4950, -0.6468), 7000.0 / 4950);
    EXPECT_DOUBLE_EQ(e.range, s.range);
    EXPECT_DOUBLE_EQ(e.thu, 35 - s.range);
    EXPECT_DOUBLE_EQ(e.potenza_kw, 4.186 * 7000 / 3600 * s.range);
    EXPECT_FALSE(e.fuori_campo);
    EXPECT_TRUE(verifica_torre({24, 35, 10000, 4950}, t).fuori_campo);
    EXPECT_TRUE(verifica_torre({24, 35, 3000, 4950}, t).fuori_campo);
    EXPECT_FALSE(verifica_torre({24, 35, 10000, 4950}, {1.1991, -0.6468, false, 0, 0}).fuori_campo);
}

TEST(VerificaTorre, HoursThatCannotBeRatedAreRefused) {
    const caratteristica_torre t{1.2, -0.65, false, 0, 0};
    EXPECT_THROW(verifica_torre({24, 35, 0, 4950}, t), errore_dati);
    EXPECT_THROW(verifica_torre({24, 35, 7000, -1}, t), errore_dati);
    EXPECT_THROW(verifica_torre({35, 35, 7000, 4950}, t), errore_dati);
    EXPECT_THROW(verifica_torre({NAN, 35, 7000, 4950}, t), errore_dati);
    // Outside what the model covers: refused before the solver sees them.
    const ingresso_verifica fuori[] = {{24, 200, 7000, 4950},     {-11, 35, 7000, 4950},
                                       {24, 35, 7e9, 4950},       {24, 35, 7000, 1e10},
                                       {24, 35, 7e8, 0.1},        {24, 35, 7000, 4950, 0},
                                       {24, 35, 7000, 4950, NAN}, {24, INFINITY, 7000, 4950}};
    for (const ingresso_verifica& i : fuori)
        EXPECT_THROW(verifica_torre(i, t), errore_dati) << i.thin;
    // A dry bulb, when given, may not be below the wet bulb; at it the air is saturated.
    EXPECT_THROW(verifica_torre({24, 35, 7000, 4950, pressione_atmosferica, 23.9}, t), errore_dati);
    EXPECT_NEAR(*verifica_torre({24, 35, 7000, 4950, pressione_atmosferica, 24}, t).ur_in, 100,
                0.1);
    EXPECT_FALSE(verifica_torre({24, 35, 7000, 4950}, t).ur_in);
    // A tower whose NTU is not finite gives no rating, never an infinite one.
    EXPECT_THROW(verifica_torre({24, 35, 7000, 4950}, {1e308, 5, false, 0, 0}), errore_aritmetico);
}

// Below 0 °C the wet bulb still lies under the dry bulb, on the program's wet-bulb line: the
// air's enthalpy is that of saturated air at the wet bulb.
TEST(BulboUmido, BelowZeroFromDryBulbAndHumidity) {
    for (const double ur : {20.0, 50.0, 90.0}) {
        const double tbu = tbu_da_tbs_ur(-4, ur);
        EXPECT_LT(tbu, -4) << ur;
        EXPECT_GT(tbu, -10) << ur;
        EXPECT_NEAR(entalpia_satura(tbu), entalpia_aria(titolo_da_ur(ur, -4), -4), 2e-4) << ur;
    }
    // Dry air at -4 °C: about 1 K of wet-bulb depression per 20 % of humidity lost.
    EXPECT_LT(tbu_da_tbs_ur(-4, 20), tbu_da_tbs_ur(-4, 90) - 1);
}

// The hour's flag says when the air's saturation, not the tower, bounded the range: a tower
// of any size cannot cool the water to the wet bulb.
TEST(VerificaTorre, SaturationFlagFollowsTheBoundedRange) {
    const ingresso_verifica i{24, 35, 7000, 4950};
    const esito_verifica enorme = verifica_torre(i, {1e6, -0.6, false, 0, 0});
    EXPECT_TRUE(enorme.limitato);
    EXPECT_LT(enorme.range, 11);
    EXPECT_GT(enorme.thu, 24);
    EXPECT_FALSE(verifica_torre(i, {1.2, -0.6, false, 0, 0}).limitato);
}

// The L/G warning holds on both ends of the points' range, the ends themselves inside it.
TEST(VerificaTorre, LOverGWarningAtBothEndsOfThePoints) {
    const double lg = 7000.0 / 4950;
    const struct {
        double minimo, massimo;
        bool fuori;
    } casi[] = {
        {lg, 2, false},
        {std::nextafter(lg, 2.0), 2, true},
        {0.5, lg, false},
        {0.5, std::nextafter(lg, 0.0), true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(verifica_torre({24, 35, 7000, 4950}, {1.2, -0.6, true, c.minimo, c.massimo})
                      .fuori_campo,
                  c.fuori)
            << c.minimo << " " << c.massimo;
}

// L/G of 0.001 and of 1000 are the last the rating takes; beyond them the check names L/G.
TEST(VerificaTorre, LOverGEntryLimitAtItsBoundaries) {
    const struct {
        double acqua, aria;
        bool ammesso;
    } casi[] = {{1e6, 1000, true}, {1.001e6, 1000, false}, {1, 1000, true}, {0.999, 1000, false}};
    for (const auto& c : casi) {
        const testo p = problema_ingresso({24, 35, c.acqua, c.aria}, nomi_predefiniti());
        EXPECT_EQ(p.empty(), c.ammesso) << c.acqua << ": " << p;
        EXPECT_EQ(p.find("rapporto L/G") != testo::npos, !c.ammesso) << p;
    }
}

// The grid's wet bulb and inlet water are taken for the series exactly when every point of
// the first two series (inlet water 30 to 39.5 °C by 0.5, wet bulb 10 to 25.2 °C by 0.8)
// is a duty the rating takes; a refusal names the field that stops them.
TEST(Serie, GridIsTakenExactlyWhenEveryPointOfTheFirstTwoSeriesCanBeRated) {
    const auto valutabile = [](double tbu, double thin) {
        return problema_ingresso({tbu, thin, 8000, 7000}, nomi_predefiniti()).empty();
    };
    const struct {
        double tbu, thin;
    } casi[] = {{29.9, 45},
                {std::nextafter(30.0, 0.0), 45},
                {30, 45},
                {31, 45},
                {20, 25.3},
                {20, 25.2},
                {20, std::nextafter(10 + 0.8 * 19, 30.0)},
                {20, 10 + 0.8 * 19},
                {30, 25}};
    for (const auto& c : casi) {
        bool tutti = true;
        for (int j = 0; j < 20; ++j)
            tutti = tutti && valutabile(c.tbu, 30 + 0.5 * j) && valutabile(10 + 0.8 * j, c.thin);
        const testo p = problema_serie(c.tbu, c.thin, nomi_predefiniti());
        EXPECT_EQ(p.empty(), tutti) << c.tbu << " " << c.thin << ": " << p;
        if (p.empty()) continue;
        const bool bulbo = !valutabile(c.tbu, 30) || !valutabile(c.tbu, 39.5);
        EXPECT_EQ(p.rfind(bulbo ? "\"bulbo umido\"" : "\"acqua in ingresso\"", 0), 0u) << p;
    }
    EXPECT_EQ(utf8(problema_serie(30, 45, nomi_predefiniti())),
              "\"bulbo umido\" (30): la serie 1 porta l'acqua in ingresso da 30 a 39.5 °C e "
              "chiede un bulbo umido sotto i 30 °C");
    EXPECT_EQ(utf8(problema_serie(20, 25.2, nomi_predefiniti())),
              "\"acqua in ingresso\" (25.2): la serie 2 porta il bulbo umido da 10 a 25.2 °C e "
              "chiede l'acqua in ingresso sopra i 25.2 °C");
}

// A limit of the acceptance test bounds a deviation's magnitude: 0 and above are taken.
TEST(LimitiCollaudo, NegativeOrNotANumberIsRefused) {
    for (const double l : {0.0, -0.0, 1e-300, 5.0, 1e300})
        EXPECT_EQ(problema_limite_collaudo(l), testo()) << l;
    for (const double l : {-1e-300, -5.0, std::nan("")})
        EXPECT_EQ(utf8(problema_limite_collaudo(l)), "non può essere negativo") << l;
}

TEST(AdattamentoQualita, RSquaredAndTheLOverGRangeOfThePointsFitted) {
    // Points on the law itself: R² is 1 and the range is that of the points.
    const caratteristica_adattata esatta = adatta_caratteristica(
        {0.8, 1.0, 1.6}, {1.2 * std::pow(0.8, -0.6), 1.2, 1.2 * std::pow(1.6, -0.6)});
    EXPECT_NEAR(esatta.r2, 1, 1e-12);
    EXPECT_EQ(esatta.lg_minimo, 0.8);
    EXPECT_EQ(esatta.lg_massimo, 1.6);
    // Scattered points: C, m and R² of the least-squares line through (ln L/G, ln NTU) =
    // (0, 0), (ln 2, 1.5), (ln 3, 1), worked out apart from the program.
    const caratteristica_adattata f =
        adatta_caratteristica({1, 2, 3}, {1, std::exp(1.5), std::exp(1.0)});
    EXPECT_NEAR(f.m, 1.0452513, 1e-6);
    EXPECT_NEAR(f.c, 1.2325112, 1e-6);
    EXPECT_NEAR(f.r2, 0.5780540, 1e-6);
    // Every NTU the same: nothing to explain, the horizontal line is exact.
    EXPECT_EQ(adatta_caratteristica({1, 2}, {0.9, 0.9}).r2, 1);
}

} // namespace
} // namespace torre
