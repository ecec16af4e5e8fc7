// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/adattamento.h"
#include "numeric/errori.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace torre {
namespace {

// thin, thu, tbu, water flow, air flow (kg/s).
const std::vector<punto_torre> tre_punti = {
    {35, 25, 20, 10, 10}, {35, 26, 20, 8, 10}, {35, 24, 20, 12.5, 10}};

TEST(ValutaPunto, WorkedPointOfTheFit) {
    const valutazione_punto v = valuta_punto_misurato(tre_punti[0]);
    EXPECT_EQ(v.lg, 1.0);
    EXPECT_EQ(v.range, 10);
    EXPECT_NEAR(v.ntu, 0.479, 5e-4); // the 20-step sum; the rating's 10-step one gives 0.500
    EXPECT_NEAR(v.h_in, 57.18, 5e-3);
    EXPECT_NEAR(v.h_out, v.h_in + 4.186 * 10, 1e-9);
    EXPECT_NEAR(v.t_aria_uscita, 29.92, 5e-3);
    EXPECT_DOUBLE_EQ(v.potenzialita, 4.186 * 10 * 10); // kW
    EXPECT_THROW(valuta_punto_misurato({35, 25, 20, 10, 0}), errore_dati);
}

TEST(AdattaCaratteristica, ThreePointsGiveCAndMAndTheDeviations) {
    std::vector<double> lg, ntu;
    for (const auto& p : tre_punti) {
        const auto v = valuta_punto_misurato(p);
        lg.push_back(v.lg);
        ntu.push_back(v.ntu);
    }
    const caratteristica_adattata f = adatta_caratteristica(lg, ntu);
    EXPECT_NEAR(f.c, 0.526, 5e-4);
    EXPECT_NEAR(f.m, 2.474, 5e-4);
    ASSERT_EQ(f.confronto.size(), 3u);
    const double errori[] = {9.9, -4.6, -4.6};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.confronto[i].errore, errori[i], 0.05) << i;
        EXPECT_NEAR(f.confronto[i].ntu_fit, f.c * std::pow(lg[i], f.m), 1e-12) << i;
    }
    EXPECT_NEAR(f.media, 6.4, 0.05);
}

TEST(AdattaCaratteristica, FitsThatCannotBeMadeAreRefused) {
    struct caso {
        const char* nome;
        std::vector<double> lg, ntu;
    };
    const caso casi[] = {
        {"un solo punto", {1.0}, {0.5}},
        {"stesso L/G", {1.2, 1.2, 1.2}, {0.5, 0.6, 0.7}},
        {"nessun punto", {}, {}},
        {"conteggi diversi", {1.0, 2.0}, {0.5}},
        // A value with no logarithm is no point of the line (once fitted as 1, it bent C and m).
        {"NTU nullo", {1.0, 0.8, 1.25}, {0.48, 0.0, 0.96}},
        {"NTU negativo", {1.0, 0.8, 1.25}, {0.48, -0.2, 0.96}},
        {"L/G nullo", {1.0, 0.0, 1.25}, {0.48, 0.5, 0.96}},
        {"NTU non finito", {1.0, 0.8}, {0.48, std::numeric_limits<double>::infinity()}},
        {"NTU non numero", {1.0, 0.8}, {0.48, std::nan("")}},
        // The middle point's deviation, 1e100 over 1e-300, is beyond the numbers' limits.
        {"scarto infinito", {1.0, 2.0, 4.0}, {1e300, 1e-300, 1e300}},
    };
    for (const auto& c : casi)
        EXPECT_THROW(adatta_caratteristica(c.lg, c.ntu), errore_programma) << c.nome;
}

} // namespace
} // namespace torre
