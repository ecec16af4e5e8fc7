// SPDX-License-Identifier: GPL-3.0-or-later
// The rating by both methods: the water balance every rating gives, the Poppe rating as the
// one function gives it (the inlet air from the bulbs, the characteristic read as Merkel's
// number), and what the two may not disagree on. Random duties are drawn with fixed seeds.
#include "model/ammissibili.h"
#include "model/bilancio_acqua.h"
#include "model/kroger.h"
#include "model/poppe.h"
#include "model/verifica.h"
#include "numeric/errori.h"

#include "supporto/estrazione.h"
#include <cmath>

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace torre {
namespace {

// Merkel's NTU of the program's sum, and a Poppe characteristic of about the same tower (the
// Poppe Merkel number carries the water's specific heat the program's NTU leaves out).
const caratteristica_torre torre_prova{1.1991, -0.6468, false, 0, 0, true, 4.6, -0.65};

TEST(VerificaAcqua, MerkelRatingBalancesItsOwnEvaporationByHand) {
    // 7000 kg/h circulating at the defaults (0.005 % drift, 4 cycles): drift 0.35 kg/h,
    // blowdown E / 3 - 0.35, make-up E + 0.35 + blowdown = 4 E / 3.
    const ingresso_verifica i{24, 35, 7000, 4950, pressione_atmosferica, 29};
    const esito_verifica e = verifica_torre(i, torre_prova);
    EXPECT_EQ(e.metodo, metodo_verifica::merkel);
    EXPECT_FALSE(e.poppe);
    const double x_in = titolo_da_ur(*e.ur_in, 29, pressione_atmosferica);
    const double evaporazione = evaporazione_merkel(x_in, 4950, e.h_out);
    EXPECT_DOUBLE_EQ(e.acqua.evaporazione, evaporazione);
    EXPECT_DOUBLE_EQ(e.acqua.deriva, 0.35);
    EXPECT_NEAR(e.acqua.spurgo, evaporazione / 3 - 0.35, 1e-9);
    EXPECT_NEAR(e.acqua.reintegro, evaporazione * 4 / 3, 1e-9);
    // About the latent share of the duty: some 1.5 % of the water for a 5-6 K range.
    EXPECT_GT(e.acqua.evaporazione, 0.01 * 7000);
    EXPECT_LT(e.acqua.evaporazione, 0.02 * 7000);

    // Drift and cycles are the rating's inputs: 0.02 % and 6 cycles.
    ingresso_verifica j = i;
    j.deriva = 0.02;
    j.cicli = 6;
    const esito_verifica f = verifica_torre(j, torre_prova);
    EXPECT_DOUBLE_EQ(f.acqua.evaporazione, evaporazione);
    EXPECT_DOUBLE_EQ(f.acqua.deriva, 1.4);
    EXPECT_NEAR(f.acqua.spurgo, evaporazione / 5 - 1.4, 1e-9);

    // Without a dry bulb the air enters saturated at the wet bulb: wetter, it takes less.
    const esito_verifica s = verifica_torre({24, 35, 7000, 4950}, torre_prova);
    EXPECT_DOUBLE_EQ(s.acqua.evaporazione,
                     evaporazione_merkel(titolo_saturazione(24), 4950, s.h_out));
    EXPECT_LT(s.acqua.evaporazione, evaporazione);
}

TEST(VerificaAcqua, PoppeRatingIsTheLibrarysWithTheAirOfTheBulbs) {
    const double p = 95000;
    for (const bool con_tbs : {false, true}) {
        SCOPED_TRACE(con_tbs);
        ingresso_verifica i{22, 38, 9000, 6000, p};
        if (con_tbs) i.tbs = 31;
        const esito_verifica e = verifica_torre(i, torre_prova, nullptr, metodo_verifica::poppe);
        const double x =
            con_tbs ? kroger::titolo_da_bulbo_umido(31, 22, p) : kroger::titolo_saturo(22, p);
        const condizioni_poppe c{38, 9000.0 / 3600, 6000.0 / 3600, con_tbs ? 31.0 : 22.0, x, p};
        const esito_poppe atteso = valuta_poppe(c, torre_prova.c_poppe, torre_prova.m_poppe);
        ASSERT_TRUE(e.poppe);
        EXPECT_EQ(e.metodo, metodo_verifica::poppe);
        EXPECT_NEAR(e.thu, atteso.t_fredda, 1e-12);
        EXPECT_DOUBLE_EQ(e.t_aria_uscita, atteso.t_aria_uscita);
        EXPECT_DOUBLE_EQ(e.potenza_kw, atteso.calore);
        EXPECT_DOUBLE_EQ(e.acqua.evaporazione, atteso.evaporazione * 3600);
        EXPECT_DOUBLE_EQ(e.poppe->merkel, atteso.merkel);
        EXPECT_DOUBLE_EQ(e.poppe->titolo_uscita, atteso.x_uscita * 1000);
        EXPECT_EQ(e.poppe->sovrasatura, atteso.sovrasatura);
        EXPECT_FALSE(e.limitato);
        EXPECT_NEAR(e.poppe->merkel, e.ntu, 1e-8 * e.ntu); // the characteristic is met
        EXPECT_NEAR(e.h_out - e.h_in, atteso.calore / c.portata_aria, 1e-9);
    }
}

TEST(VerificaAcqua, PoppeRatingOfMerkelsDutyMeetsItAgainAndEvaporatesAsMuchWithinAFifth) {
    // The Poppe number of the duty Merkel's rating gives, taken as the tower's Poppe
    // characteristic at that L/G, rates back to the same cold water; the evaporations of the
    // two methods then differ by their assumptions only (a unit slip would be far off).
    const ingresso_verifica i{24, 35, 7000, 4950, pressione_atmosferica, 29};
    const esito_verifica m = verifica_torre(i, torre_prova);
    const condizioni_poppe c{35,
                             7000.0 / 3600,
                             4950.0 / 3600,
                             29,
                             kroger::titolo_da_bulbo_umido(29, 24, i.pressione),
                             i.pressione};
    const double me = analisi_poppe(c, m.thu).merkel;
    caratteristica_torre t = torre_prova;
    t.c_poppe = me;
    t.m_poppe = 0;
    const esito_verifica p = verifica_torre(i, t, nullptr, metodo_verifica::poppe);
    EXPECT_NEAR(p.thu, m.thu, 1e-6);
    EXPECT_NEAR(p.acqua.evaporazione / m.acqua.evaporazione, 1, 0.2);
    EXPECT_NEAR(p.potenza_kw / m.potenza_kw, 1, 0.05);

    // A tower without its Poppe characteristic is not rated by Poppe with Merkel's.
    t.con_poppe = false;
    try {
        verifica_torre(i, t, nullptr, metodo_verifica::poppe);
        ADD_FAILURE() << "valutata senza caratteristica di Poppe";
    } catch (const errore_dati& e) {
        EXPECT_NE(std::string(e.what()).find("caratteristica di Poppe"), std::string::npos);
    }
}

using prova::estrazione;

TEST(VerificaAcqua, RandomDutiesCloseTheirWaterBalanceByBothMethods) {
    estrazione r(21);
    int sovrasature = 0, limitate = 0;
    for (int k = 0; k < 300; ++k) {
        ingresso_verifica i;
        i.tbu = r.uniforme(0, 32);
        if (k % 3 != 0) i.tbs = i.tbu + r.uniforme(0, 12);
        i.thin = std::min(i.tbu + r.uniforme(3, 25), 60.0);
        i.aria = r.logaritmica(1e3, 1e6);
        i.acqua = i.aria * r.logaritmica(0.3, 3);
        i.pressione = r.uniforme(80000, 105000);
        i.deriva = r.uniforme(0, 0.1);
        i.cicli = r.uniforme(1.5, 10);
        // Air no wet-bulb line can hold (refused by name, tested below) is drawn again.
        if (i.tbs && kroger::titolo_da_bulbo_umido(*i.tbs, i.tbu, i.pressione) < 0) {
            --k;
            continue;
        }
        const caratteristica_torre t{
            r.uniforme(0.8, 2.5), r.uniforme(-0.9, -0.3), false, 0, 0, true,
            r.uniforme(2, 10),    r.uniforme(-0.9, -0.3)};
        SCOPED_TRACE(testing::Message()
                     << "tbu " << i.tbu << " tbs " << i.tbs.value_or(NAN) << " thin " << i.thin
                     << " L/G " << i.acqua / i.aria << " C " << t.c << " m " << t.m);
        for (const metodo_verifica metodo : {metodo_verifica::merkel, metodo_verifica::poppe}) {
            const esito_verifica e = verifica_torre(i, t, nullptr, metodo);
            const bilancio_acqua& b = e.acqua;
            ASSERT_GT(b.evaporazione, 0);
            EXPECT_NEAR(b.deriva, i.acqua * i.deriva / 100, 1e-12 * i.acqua);
            EXPECT_NEAR(b.spurgo, std::max(0.0, b.evaporazione / (i.cicli - 1) - b.deriva),
                        1e-12 * b.reintegro);
            EXPECT_NEAR(b.reintegro, b.evaporazione + b.deriva + b.spurgo, 1e-12 * b.reintegro);
            ASSERT_LT(e.thu, i.thin);
            if (metodo == metodo_verifica::merkel) {
                ASSERT_GT(e.thu, i.tbu); // the water leaves above the wet bulb
                continue;
            }
            ASSERT_TRUE(e.poppe);
            // Poppe's water leaves above the temperature of saturated air as rich as the
            // entering air: on Kröger's wet-bulb line, up to some 0.15 K under the wet bulb
            // of air far from saturation.
            const proprieta_aria p{proprieta_poppe::kroger, i.pressione};
            const double t_aria = i.tbs.value_or(i.tbu);
            const double x_in = i.tbs ? kroger::titolo_da_bulbo_umido(*i.tbs, i.tbu, i.pressione)
                                      : kroger::titolo_saturo(i.tbu, i.pressione);
            ASSERT_GT(e.thu, p.temperatura_satura(p.entalpia(t_aria, x_in)) - 1e-6);
            ASSERT_GT(e.thu, i.tbu - 0.2);
            // The water the fill loses is what the air gains.
            EXPECT_NEAR(i.acqua - e.poppe->acqua_uscita, b.evaporazione, 1e-9 * i.acqua);
            // The characteristic is met, or the air bounds the range and says so.
            if (e.limitato)
                EXPECT_LT(e.poppe->merkel, e.ntu);
            else
                EXPECT_NEAR(e.poppe->merkel, e.ntu, 1e-4 * e.ntu);
            limitate += e.limitato;
            const double xs = kroger::titolo_saturo(e.t_aria_uscita, i.pressione) * 1000;
            EXPECT_EQ(e.poppe->sovrasatura, e.poppe->titolo_uscita > xs * (1 + 1e-9));
            EXPECT_LE(e.poppe->ur_uscita, 100 + 1e-9);
            sovrasature += e.poppe->sovrasatura;
        }
    }
    // Both branches of the outlet air, and towers the air bounds, are drawn.
    EXPECT_GT(limitate, 0);
    EXPECT_LT(limitate, 300);
    EXPECT_GT(sovrasature, 0);
    EXPECT_LT(sovrasature, 300);
}

TEST(VerificaAcqua, DriftCyclesAndDryAirAreRefusedByName) {
    struct caso {
        ingresso_verifica i;
        const char* parola;
    };
    ingresso_verifica base{24, 35, 7000, 4950, pressione_atmosferica, 29};
    auto con = [&](double deriva, double cicli) {
        ingresso_verifica i = base;
        i.deriva = deriva;
        i.cicli = cicli;
        return i;
    };
    const caso casi[] = {{con(0.005, 1), "cicli"},   {con(0.005, 0.5), "cicli"},
                         {con(0.005, NAN), "cicli"}, {con(-0.1, 4), "deriva"},
                         {con(101, 4), "deriva"},    {con(NAN, 4), "deriva"}};
    for (const metodo_verifica metodo : {metodo_verifica::merkel, metodo_verifica::poppe})
        for (const caso& c : casi) {
            try {
                verifica_torre(c.i, torre_prova, nullptr, metodo);
                ADD_FAILURE() << "accettato: " << c.parola;
            } catch (const errore_dati& e) {
                EXPECT_NE(std::string(e.what()).find(c.parola), std::string::npos) << e.what();
            }
            EXPECT_NE(problema_ingresso(c.i, nomi_predefiniti()).find(c.parola), testo::npos);
        }
    // Air so dry that Kröger's wet-bulb line gives it no water: refused, not rated.
    ingresso_verifica secca{-5, 35, 7000, 4950, pressione_atmosferica, 60};
    ASSERT_TRUE(problema_ingresso(secca, nomi_predefiniti()).empty());
    try {
        verifica_torre(secca, torre_prova, nullptr, metodo_verifica::poppe);
        ADD_FAILURE() << "aria senza titolo accettata";
    } catch (const errore_dati& e) {
        EXPECT_NE(std::string(e.what()).find("titolo negativo"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace torre
