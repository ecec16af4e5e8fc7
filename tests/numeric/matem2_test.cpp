// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/errori.h"
#include "numeric/matem2.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace torre {
namespace {

matrice_sistema matrice(const std::vector<std::vector<double>>& righe) {
    matrice_sistema a{};
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < righe[r].size(); ++c) a[r + 1][c + 1] = righe[r][c];
    return a;
}

termini_sistema termini(const std::vector<double>& valori) {
    termini_sistema b{};
    for (std::size_t i = 0; i < valori.size(); ++i) b[i + 1] = valori[i];
    return b;
}

TEST(SistemaLineare, SymmetricThreeByThreeLeavesTheSingularMarkAsTheCallerSetIt) {
    const auto a = matrice({{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}});
    const auto b = termini({11, -16, 17});
    for (bool iniziale : {false, true}) {
        std::array<double, 3> s{};
        bool singolare = iniziale;
        risolvi_sistema(a, b, 3, s, singolare);
        EXPECT_NEAR(s[0], 1, 1e-12);
        EXPECT_NEAR(s[1], -2, 1e-12);
        EXPECT_NEAR(s[2], 3, 1e-12);
        EXPECT_EQ(singolare, iniziale);
    }
}

TEST(SistemaLineare, ZeroBelowANonZeroElementExchangesTheNeighbouringRows) {
    // a + 2b = 5, 3a = 3: row 2 has no b, so the rows swap and substitution starts from 3a = 3.
    std::array<double, 2> s{};
    bool singolare = false;
    risolvi_sistema(matrice({{1, 2}, {3, 0}}), termini({5, 3}), 2, s, singolare);
    EXPECT_DOUBLE_EQ(s[0], 1);
    EXPECT_DOUBLE_EQ(s[1], 2);
    EXPECT_FALSE(singolare);
}

TEST(SistemaLineare, OneUnknownAndTheLargestSystem) {
    std::array<double, 1> uno{};
    bool singolare = false;
    risolvi_sistema(matrice({{4}}), termini({2}), 1, uno, singolare);
    EXPECT_DOUBLE_EQ(uno[0], 0.5);

    // 15 x 15, diagonally dominant, solution 1, -2, 3, ... built into the right-hand side.
    matrice_sistema a{};
    termini_sistema b{};
    std::array<double, 15> attesa{};
    for (int i = 1; i <= 15; ++i) attesa[i - 1] = (i % 2 ? 1 : -1) * i;
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 15; ++c) a[r][c] = r == c ? 40.0 + r : 1.0 / (r + c);
        for (int c = 1; c <= 15; ++c) b[r] += a[r][c] * attesa[c - 1];
    }
    std::array<double, 15> s{};
    risolvi_sistema(a, b, 15, s, singolare);
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(s[i], attesa[i], 1e-10) << "incognita " << i + 1;
    EXPECT_FALSE(singolare);
}

TEST(SistemaLineare, ZeroDiagonalMarksTheSystemAndEndsWithAnArithmeticError) {
    // The second row is twice the first: the elimination leaves a zero in row 1.
    std::array<double, 2> s{};
    bool singolare = false;
    EXPECT_THROW(risolvi_sistema(matrice({{1, 2}, {2, 4}}), termini({3, 6}), 2, s, singolare),
                 errore_aritmetico);
    EXPECT_TRUE(singolare);
}

TEST(SistemaLineare, SizeOutsideTheLimitsIsAnIndexError) {
    std::array<double, 16> s{};
    bool singolare = false;
    const auto a = matrice({{1}});
    const auto b = termini({1});
    EXPECT_THROW(risolvi_sistema(a, b, 0, s, singolare), errore_indice);
    EXPECT_THROW(risolvi_sistema(a, b, 16, s, singolare), errore_indice);
    EXPECT_THROW(risolvi_sistema(a, b, 3, std::span<double>(s).first(2), singolare), errore_indice);
}

TEST(LogaritmoDecimale, QuotientOfNaturalLogarithmsAndNoLogarithmOfZero) {
    EXPECT_DOUBLE_EQ(logaritmo_decimale(100), 2);
    EXPECT_DOUBLE_EQ(logaritmo_decimale(0.5), std::log(0.5) / std::log(10.0));
    EXPECT_THROW(logaritmo_decimale(0), errore_aritmetico);
    EXPECT_THROW(logaritmo_decimale(-1), errore_aritmetico);
}

