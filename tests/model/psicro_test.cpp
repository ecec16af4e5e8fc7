// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ora.h"
#include "model/poppe_proprieta.h"
#include "model/psicro.h"
#include "numeric/errori.h"
#include "numeric/testo.h"
#include "supporto/estrazione.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace torre {
namespace {

struct caso_proprieta {
    const char* nome;
    std::function<double()> calcolo;
    double atteso;
    double tolleranza;
};

// Reference values of the formulas at 101335 Pa; the tolerances are tight enough that the
// standard 101325 Pa (a change in the fourth or fifth digit) fails them.
TEST(Psicrometria, ReferenceValues) {
    const caso_proprieta casi[] = {
        {"pressione a -10 (solo il termine noto)", [] { return pressione_saturazione(-10); },
         9.81 * 25.96529, 1e-9},
        {"pressione a 0", [] { return pressione_saturazione(0); }, 604.716563, 1e-5},
        {"pressione a 20", [] { return pressione_saturazione(20); }, 2335.380133, 1e-5},
        {"pressione a 60", [] { return pressione_saturazione(60); }, 19695.434960, 1e-5},
        {"titolo di saturazione a 20", [] { return titolo_saturazione(20); }, 14.6728487, 1e-6},
        {"entalpia satura a 20", [] { return entalpia_satura(20); }, 57.1805914, 1e-6},
        {"entalpia satura a 30", [] { return entalpia_satura(30); }, 99.4249630, 1e-6},
        {"entalpia dell'aria secca", [] { return entalpia_aria(0, 25); }, 25.1, 1e-12},
        {"entalpia dell'aria umida", [] { return entalpia_aria(10, 20); }, 20.08 + 25.2852, 1e-12},
        {"costante atmosferica", [] { return pressione_atmosferica; }, 101335.0, 0},
    };
    for (const auto& c : casi) EXPECT_NEAR(c.calcolo(), c.atteso, c.tolleranza) << c.nome;
}

TEST(Psicrometria, InverseFormulasAgree) {
    for (double t : {-10.0, -3.5, 0.0, 17.0, 35.0, 60.0}) {
        EXPECT_NEAR(titolo_da_ur(100, t), titolo_saturazione(t), 1e-9 * titolo_saturazione(t))
            << "t=" << t;
        EXPECT_NEAR(entalpia_satura(t), entalpia_aria(titolo_saturazione(t), t), 1e-9) << "t=" << t;
        for (double ur : {5.0, 50.0, 100.0})
            EXPECT_NEAR(umidita_relativa(titolo_da_ur(ur, t), t), ur, 1e-9)
                << "t=" << t << " ur=" << ur;
    }
}

struct caso_solutore {
    const char* nome;
    std::function<double(int&)> solutore;
    double minimo, massimo; // where the result must lie
    int conteggio;          // evaluations (iterations for ur_da_tbu_tbs)
};

TEST(Psicrometria, SolversGiveResultAndCount) {
    const caso_solutore casi[] = {
        {"tbs da tbu 20 e ur 50", [](int& n) { return tbs_da_tbu_ur_contato(20, 50, n); }, 27.6,
         27.7, 10},
        {"tbs: ur 0 irraggiungibile, corre al tetto vicino a tbu+30",
         [](int& n) { return tbs_da_tbu_ur_contato(20, 0, n); }, 49.99, 50.0, 60},
        {"tbs: ur oltre 100, corre al tetto vicino a tbu",
         [](int& n) { return tbs_da_tbu_ur_contato(20, 150, n); }, 20.0, 20.01, 60},
        {"ur da tbs 30 e tbu 20", [](int& n) { return ur_da_tbu_tbs_contato(30, 20, n); }, 40.1,
         40.2, 10},
        {"ur: tbs sotto tbu, sempre 10 iterazioni",
         [](int& n) { return ur_da_tbu_tbs_contato(15, 20, n); }, 99.9, 100.0, 10},
        {"ur: tbs molto alta, sempre 10 iterazioni",
         [](int& n) { return ur_da_tbu_tbs_contato(80, 20, n); }, 1.0, 1.1, 10},
        {"temperatura da entalpia 100",
         [](int& n) { return temperatura_da_entalpia_contato(100, n); }, 30.1, 30.15, 10},
        {"entalpia oltre i 60 gradi: tutte le 40 valutazioni",
         [](int& n) { return temperatura_da_entalpia_contato(1000, n); }, 59.99999, 60.0 - 1e-12,
         40},
        {"entalpia sotto i -10 gradi: tutte le 40 valutazioni",
         [](int& n) { return temperatura_da_entalpia_contato(-100, n); }, -10.0 + 1e-12, -9.99999,
         40},
    };
    for (const auto& c : casi) {
        int n = -1;
        const double r = c.solutore(n);
        EXPECT_GE(r, c.minimo) << c.nome;
        EXPECT_LE(r, c.massimo) << c.nome;
        EXPECT_EQ(n, c.conteggio) << c.nome;
    }
}

TEST(Psicrometria, SolversWithoutCountGiveTheSameValue) {
    int n = 0;
    EXPECT_EQ(tbs_da_tbu_ur(20, 50), tbs_da_tbu_ur_contato(20, 50, n));
    EXPECT_EQ(ur_da_tbu_tbs(30, 20), ur_da_tbu_tbs_contato(30, 20, n));
    EXPECT_EQ(temperatura_da_entalpia(100), temperatura_da_entalpia_contato(100, n));
}

// The humidity of two bulbs walks the dry-bulb searches it has already made: bit for bit the
// halvings of 1 … 100 % over a fresh dry-bulb search each, whatever the air and the pressure.
TEST(Psicrometria, HumidityOfTwoBulbsIsTheHalvingOverFreshDryBulbSearches) {
    prova::estrazione e(2207);
    for (int k = 0; k < 3000; ++k) {
        double tbu = e.uniforme(-9, 45);
        // Some dry bulbs below the wet bulb, beyond the search's 30 K, or not a number.
        double tbs = k % 100 == 0  ? std::nan("")
                     : k % 10 == 0 ? tbu + e.uniforme(-2, 0)
                                   : tbu + e.uniforme(0, k % 10 == 1 ? 40 : 30);
        const double p = e.uniforme(60000, 110000);
        if (k % 3 == 2) {
            // An hour of a year: the wet bulb of a dry bulb and a whole humidity, whose own
            // search for that humidity ends near tbs.
            tbs = std::round(e.uniforme(-5, 45) * 10) / 10;
            tbu = tbu_da_tbs_ur(tbs, std::round(e.uniforme(1, 100)), p);
        }
        double inferiore = 1, superiore = 100, u = 0;
        for (int n = 1;; ++n) {
            u = (inferiore + superiore) / 2;
            (tbs_da_tbu_ur(tbu, u, p) >= tbs ? inferiore : superiore) = u;
            if (std::fabs(inferiore - superiore) <= 0.1 || n >= 60) break;
        }
        ASSERT_EQ(ur_da_tbu_tbs(tbs, tbu, p), u) << "tbs " << tbs << " tbu " << tbu << " p " << p;
    }
}

// The searches over -10 … 60 °C define their results by their midpoints, however they are
// evaluated: bit for bit those of halving one midpoint at a time, with the same count.
TEST(Psicrometria, SaturatedTemperatureSearchesAreTheirHalvingsBitForBit) {
    const auto da_entalpia = [](double h, double p, int& n) {
        double inferiore = -10, superiore = 60, t = 0;
        for (n = 1;; ++n) {
            t = (inferiore + superiore) / 2;
            const double hc = entalpia_aria(titolo_saturazione(t, p), t);
            if (hc > h)
                superiore = t;
            else if (hc < h)
                inferiore = t;
            if (std::fabs(hc - h) < 0.1 || n >= 40) return t;
        }
    };
    // The outlet air's temperature for the evaporation: twelve halvings, then Newton's steps
    // on a difference quotient from their midpoint.
    const auto satura = [](double h, const proprieta_aria& a) {
        double basso = -10, alto = 60;
        for (int i = 0; i < 12; ++i) {
            const double m = (basso + alto) / 2;
            (a.entalpia_satura(m) > h ? alto : basso) = m;
        }
        double t = (basso + alto) / 2;
        for (int i = 0; i < 40; ++i) {
            const double f = a.entalpia_satura(t) - h;
            const double passo = f / ((a.entalpia_satura(t + 1e-3) - (f + h)) / 1e-3);
            t -= passo;
            if (!(std::fabs(passo) > 1e-9)) break;
        }
        return t;
    };
    prova::estrazione e(1209);
    for (int k = 0; k < 20000; ++k) {
        const double h = k % 50 == 0 ? std::round(e.uniforme(-20, 500)) : e.uniforme(-20, 500);
        const double p = k % 3 ? pressione_atmosferica : e.uniforme(50000, 110000);
        int n = 0, n_riferimento = 0;
        const double riferimento = da_entalpia(h, p, n_riferimento);
        ASSERT_EQ(temperatura_da_entalpia_contato(h, n, p), riferimento) << "h " << h << " p " << p;
        ASSERT_EQ(n, n_riferimento) << "h " << h;
        ASSERT_EQ(temperatura_da_entalpia(h, p), riferimento) << "h " << h << " p " << p;
        // An h at the tolerance from a midpoint's enthalpy, where the search's end is decided
        // by that midpoint's own rounding.
        const double m = -10 + 70 * std::ldexp(std::floor(e.uniforme(0, 1 << 12)) + 0.5, -12);
        const double al_limite = entalpia_aria(titolo_saturazione(m, p), m) +
                                 (k % 2 ? 0.1 : -0.1) * (1 + e.uniforme(-1e-15, 1e-15));
        ASSERT_EQ(temperatura_da_entalpia(al_limite, p), da_entalpia(al_limite, p, n))
            << "h " << al_limite << " p " << p;
        const proprieta_aria a{proprieta_poppe::programma, p};
        if (h > 5 && h < 400) { // the outlet air of a tower
            ASSERT_EQ(a.temperatura_satura(h), satura(h, a)) << "h " << h << " p " << p;
        }
    }
    // Roots on the searches' midpoints and their ends, where their brackets' edges lie: the
    // saturated enthalpy of a midpoint of up to sixteen halvings, and its neighbours.
    for (int k = 0; k < 4000; ++k) {
        const double p = k % 3 ? pressione_atmosferica : e.uniforme(50000, 110000);
        const proprieta_aria a{proprieta_poppe::programma, p};
        const int livello = 1 + k % 16;
        const double g =
            k % 50 == 0
                ? 60 - 1e-13 * (k % 7)
                : -10 + 70 * std::ldexp(2 * std::floor(e.uniforme(0, 1 << (livello - 1))) + 1,
                                        -livello);
        for (const double h0 : {a.entalpia_satura(g), entalpia_aria(titolo_saturazione(g, p), g)})
            for (const double h : {std::nextafter(h0, 0.0), h0, std::nextafter(h0, 1e9)}) {
                int n_riferimento = 0;
                ASSERT_EQ(temperatura_da_entalpia(h, p), da_entalpia(h, p, n_riferimento))
                    << "h " << h << " p " << p;
                if (h > 5 && h < 400) {
                    ASSERT_EQ(a.temperatura_satura(h), satura(h, a)) << "h " << h << " p " << p;
                }
            }
    }
    int n = 0;
    EXPECT_EQ(temperatura_da_entalpia_contato(std::nan(""), n), 25);
    EXPECT_EQ(n, 40);
}

// The solvers stop on their tolerance: 0.1 points of humidity, strictly under 0.1 kJ/kg.
TEST(Psicrometria, SolversKeepTheirTolerance) {
    for (double h : {0.0, 40.0, 76.0, 250.0}) {
        int n = 0;
        const double t = temperatura_da_entalpia_contato(h, n);
        EXPECT_LT(std::fabs(entalpia_satura(t) - h), 0.1) << "h=" << h;
        EXPECT_LT(n, 40) << "h=" << h;
    }
    for (double ur : {20.0, 50.0, 90.0}) {
        const double t = tbs_da_tbu_ur(20, ur);
        const double h = entalpia_satura(20);
        const double x = (h - 1.004 * t) * 1000.0 / (1.926 * t + 2490.0);
        EXPECT_LE(std::fabs(umidita_relativa(x, t) - ur), 0.1) << "ur=" << ur;
    }
}

TEST(Psicrometria, BelowMinusTenDegreesIsADataError) {
    EXPECT_NO_THROW(pressione_saturazione(-10.0));
    struct caso {
        const char* nome;
        std::function<void()> chiamata;
        const char* temperatura; // as the message shows it
    };
    const caso casi[] = {
        {"pressione appena sotto", [] { pressione_saturazione(-10.01); }, "-10.01"},
        {"entalpia satura", [] { entalpia_satura(-12); }, "-12"},
        {"umidita' relativa da bulbo umido", [] { ur_da_tbu_tbs(0, -25.5); }, "-25.5"},
        {"temperatura da bulbo umido", [] { tbs_da_tbu_ur(-11, 50); }, "-11"},
    };
    for (const auto& c : casi) {
        try {
            c.chiamata();
            ADD_FAILURE() << c.nome << ": nessun errore";
        } catch (const errore_dati& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(std::string("temperatura di ") + c.temperatura + latino(" °C")),
                      std::string::npos)
                << c.nome << ": " << utf8(m);
            EXPECT_NE(m.find(latino("da -10 °C in su")), std::string::npos) << c.nome;
        }
    }
    EXPECT_THROW(pressione_saturazione(std::nan("")), errore_aritmetico);
}

} // namespace
} // namespace torre
