// SPDX-License-Identifier: GPL-3.0-or-later
// Properties the physics must hold on any duty it accepts, checked over random inputs drawn
// with fixed seeds (the same cases every run): the water never leaves below the wet bulb, a
// saturation flag only where the air line does meet saturation, a demand crossing where the
// rating puts the duty, no KaV/L for a duty whose air saturates between the rule's nodes.
#include "model/collaudo.h"
#include "model/costanti.h"
#include "model/domanda.h"
#include "model/kavl.h"
#include "model/merkel.h"
#include "model/saturazione.h"
#include "numeric/errori.h"

#include "supporto/estrazione.h"
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <random>

namespace torre {
namespace {

using prova::estrazione;

// The driving force hw - ha at many points of the water's way: an independent look for the
// air meeting saturation, however narrow the stretch.
double forza_campionata(double fredda, double calda, double tbu, double lg) {
    double minimo = 1e300;
    for (int i = 0; i <= 4000; ++i) {
        const double t = fredda + (calda - fredda) * i / 4000.0;
        const double ha = entalpia_satura(tbu) + calore_specifico_acqua * lg * (t - fredda);
        minimo = std::min(minimo, entalpia_satura(t) - ha);
    }
    return minimo;
}

TEST(Proprieta, RatingLeavesTheWaterAboveTheWetBulbAndFlagsOnlyRealSaturation) {
    estrazione e(18);
    int piccoli = 0, limitati = 0;
    for (int k = 0; k < 3000; ++k) {
        const double tbu = e.uniforme(-5, 40);
        // Half the duties close to the wet bulb, where ranges under a degree are common.
        const double salto = k % 2 ? e.uniforme(0.05, 8) : e.uniforme(0.05, 25);
        const double thin = std::min(tbu + salto, 60.0);
        const double lg = e.logaritmica(0.05, 20);
        // A third of the towers far larger than the duty needs: the air then bounds the range.
        const double ntu = k % 3 == 2 ? e.uniforme(3, 50)
                                      : e.uniforme(0.5, 3) * std::pow(lg, e.uniforme(-1, -0.2));
        SCOPED_TRACE(testing::Message()
                     << "tbu " << tbu << " thin " << thin << " lg " << lg << " ntu " << ntu);
        const soluzione_range s = cerca_range(tbu, thin, ntu, lg);
        ASSERT_GT(s.range, 0);
        ASSERT_LT(s.range, thin - tbu); // the water leaves above the wet bulb
        ASSERT_TRUE(std::isfinite(s.t_aria_uscita));
        const esito_merkel qui = somma_merkel(thin, s.range, tbu, lg);
        ASSERT_TRUE(qui.raggiungibile);
        const double passo = s.range < 1 ? 2e-5 : 0.01;
        const esito_merkel sopra = somma_merkel(thin, s.range + passo, tbu, lg);
        if (s.limitato) {
            // Bounded by saturation: a little more range and the air line meets it, while
            // the tower could still give more NTU than the duty asks.
            EXPECT_FALSE(sopra.raggiungibile);
            EXPECT_LT(qui.ntu, ntu);
            ++limitati;
        } else if (sopra.raggiungibile) {
            // Solved: the sum crosses the target within the bisection's resolution.
            EXPECT_LE(somma_merkel(thin, std::max(s.range - passo, 0.0), tbu, lg).ntu, ntu);
            EXPECT_GE(sopra.ntu, ntu);
        }
        if (s.range < 1) ++piccoli;
    }
    EXPECT_GT(piccoli, 100); // the draw does reach ranges under a degree
    EXPECT_GT(limitati, 10); // and duties bounded by saturation
}

// The two duties the program once rated with a range of exactly 1 °C and the water below the
// wet bulb, and their answers by the program's own sum.
TEST(Proprieta, RangesUnderADegreeKeepTheirDigits) {
    const struct {
        double tbu, thin, lg, ntu, range;
    } casi[] = {
        {34.5, 35, 7000.0 / 4950, 0.958, 0.44},
        {12.05, 12.98, 10000.0 / 3086, 0.561, 0.17},
    };
    for (const auto& c : casi) {
        const soluzione_range s = cerca_range(c.tbu, c.thin, c.ntu, c.lg);
        EXPECT_NEAR(s.range, c.range, 0.01);
        EXPECT_FALSE(s.limitato);
        EXPECT_NEAR(somma_merkel(c.thin, s.range, c.tbu, c.lg).ntu, c.ntu, 2e-3);
    }
}

TEST(Proprieta, KavlOnlyWhereTheAirStaysUnsaturatedAllTheWay) {
    estrazione e(7);
    int fuori = 0, tra_i_nodi = 0;
    for (int k = 0; k < 1500; ++k) {
        const double tbu = e.uniforme(0, 35);
        const double fredda = tbu + e.uniforme(0.2, 8);
        const double calda = std::min(fredda + e.uniforme(0.5, 15), 60.0);
        const double lg = e.logaritmica(0.1, 10);
        SCOPED_TRACE(testing::Message() << fredda << " " << calda << " " << tbu << " " << lg);
        const double campionata = forza_campionata(fredda, calda, tbu, lg);
        const esito_kavl c = kavl_chebyshev(fredda, calda, tbu, lg);
        const double somma = kavl_somma(fredda, calda, tbu, lg);
        EXPECT_NEAR(forza_minima(fredda, calda, tbu, lg), campionata, 1e-3);
        if (campionata <= -1e-6) {
            EXPECT_FALSE(c.raggiungibile);
            EXPECT_EQ(c.kavl, 0);
            EXPECT_EQ(somma, 0);
            ++fuori;
            bool nodi_positivi = true;
            for (const nodo_chebyshev& n : c.nodi) nodi_positivi &= n.hw > n.ha;
            if (nodi_positivi) ++tra_i_nodi;
        } else if (campionata > 1e-6) {
            EXPECT_TRUE(c.raggiungibile);
            EXPECT_GT(c.kavl, 0);
            EXPECT_GT(somma, 0);
        }
    }
    EXPECT_GT(fuori, 50);
    EXPECT_GT(tra_i_nodi, 5); // saturation the four nodes alone would have missed
}

// The worked duty that used to give a finite KaV/L while its own ten-step check had found
// the air saturated.
TEST(Proprieta, KavlOfADutyThatSaturatesIsNone) {
    const esito_kavl e = kavl_chebyshev(13.39, 15.69, 10.66, 1.398);
    EXPECT_FALSE(e.raggiungibile);
    EXPECT_EQ(e.kavl, 0);
    EXPECT_EQ(kavl_somma(13.39, 15.69, 10.66, 1.398), 0);
}

// Where the tower's line 4.186 C (L/G)^m crosses a demand curve of the ten-step sum, rating
// the duty at that L/G gives the curve's approach.
TEST(Proprieta, DemandCrossingIsWhereTheRatingPutsTheDuty) {
    estrazione e(32);
    int incroci = 0;
    for (int k = 0; k < 200; ++k) {
        const double tbu = e.uniforme(5, 30);
        const double range = e.uniforme(2, 12);
        const double approccio = e.uniforme(2, 12);
        const double c = e.uniforme(0.8, 2.5), m = e.uniforme(-0.9, -0.3);
        const double fredda = tbu + approccio, calda = fredda + range;
        if (calda > 60) continue;
        const auto lg = incrocio_domanda(fredda, calda, tbu, calore_specifico_acqua * c, m,
                                         pressione_atmosferica, integrale::somma_dieci_passi);
        if (!lg) continue;
        ++incroci;
        SCOPED_TRACE(testing::Message() << tbu << " " << range << " " << approccio << " " << *lg);
        const soluzione_range s = cerca_range(tbu, calda, c * std::pow(*lg, m), *lg);
        EXPECT_NEAR(calda - s.range - tbu, approccio, 0.02);
    }
    EXPECT_GT(incroci, 32);
}

// A test point whose duty the acceptance test accepts has air unsaturated all the way, at
// its own L/G; a capability that is a number.
TEST(Proprieta, AcceptanceTestGivesANumberOnlyForDutiesWithinReach) {
    estrazione e(105);
    int valutati = 0;
    for (int k = 0; k < 300; ++k) {
        punto_collaudo progetto{100000, 38, 29, 24, 30, 75};
        punto_collaudo prova{e.uniforme(70000, 120000), 0, 0, e.uniforme(15, 30), 0, 0};
        prova.fredda = prova.tbu + e.uniforme(0.3, 8);
        prova.calda = prova.fredda + e.uniforme(1, 12);
        prova.tbs = prova.tbu + e.uniforme(0, 8);
        prova.potenza = e.uniforme(50, 100);
        const double lg = e.logaritmica(0.5, 3);
        try {
            const esito_collaudo r = valuta_collaudo(progetto, prova, lg, -0.6);
            ++valutati;
            EXPECT_TRUE(aria_insatura(prova.fredda, prova.calda, prova.tbu, r.lg_prova,
                                      prova.pressione, psicrometria::atc));
            EXPECT_TRUE(std::isfinite(r.capacita));
            EXPECT_GT(r.capacita, 0);
        } catch (const errore_dati&) {
        }
    }
    EXPECT_GT(valutati, 50);
}

} // namespace
} // namespace torre