TEST(FattoreScala, PowerOfTenFromTheLargestAbscissa) {
    const struct {
        const char* nome;
        double xmax, fattore;
    } casi[] = {
        {"mezzo", 0.5, 100}, {"cinque", 5, 100},       {"due", 2, 100},
        {"uno", 1, 100},     {"cinquanta", 50, 1000},  {"cinque_centesimi", 0.05, 1},
        {"zero", 0, 1},      {"minuscola", 1e-300, 1}, {"grande", 3e100, 1e102},
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(fattore_scala(c.xmax), c.fattore) << c.nome;
}

struct caso_fit {
    const char* nome;
    std::vector<std::pair<double, double>> punti;
    int grado;
    std::vector<double> attesi;
};

TEST(MinimiQuadrati, PolynomialsThroughKnownPoints) {
    const caso_fit casi[] = {
        {"retta", {{1, 3}, {2, 5}}, 1, {1, 2}},
        {"parabola", {{1, 1}, {2, 4}, {3, 9}, {4, 16}}, 2, {0, 0, 1}},
        {"media", {{7, 1}, {-3, 2}, {50, 6}}, 0, {3}},
        {"ascissa_negativa", {{-1, -1}, {0.5, 2}, {2, 5}}, 1, {1, 2}},
        // Largest abscissa 0: no logarithm, no scaling.
        {"massima_zero", {{-2, -3}, {-1, -1}, {0, 1}}, 1, {1, 2}},
        // Largest abscissa negative: its absolute value (20) sets the scale.
        {"tutte_negative", {{-50, -99}, {-20, -39}}, 1, {1, 2}},
        {"scarti", {{0, 0}, {1, 1}, {2, 1}, {3, 3}}, 1, {-0.1, 0.9}},
    };
    for (const auto& c : casi) {
        vettore_curva x, y;
        for (std::size_t i = 0; i < c.punti.size(); ++i) {
            x[static_cast<int>(i) + 1] = c.punti[i].first;
            y[static_cast<int>(i) + 1] = c.punti[i].second;
        }
        std::vector<double> a(c.attesi.size(), -999);
        minimi_quadrati_polinomio(x, y, c.grado, static_cast<int>(c.punti.size()), a);
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_NEAR(a[k], c.attesi[k], 1e-9) << c.nome << " a" << k;
    }
}

TEST(MinimiQuadrati, CallersSeriesAreUnchanged) {
    vettore_curva x, y;
    x[1] = 1, x[2] = 2, y[1] = 3, y[2] = 5;
    double a[2];
    minimi_quadrati_polinomio(x, y, 1, 2, a);
    EXPECT_EQ(x[1], 1);
    EXPECT_EQ(x[2], 2);
    EXPECT_EQ(y[1], 3);
    EXPECT_EQ(y[2], 5);
}

TEST(MinimiQuadrati, ScalingKeepsHugeAbscissaeWithinRange) {
    // Unscaled, the sum of x^4 would overflow; divided by 10^102 the abscissae are 0.01 to 0.03.
    vettore_curva x, y;
    for (int i = 1; i <= 3; ++i) {
        x[i] = i * 1e100;
        y[i] = i * i;
    }
    double a[3];
    minimi_quadrati_polinomio(x, y, 2, 3, a);
    EXPECT_NEAR(a[0], 0, 1e-9);
    EXPECT_NEAR(a[1] * 1e100, 0, 1e-9);
    EXPECT_NEAR(a[2] * 1e200, 1, 1e-9);
}

TEST(MinimiQuadrati, OneAbscissaForAStraightLineIsSingular) {
    vettore_curva x, y;
    x[1] = 2, x[2] = 2, y[1] = 1, y[2] = 3;
    double a[2];
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, 1, 2, a), errore_aritmetico);
}

TEST(MinimiQuadrati, LimitsOfDegreePointsAndCoefficients) {
    vettore_curva x, y;
    x[1] = 1, y[1] = 1;
    std::array<double, 16> a{};
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, -1, 1, a), errore_indice);
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, 15, 1, a), errore_indice);
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, 0, 0, a), errore_indice);
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, 0, 901, a), errore_indice);
    EXPECT_THROW(minimi_quadrati_polinomio(x, y, 2, 1, std::span<double>(a).first(2)),
                 errore_indice);
}

} // namespace
} // namespace torre
