// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/merkel.h"
#include "model/psicro.h"
#include "numeric/errori.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace torre {
namespace {

// What a traced run reports.
struct registro : traccia_merkel {
    int iterazioni = 0, inizi = 0;
    std::vector<passo_merkel> passi;
    void iterazione() override { ++iterazioni; }
    void inizio() override {
        ++inizi;
        passi.clear();
    }
    void passo(const passo_merkel& p) override { passi.push_back(p); }
};

// thin 35, range 10, tbu 20, L/G 1: eleven rows from the cold end, air entering saturated at
// the wet bulb and carried up by 4.186 × L/G per degree of water.
TEST(SommaMerkel, StepRowsOfTheWorkedDuty) {
    registro r;
    const esito_merkel e = somma_merkel(35, 10, 20, 1.0, &r);
    EXPECT_NEAR(e.ntu, 0.5002, 1e-4);
    EXPECT_TRUE(e.raggiungibile);
    ASSERT_EQ(r.passi.size(), 11u);
    EXPECT_EQ(r.inizi, 1);
    const passo_merkel& primo = r.passi.front();
    EXPECT_EQ(primo.tw, 25);
    EXPECT_EQ(primo.ha, entalpia_satura(20));
    EXPECT_EQ(primo.t_aria, 20);
    const passo_merkel& ultimo = r.passi.back();
    EXPECT_NEAR(ultimo.tw, 35, 1e-12);
    EXPECT_NEAR(ultimo.ha, entalpia_satura(20) + 4.186 * 10, 1e-9);
    EXPECT_NEAR(ultimo.t_aria, 29.92, 0.005);
    EXPECT_EQ(ultimo.ntu, e.ntu);
    // Untraced, the same sum.
    EXPECT_EQ(somma_merkel(35, 10, 20, 1.0).ntu, e.ntu);
}

TEST(SommaMerkel, SaturatedAirLineIsOutOfReach) {
    EXPECT_FALSE(somma_merkel(35, 14.9, 20, 1.2).raggiungibile); // air above saturation
    EXPECT_FALSE(somma_merkel(30, 10, 20, 1.0).raggiungibile);   // cold water at the wet bulb
    EXPECT_TRUE(somma_merkel(35, 10, 20, 1.2).raggiungibile);
}

TEST(CercaRange, MeetsTheTargetAndReportsEachStep) {
    registro r;
    const soluzione_range s = cerca_range(20, 35, 0.5, 1.0, &r);
    EXPECT_GT(s.range, 9.999);
    EXPECT_LT(s.range, 10.0);
    EXPECT_EQ(s.iterazioni, 12);
    EXPECT_EQ(r.iterazioni, 12);
    EXPECT_FALSE(s.limitato);
    // The solution's sum is traced once, at the returned range.
    EXPECT_EQ(r.inizi, 1);
    ASSERT_EQ(r.passi.size(), 11u);
    EXPECT_NEAR(r.passi.front().tw, 35 - s.range, 1e-12);
    EXPECT_EQ(s.t_aria_uscita, temperatura_da_entalpia(entalpia_satura(20) + 4.186 * s.range));

    const soluzione_range silenziosa = cerca_range(20, 35, 0.5, 1.0);
    EXPECT_EQ(silenziosa.range, s.range);
    EXPECT_EQ(silenziosa.t_aria_uscita, s.t_aria_uscita);
}

TEST(CercaRange, WetBulbOutsideThePsychrometricsIsAnError) {
    registro r;
    EXPECT_THROW(cerca_range(-12, 35, 0.5, 1.0, &r), errore_dati);
    EXPECT_EQ(r.iterazioni, 0); // refused before any step
}

// Many solutions on several threads at once give, bit for bit, what they give one after
// another: the library keeps no state between calls.
TEST(CercaRange, ThreadsGiveTheSameResultsAsOneAfterAnother) {
    struct caso {
        double tbu, thin, ntu, lg;
    };
    std::vector<caso> casi;
    for (int i = 0; i < 4000; ++i)
        casi.push_back({10 + (i % 17) * 0.9, 30 + (i % 23) * 0.7, 0.3 + (i % 29) * 0.08,
                        0.5 + (i % 31) * 0.05});
    std::vector<soluzione_range> attese;
    for (const caso& c : casi) attese.push_back(cerca_range(c.tbu, c.thin, c.ntu, c.lg));

    constexpr std::size_t fili = 4;
    std::vector<soluzione_range> ottenute(casi.size());
    std::vector<std::thread> lavoratori;
    for (std::size_t f = 0; f < fili; ++f)
        lavoratori.emplace_back([&, f] {
            for (std::size_t i = f; i < casi.size(); i += fili) {
                const caso& c = casi[i];
                registro r; // each thread its own sink
                ottenute[i] = cerca_range(c.tbu, c.thin, c.ntu, c.lg, i % 2 ? &r : nullptr);
            }
        });
    for (auto& l : lavoratori) l.join();
    for (std::size_t i = 0; i < casi.size(); ++i) {
        EXPECT_EQ(ottenute[i].range, attese[i].range) << i;
        EXPECT_EQ(ottenute[i].t_aria_uscita, attese[i].t_aria_uscita) << i;
        EXPECT_EQ(ottenute[i].limitato, attese[i].limitato) << i;
    }
}

} // namespace
} // namespace torre
