// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/costanti.h"
#include "model/verifica.h"
#include "numeric/errori.h"
#include "studi/esercizio.h"
#include "studi/meteo.h"
#include "supporto/estrazione.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace torre {
namespace {

const caratteristica_torre torre_prova{1.2, -0.65, true, 0.8, 1.8};
constexpr double acqua = 7000, aria = 4950; // kg/h

ingresso_verifica ora(double tbu, double thin = 35) {
    return {tbu, thin, acqua, aria, pressione_atmosferica};
}

double range_del_carico(double kw) {
    return kw / potenzialita_kw(acqua / 3600, 1);
}

// The hot water that makes the tower reject `kw` with a fraction `f` of the air, found
// again here by bisection over the rating alone.
double thin_del_carico(double tbu, double kw, double f, metodo_verifica m) {
    const double r = range_del_carico(kw);
    double a = tbu + r, b = 60;
    for (int k = 0; k < 60; ++k) {
        const double c = (a + b) / 2;
        ingresso_verifica i = ora(tbu, c);
        i.aria = aria * f;
        (verifica_torre(i, torre_prova, nullptr, m).range < r ? a : b) = c;
    }
    return (a + b) / 2;
}

TEST(CaricoTermico, TheTowerRejectsTheLoadWithTheHotWaterItNeeds) {
    prova::estrazione x(2201);
    regole_esercizio r;
    for (int k = 0; k < 150; ++k) {
        const double tbu = x.uniforme(-5, 28), kw = x.uniforme(5, 80);
        r.carico = kw;
        const auto m = k % 5 == 0 ? metodo_verifica::poppe : metodo_verifica::merkel;
        caratteristica_torre t = torre_prova;
        t.con_poppe = true;
        t.c_poppe = 1.3;
        t.m_poppe = -0.6;
        esito_esercizio e;
        try {
            e = valuta_esercizio(ora(tbu), kw, t, m, r);
        } catch (const errore_dati& d) {
            // Only a load the tower cannot reject below the model's hottest water.
            EXPECT_NE(std::string(d.what()).find("carico"), std::string::npos) << d.what();
            continue;
        }
        SCOPED_TRACE("tbu " + std::to_string(tbu) + " carico " + std::to_string(kw));
        // The range solver finds the range within 0.005 K: the heat within as much.
        const double tolleranza = potenzialita_kw(acqua / 3600, 0.011);
        EXPECT_NEAR(e.calore_kw, kw, tolleranza);
        EXPECT_NEAR(e.esito.range, range_del_carico(kw), 0.011);
        EXPECT_NEAR(e.thin, e.esito.thu + e.esito.range, 1e-9);
        EXPECT_EQ(e.frazione_aria, 1);
        EXPECT_FALSE(e.potenza_ventilatori);
        // The same hour rated at its hot water gives the same numbers.
        ingresso_verifica i = ora(tbu, e.thin);
        const esito_verifica a = verifica_torre(i, t, nullptr, m);
        EXPECT_EQ(a.thu, e.esito.thu);
        EXPECT_EQ(a.acqua.reintegro, e.esito.acqua.reintegro);
        if (m == metodo_verifica::merkel) {
            EXPECT_NEAR(e.thin, thin_del_carico(tbu, kw, 1, m), 0.05);
        }
    }
}

TEST(CaricoTermico, ALoadTheTowerCannotRejectIsRefusedWithItsReason) {
    regole_esercizio r;
    r.carico = 5000;
    for (double tbu : {10.0, 25.0, 45.0}) {
        try {
            valuta_esercizio(ora(tbu), 5000, torre_prova, metodo_verifica::merkel, r);
            FAIL() << "a load of 5000 kW rated";
        } catch (const errore_dati& e) {
            EXPECT_NE(std::string(e.what()).find("carico di 5000"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(valuta_esercizio(ora(10), 0.0, torre_prova, metodo_verifica::merkel, r),
                 errore_dati);
    EXPECT_THROW(valuta_esercizio(ora(10), -3.0, torre_prova, metodo_verifica::merkel, r),
                 errore_dati);
}

// An hour whose own values cannot be rated is refused in the rating's words before a load's,
// a set point's or the freeze guard's search computes with them, whatever the mode.
TEST(CaricoTermico, AnHourThatCannotBeRatedIsNamedBeforeAnySearch) {
    struct caso {
        const char* nome;
        ingresso_verifica i;
        const char* parola; // of the message
    };
    ingresso_verifica secco = ora(20);
    secco.tbs = 15;
    const caso casi[] = {
        {"bulbo umido nan", ora(std::nan("")), "bulbo umido"},
        {"acqua nulla", {20, 35, 0, aria, pressione_atmosferica}, "acqua"},
        {"aria negativa", {20, 35, acqua, -1, pressione_atmosferica}, "aria"},
        {"bulbo secco sotto l'umido", secco, "bulbo secco"},
        {"pressione nulla", {20, 35, acqua, aria, 0}, "pressione"},
    };
    regole_esercizio carico, setpoint, antigelo;
    carico.carico = setpoint.carico = 40;
    setpoint.setpoint = 25;
    antigelo.acqua_minima = 5;
    for (const caso& c : casi)
        for (const regole_esercizio* r : {&carico, &setpoint, &antigelo}) {
            try {
                valuta_esercizio(c.i, r->carico, torre_prova, metodo_verifica::merkel, *r);
                ADD_FAILURE() << c.nome << ": rated";
            } catch (const errore_dati& e) {
                EXPECT_NE(std::string(e.what()).find(c.parola), std::string::npos)
                    << c.nome << ": " << e.what();
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.nome << ": " << e.what();
            }
        }
}

// The cold water with a fraction `f` of the air rejecting `kw`.
double fredda_con_aria(double tbu, double kw, double f) {
    regole_esercizio r;
    ingresso_verifica i = ora(tbu);
    i.aria = aria * f;
    return valuta_esercizio(i, kw, torre_prova, metodo_verifica::merkel, r).esito.thu;
}

TEST(SetpointVentilatori, VariableSpeedHoldsTheSetPointWithNoMoreAirThanNeeded) {
    prova::estrazione x(2202);
    regole_esercizio r;
    r.potenza_ventilatori = 15;
    int tenute = 0, sopra = 0, minime = 0;
    for (int k = 0; k < 120; ++k) {
        const double tbu = x.uniforme(0, 26), kw = x.uniforme(10, 50), sp = x.uniforme(18, 32);
        r.carico = kw;
        r.setpoint = sp;
        SCOPED_TRACE("tbu " + std::to_string(tbu) + " carico " + std::to_string(kw) + " sp " +
                     std::to_string(sp));
        esito_esercizio e;
        try {
            e = valuta_esercizio(ora(tbu), kw, torre_prova, metodo_verifica::merkel, r);
        } catch (const errore_dati&) {
            continue;
        }
        EXPECT_NEAR(e.calore_kw, kw, potenzialita_kw(acqua / 3600, 0.011));
        ASSERT_TRUE(e.potenza_ventilatori);
        EXPECT_NEAR(*e.potenza_ventilatori, 15 * std::pow(e.frazione_aria, 3), 1e-9);
        if (e.sopra_setpoint) {
            // Not held at full air: rated at full air, above the set point.
            ++sopra;
            EXPECT_EQ(e.frazione_aria, 1);
            EXPECT_GT(e.esito.thu, sp);
        } else if (e.frazione_aria == r.aria_minima) {
            // Even the least air cools below the set point.
            ++minime;
            EXPECT_LE(e.esito.thu, sp + tolleranza_setpoint);
        } else {
            ++tenute;
            EXPECT_NEAR(e.esito.thu, sp, tolleranza_setpoint);
            // Less air misses the set point.
            if (e.frazione_aria < 1) {
                EXPECT_GT(fredda_con_aria(tbu, kw, e.frazione_aria * 0.97), sp);
            }
        }
    }
    // The draws reach every case.
    EXPECT_GT(tenute, 10);
    EXPECT_GT(sopra, 5);
    EXPECT_GT(minime, 0);
}

TEST(SetpointVentilatori, CyclingMeetsTheSetPointOnAverageWithTheFansShare) {
    regole_esercizio r;
    r.carico = 30;
    r.setpoint = 24;
    r.potenza_ventilatori = 10;
    r.ventilatori = controllo_ventilatori::ciclo;
    const esito_esercizio e =
        valuta_esercizio(ora(12), 30, torre_prova, metodo_verifica::merkel, r);
    const double piena = fredda_con_aria(12, 30, 1), ferma = fredda_con_aria(12, 30, 0.1);
    ASSERT_LT(piena, 24);
    ASSERT_GT(ferma, 24);
    const double quota = (ferma - 24) / (ferma - piena);
    EXPECT_DOUBLE_EQ(e.esito.thu, 24);
    EXPECT_NEAR(e.calore_kw, 30, 1e-9);
    EXPECT_DOUBLE_EQ(*e.potenza_ventilatori, 10 * quota);
    EXPECT_DOUBLE_EQ(e.frazione_aria, quota + (1 - quota) * 0.1);
    EXPECT_FALSE(e.sopra_setpoint);

    // With no fan control the fans run at full air and the water is colder.
    r.ventilatori = controllo_ventilatori::nessuno;
    const esito_esercizio n =
        valuta_esercizio(ora(12), 30, torre_prova, metodo_verifica::merkel, r);
    EXPECT_NEAR(n.esito.thu, piena, 1e-9);
    EXPECT_EQ(*n.potenza_ventilatori, 10);
    // Natural draft enough: the fans stay off the whole hour.
    r.ventilatori = controllo_ventilatori::ciclo;
    r.setpoint = ferma + 0.5;
    const esito_esercizio f =
        valuta_esercizio(ora(12), 30, torre_prova, metodo_verifica::merkel, r);
    EXPECT_EQ(*f.potenza_ventilatori, 0);
    EXPECT_EQ(f.frazione_aria, 0.1);
}

TEST(Antigelo, ColdHoursHoldTheMinimumAndFrozenAirWithFansIsFlagged) {
    regole_esercizio r;
    r.acqua_minima = 5;
    // Fixed inlet water on a cold day: the cold water held at 5 °C by less air.
    const esito_esercizio e =
        valuta_esercizio(ora(-6, 8), std::nullopt, torre_prova, metodo_verifica::merkel, r);
    ASSERT_LT(verifica_torre(ora(-6, 8), torre_prova).thu, 4);
    EXPECT_NEAR(e.esito.thu, 5, tolleranza_setpoint);
    EXPECT_LT(e.frazione_aria, 1);
    EXPECT_TRUE(e.gelo);
    EXPECT_EQ(e.thin, 8);
    // A mild hour is left alone.
    const esito_esercizio m =
        valuta_esercizio(ora(15, 30), std::nullopt, torre_prova, metodo_verifica::merkel, r);
    EXPECT_EQ(m.frazione_aria, 1);
    EXPECT_FALSE(m.gelo);
    EXPECT_EQ(m.esito.thu, verifica_torre(ora(15, 30), torre_prova).thu);
    // With a set point below the minimum, the minimum holds.
    r.carico = 20;
    r.setpoint = 2;
    const esito_esercizio s =
        valuta_esercizio(ora(-4), 20, torre_prova, metodo_verifica::merkel, r);
    EXPECT_NEAR(s.esito.thu, 5, tolleranza_setpoint);
    EXPECT_TRUE(s.gelo);
}

TEST(RegoleEsercizio, RulesTheHoursCannotBeRatedByAreNamed) {
    struct caso {
        regole_esercizio r;
        const char* parola;
    };
    const auto con = [](auto f) {
        regole_esercizio r;
        f(r);
        return r;
    };
    const caso casi[] = {
        {con([](auto& r) { r.carico = 0; }), "carico"},
        {con([](auto& r) { r.carico = std::nan(""); }), "carico"},
        {con([](auto& r) { r.setpoint = 70; }), "setpoint"},
        {con([](auto& r) { r.acqua_minima = -20; }), "acqua minima"},
        {con([](auto& r) { r.potenza_ventilatori = -1; }), "potenza"},
        {con([](auto& r) { r.aria_minima = 0; }), "aria minima"},
        {con([](auto& r) { r.aria_minima = 1.5; }), "aria minima"},
        {con([](auto& r) { r.aria_naturale = -0.1; }), "fermi"},
    };
    for (const caso& c : casi)
        EXPECT_NE(problema_regole_esercizio(c.r).find(c.parola), std::string::npos) << c.parola;
    regole_esercizio buone;
    buone.carico = 100;
    buone.setpoint = 25;
    buone.potenza_ventilatori = 0;
    buone.aria_minima = 1;
    EXPECT_EQ(problema_regole_esercizio(buone), "");
}

} // namespace
} // namespace torre

namespace torre {
namespace {

TEST(MeseOra, AnEpwHourHasItsOwnMonthACsvRowThatOfItsPlace) {
    // A year of 365 days, started again after its 8760th hour.
    const std::pair<std::int64_t, int> ore[] = {{0, 1},    {743, 1},       {744, 2},   {1415, 2},
                                                {1416, 3}, {8015, 11},     {8016, 12}, {8759, 12},
                                                {8760, 1}, {8760 + 744, 2}};
    for (const auto& [ora, mese] : ore) EXPECT_EQ(mese_dell_ora(ora), mese) << ora;
    std::vector<std::string> csv = {"tbu,carico"};
    for (int h = 0; h < 750; ++h) csv.push_back("10,30");
    const meteo_letto c = leggi_meteo(csv, {35, 7000, 4950, pressione_atmosferica});
    ASSERT_EQ(c.ore.size(), 750u);
    EXPECT_EQ(c.ore[743].mese, 1);
    EXPECT_EQ(c.ore[744].mese, 2);
    EXPECT_EQ(*c.ore[0].carico, 30);

    std::vector<std::string> epw = {"LOCATION,Prova,IT,,ITA,000000,45.00,9.00,1.0,100"};
    epw.resize(8, "COMMENTS 1,");
    epw.push_back("2001,7,1,1,60,x,25.0,12.0,50,100000,0");  // July
    epw.push_back("2001,13,1,2,60,x,25.0,12.0,50,100000,0"); // no month: its place, January
    const meteo_letto e = leggi_meteo(epw, {35, 7000, 4950, pressione_atmosferica});
    ASSERT_EQ(e.ore.size(), 2u);
    EXPECT_EQ(e.ore[0].mese, 7);
    EXPECT_EQ(e.ore[1].mese, 1);
    EXPECT_FALSE(e.ore[0].carico);
}

TEST(MeseOra, AHourlyLoadSolvesTheHotWaterWhateverTheGridsInletWater) {
    // A wet bulb above the grid's inlet water is no reason to set an hour with a load aside.
    const meteo_letto m =
        leggi_meteo({"tbu,carico", "30,20", "31,-2"}, {25, 7000, 4950, pressione_atmosferica});
    ASSERT_EQ(m.ore.size(), 1u);
    ASSERT_EQ(m.scartate.size(), 1u);
    EXPECT_NE(m.scartate[0].motivo.find("carico termico (carico): -2 kW"), testo::npos)
        << m.scartate[0].motivo;
    const esito_esercizio x = valuta_esercizio(m.ore[0].ingresso, m.ore[0].carico, torre_prova,
                                               metodo_verifica::merkel, {});
    EXPECT_GT(x.esito.thu, 30);
    EXPECT_NEAR(x.calore_kw, 20, potenzialita_kw(acqua / 3600, 0.011));
}

} // namespace
} // namespace torre
