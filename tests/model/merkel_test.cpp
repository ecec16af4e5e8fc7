// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/merkel.h"
#include "model/psicro.h"
#include "numeric/errori.h"
#include "supporto/estrazione.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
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

// The silent sum evaluates its points together: bit for bit the traced sum's, step by step,
// over duties within reach, at the air's saturation and beyond it.
TEST(SommaMerkel, SilentSumIsTheTracedSumBitForBit) {
    prova::estrazione e(2512);
    for (int k = 0; k < 20000; ++k) {
        const double tbu = e.uniforme(-9, 40);
        const double thin = tbu + e.logaritmica(0.01, 50);
        const double range = e.uniforme(0, std::min(thin - tbu + 5, thin + 9.99));
        const double lg = e.logaritmica(0.1, 8);
        const double p = e.uniforme(60000, 110000);
        registro r;
        const esito_merkel traccia = somma_merkel(thin, range, tbu, lg, &r, p);
        const esito_merkel silenziosa = somma_merkel(thin, range, tbu, lg, nullptr, p);
        ASSERT_EQ(silenziosa.ntu, traccia.ntu) << thin << " " << range << " " << tbu << " " << lg;
        ASSERT_EQ(silenziosa.raggiungibile, traccia.raggiungibile);
    }
    // Water colder than the psychrometrics: both refuse it, naming the same temperature.
    const auto motivo = [](traccia_merkel* t) {
        try {
            somma_merkel(20, 32, 5, 1, t);
        } catch (const errore_dati& errore) {
            return std::string(errore.what());
        }
        return std::string();
    };
    registro r;
    EXPECT_NE(motivo(nullptr).find("-12"), std::string::npos) << motivo(nullptr);
    EXPECT_EQ(motivo(nullptr), motivo(&r));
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

// The range as the documented bisection finds it over the public sum, step by step: the
// solver, which sums only the midpoints what it knows cannot decide, gives it bit for bit,
// with the same steps and the same flag of a range bounded by the air.
soluzione_range range_di_riferimento(double tbu, double thin, double ntu, double lg, double p) {
    soluzione_range s{0, 0, false, 0};
    const auto bisezione = [&](double inferiore, double superiore, double tolleranza) {
        double r = 0;
        bool fuori = false;
        for (s.iterazioni = 1;; ++s.iterazioni) {
            r = (inferiore + superiore) / 2;
            const esito_merkel e = somma_merkel(thin, r, tbu, lg, nullptr, p);
            fuori = !e.raggiungibile;
            if (fuori || e.ntu > ntu) {
                superiore = r;
                s.limitato = fuori;
            } else if (e.ntu < ntu) {
                inferiore = r;
            }
            if (s.iterazioni >= 60 || std::fabs(inferiore - superiore) <= tolleranza) break;
        }
        s.range = fuori ? inferiore : r;
        return s;
    };
    const esito_merkel uno = somma_merkel(thin, 1.0, tbu, lg, nullptr, p);
    if (thin - tbu > 1.0 && uno.raggiungibile && uno.ntu <= ntu)
        return bisezione(1.0, thin - tbu, 0.005);
    return bisezione(0.0, std::min(1.0, thin - tbu), 1e-5);
}

TEST(CercaRange, IsTheBisectionOverThePublicSumBitForBit) {
    prova::estrazione e(1712);
    int limitati = 0;
    double tbu = 0, thin = 0, ntu = 0, lg = 0, p = 0;
    for (int k = 0; k < 20000; ++k) {
        if (k % 3 == 2) {
            // The next hour of a year: the duty a little changed, its range near the last.
            tbu = std::min(40.0, tbu + e.uniforme(-0.5, 0.5));
            thin = std::max(thin, tbu + 0.05);
            ntu *= e.uniforme(0.98, 1.02);
            lg *= e.uniforme(0.98, 1.02);
        } else {
            tbu = e.uniforme(-9, 40);
            thin = tbu + e.logaritmica(0.05, 40);
            // One in four a tower far larger than the duty, its range bounded by the air.
            ntu = k % 4 ? e.logaritmica(0.05, 5) : e.logaritmica(5, 500);
            lg = k % 4 ? e.logaritmica(0.2, 5) : e.logaritmica(1, 8);
            p = e.uniforme(60000, 110000);
        }
        const soluzione_range s = cerca_range(tbu, thin, ntu, lg, nullptr, p);
        const soluzione_range atteso = range_di_riferimento(tbu, thin, ntu, lg, p);
        ASSERT_EQ(s.range, atteso.range)
            << "tbu " << tbu << " thin " << thin << " ntu " << ntu << " lg " << lg;
        ASSERT_EQ(s.limitato, atteso.limitato) << "tbu " << tbu << " thin " << thin;
        ASSERT_EQ(s.iterazioni, atteso.iterazioni) << "tbu " << tbu << " thin " << thin;
        limitati += s.limitato;
    }
    // The draws reach the air's saturation often enough for the flag to be tried.
    EXPECT_GT(limitati, 100);
}

// Many solutions on several threads at once give, bit for bit, what they give one after
// another: what a thread keeps of its last rating only steers its next search.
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
