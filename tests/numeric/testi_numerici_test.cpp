// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "supporto/locale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace torre {
namespace {

struct caso_fisso {
    const char* nome;
    double x;
    int w, d;
    const char* atteso;
};

const caso_fisso casi_fisso[] = {
    {"allineato", 1.0, 7, 3, "  1.000"},
    {"arrotondato", 71.8949, 7, 2, "  71.89"},
    {"negativo", -3.0, 7, 2, "  -3.00"},
    {"piu_largo_del_campo", 16334.5678, 7, 2, "16334.57"},
    {"senza_decimali", 35.0, 0, 0, "35"},
    {"c_del_file", 1.25, 10, 4, "    1.2500"},
    {"m_del_file", -0.5, 10, 4, "   -0.5000"},
};

TEST(NumeriFissi, FieldWidthDecimalsAndWidening) {
    for (const auto& c : casi_fisso) EXPECT_EQ(testo_numero(c.x, c.w, c.d), c.atteso) << c.nome;
    EXPECT_EQ(intero(5, 2), " 5");
    EXPECT_EQ(intero(50, 2), "50");
}

TEST(NumeriFissi, SamePointUnderAnItalianLocale) {
    prova::locale_temporaneo it("it_IT.UTF-8");
    if (!it.attivo()) GTEST_SKIP() << "locale it_IT.UTF-8 non disponibile";
    EXPECT_EQ(testo_numero(71.8949, 7, 2), "  71.89");
    double v = 0;
    EXPECT_TRUE(valore_numerico("24.5", v));
    EXPECT_DOUBLE_EQ(v, 24.5);
    EXPECT_FALSE(valore_numerico("24,5", v));
}

TEST(NumeriFissi, NonFiniteValueIsAnArithmeticError) {
    EXPECT_THROW(testo_numero(std::numeric_limits<double>::infinity(), 7, 2), errore_aritmetico);
    EXPECT_THROW(testo_numero(std::nan(""), 7, 2), errore_aritmetico);
}

struct caso_numero {
    const char* testo;
    bool valido;
    double valore;
};

const caso_numero casi_numero[] = {
    {"24", true, 24},    {"  -1.25", true, -1.25}, {"+3", true, 3},     {"1.5e2", true, 150},
    {"2E-1", true, 0.2}, {".5", true, 0.5},        {"5.", true, 5},     {"1,25", false, 0},
    {"24 ", false, 0},   {"", false, 0},           {" ", false, 0},     {"-", false, 0},
    {"1e", false, 0},    {"abc", false, 0},        {"inf", false, 0},   {"nan", false, 0},
    {"0x10", false, 0},  {"1e999", false, 0},      {"3.4.5", false, 0}, {"+-3", false, 0},
};

TEST(TestoInNumero, Grammar) {
    for (const auto& c : casi_numero) {
        double v = -777;
        EXPECT_EQ(valore_numerico(c.testo, v), c.valido) << '"' << c.testo << '"';
        EXPECT_DOUBLE_EQ(v, c.valido ? c.valore : -777) << '"' << c.testo << '"';
    }
}

// A value too small for a double rounds to 0 (or to the nearest subnormal) like any other
// rounding; one too large has no value and is invalid.
TEST(TestoInNumero, BeyondTheRangeOfADouble) {
    const caso_numero casi[] = {
        {"1e-400", true, 0},
        {"-0.00001e-320", true, 0},
        {"1e-320", true, 1e-320},
        {"1e-99999999999999999999", true, 0},
        {"1e99999999999999999999", false, 0},
        {"100000e304", false, 0},
    };
    for (const auto& c : casi) {
        double v = -777;
        EXPECT_EQ(valore_numerico(c.testo, v), c.valido) << '"' << c.testo << '"';
        EXPECT_EQ(v, c.valido ? c.valore : -777) << '"' << c.testo << '"';
    }
}

// A number written correctly but too large for a double is told apart from a text that is
// no number, so that a message can say "too large" instead of "not a number".
TEST(TestoInNumero, TooLargeIsToldApartFromNotANumber) {
    struct caso {
        const char* nome;
        std::string testo;
        lettura_numero atteso;
    };
    const caso casi[] = {
        {"quattrocento_cifre", std::string(400, '9'), lettura_numero::troppo_grande},
        {"negativo_enorme", "-" + std::string(400, '9') + ".5", lettura_numero::troppo_grande},
        {"esponente", "1e400", lettura_numero::troppo_grande},
        {"esponente_senza_limite", "1e99999999999999999999", lettura_numero::troppo_grande},
        {"minuscolo", "1e-400", lettura_numero::numero},
        {"il_piu_grande", "1.7976931348623157e308", lettura_numero::numero},
        {"virgola", "1,5e400", lettura_numero::non_numero},
        {"cifre_poi_lettera", std::string(400, '9') + "x", lettura_numero::non_numero},
        {"vuoto", "", lettura_numero::non_numero},
    };
    for (const auto& c : casi) {
        double v = -777;
        EXPECT_EQ(leggi_numero(c.testo, v), c.atteso) << c.nome;
        if (c.atteso != lettura_numero::numero) {
            EXPECT_EQ(v, -777) << c.nome;
        }
    }
}

// Numbers in messages: never more than ten significant digits, whatever the value.
TEST(NumeriNeiMessaggi, AtMostTenSignificantDigits) {
    const std::pair<double, const char*> casi[] = {
        {1e308, "1e+308"},
        {-1e300, "-1e+300"},
        {24.5, "24.5"},
        {-15, "-15"},
        {1.0 / 3, "0.3333333333"},
        {1e-300, "1e-300"},
        {4950, "4950"},
        {1234567890123.0, "1.23456789e+12"},
    };
    for (const auto& [x, atteso] : casi) EXPECT_EQ(testo_breve(x), atteso) << x;
    EXPECT_EQ(testo_citato(std::string(400, '9')), std::string(40, '9') + "...");
    EXPECT_EQ(testo_citato("24,5"), "24,5");
}

TEST(TestoInNumero, EmptyTypedTextReadsAsZero) {
    double v = 9;
    EXPECT_TRUE(valore_o_zero("", v));
    EXPECT_EQ(v, 0);
    v = 9;
    EXPECT_FALSE(valore_o_zero("24,5", v));
    EXPECT_EQ(v, 9);
}

TEST(TestiCorti, CutTo130Characters) {
    EXPECT_EQ(testo_corto(std::string(200, 'x')).size(), 130u);
    EXPECT_EQ(testo_corto("abc"), "abc");
}

TEST(Aiuti, ExtremesOfACurveIgnoreIndexZero) {
    vettore_curva v;
    v[0] = 100;
    v[1] = 3;
    v[2] = 7;
    v[3] = 7;
    v[4] = 2;
    EXPECT_EQ(massimo_vettore(v, 4), 7);
    EXPECT_EQ(minimo_vettore(v, 4), 2);
    v[0] = -100;
    EXPECT_EQ(minimo_vettore(v, 4), 2);
    EXPECT_EQ(massimo_vettore(v, 0), 3);
    EXPECT_EQ(minimo_vettore(v, 0), 3);
    EXPECT_THROW(massimo_vettore(v, 901), errore_indice);
    EXPECT_THROW(v[-1], errore_indice);
    EXPECT_NO_THROW(v[900]);
}

TEST(Aiuti, PowerGuards) {
    EXPECT_EQ(potenza(0, 0), 1);
    EXPECT_EQ(potenza(0, 5), 0);
    EXPECT_EQ(potenza(7, 0), 1);
    EXPECT_DOUBLE_EQ(potenza(4, 0.5), 2);
    EXPECT_DOUBLE_EQ(potenza(1.5, -0.52), std::exp(-0.52 * std::log(1.5)));
    EXPECT_THROW(potenza(-2, 0.5), errore_aritmetico);
}

TEST(Aiuti, TextHelpers) {
    EXPECT_EQ(maiuscolo(".dxf"), ".DXF");
    EXPECT_EQ(maiuscolo(latino("perché")), latino("PERCHé"));
    EXPECT_EQ(tronca_testo("abcdef", 3), "abc");
    EXPECT_EQ(tronca_testo("abcdef", 6), "abcdef");
    EXPECT_EQ(tronca_testo("abcdef", 10), "abcdef");
    EXPECT_EQ(tronca_testo("abcdef", 0), "");
    EXPECT_EQ(tronca_testo("abcdef", -2), "");
    EXPECT_EQ(tronca_testo(std::string(200, 'y'), 150).size(), 130u);
}

} // namespace
} // namespace torre
