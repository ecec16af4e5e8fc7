// SPDX-License-Identifier: GPL-3.0-or-later
// Scales, labels, axes, curves and the title.
#include "banco.h"

#include "numeric/errori.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace torre::prova {
namespace {

using righe = std::vector<std::string>;

TEST(Scala, StepTable) {
    EXPECT_EQ(tabella_passi(1), 0.00001);
    EXPECT_EQ(tabella_passi(2), 0.00002);
    EXPECT_EQ(tabella_passi(3), 0.00005);
    EXPECT_EQ(tabella_passi(4), 0.0001);
    EXPECT_EQ(tabella_passi(16), 1);
    EXPECT_EQ(tabella_passi(39), 50000000);
    EXPECT_EQ(tabella_passi(40), 100000000);
    EXPECT_THROW(tabella_passi(41), errore_indice);
    EXPECT_THROW(tabella_passi(0), errore_indice);
}

TEST(Scala, FindsTheInterval) {
    struct caso {
        const char* nome;
        double v;
        int k;
    } casi[] = {
        {"sotto la tabella", 0.000001, 1}, {"primo passo", 0.00001, 1},
        {"secondo passo", 0.00002, 2},     {"tra 5 e 10", 7, 18},
        {"esattamente 10", 10, 19},        {"ultimo passo", 100000000, 40},
        {"oltre la tabella", 1e12, 40},
    };
    for (const auto& c : casi) EXPECT_EQ(trova_intervallo(c.v), c.k) << c.nome;
}

TEST(Scala, EndsRoundedOutward) {
    struct caso {
        const char* nome;
        double v;
        estremo quale;
        double atteso;
    } casi[] = {
        {"zero", 0, estremo::superiore, 0},
        {"superiore positivo multiplo: un passo oltre", 10, estremo::superiore, 15},
        {"inferiore negativo multiplo: un passo oltre", -10, estremo::inferiore, -15},
        {"inferiore positivo multiplo: resta", 10, estremo::inferiore, 10},
        {"superiore negativo multiplo: resta", -10, estremo::superiore, -10},
        {"inferiore positivo", 12, estremo::inferiore, 10},
        {"superiore negativo", -12, estremo::superiore, -10},
    };
    for (const auto& c : casi) EXPECT_EQ(arrotonda_estremo(c.v, c.quale, 5), c.atteso) << c.nome;
}

TEST(Scala, DecimalMultiplesOfTheStepEvenWhenBinaryIsNot) {
    // 0.3 / 0.05 is 5.999999999999999 in binary, 1.4 / 0.05 is 27.999999999999996.
    struct caso {
        const char* nome;
        double v;
        estremo quale;
        double passo, atteso;
    } casi[] = {
        {"inferiore 0.3 resta", 0.3, estremo::inferiore, 0.05, 0.3},
        {"superiore 1.4: un passo oltre", 1.4, estremo::superiore, 0.05, 1.45},
        {"inferiore 0.7 resta", 0.7, estremo::inferiore, 0.1, 0.7},
        {"inferiore negativo -1.4: un passo oltre", -1.4, estremo::inferiore, 0.05, -1.45},
        {"superiore negativo -0.3 resta", -0.3, estremo::superiore, 0.05, -0.3},
        {"appena sopra un multiplo", 0.3 + 1e-6, estremo::inferiore, 0.05, 0.3},
        {"appena sotto un multiplo", 0.3 - 1e-6, estremo::inferiore, 0.05, 0.25},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(arrotonda_estremo(c.v, c.quale, c.passo), c.atteso) << c.nome;
}

TEST(Scala, OptimalScale) {
    struct caso {
        double basso, alto, inferiore, superiore, passo;
    } casi[] = {
        {28, 35, 28, 35.5, 0.5},        {70, 130, 70, 135, 5},     {-3, 12, -4, 13, 1},
        {0, 100, 0, 110, 10},           {0.3, 1, 0.3, 1.05, 0.05}, {0.7, 1.4, 0.7, 1.45, 0.05},
        {-1.4, -0.7, -1.45, -0.7, 0.05}};
    for (const auto& c : casi) {
        scala_asse s = scala_ottimale(c.basso, c.alto);
        EXPECT_DOUBLE_EQ(s.basso, c.inferiore) << c.basso << " " << c.alto;
        EXPECT_DOUBLE_EQ(s.alto, c.superiore) << c.basso << " " << c.alto;
        EXPECT_DOUBLE_EQ(s.passo, c.passo) << c.basso << " " << c.alto;
    }
    EXPECT_THROW(scala_ottimale(0, 100000000), errore_indice);
    EXPECT_THROW(scala_ottimale(0, INFINITY), errore_aritmetico);
}

using Etichette = banco_grafico;

TEST_F(Etichette, FormatsLabels) {
    struct caso {
        const char* nome;
        asse quale;
        double valore, passo;
        const char* atteso;
    } casi[] = {
        {"tre decimali, l'ultimo zero tolto", asse::x, 0.25, 0.05, "0.25"},
        {"zeri finali tolti", asse::x, 0.3, 0.05, "0.3"},
        {"zero sull'asse x", asse::x, 0, 0.05, "0"},
        {"zero sull'asse y", asse::y, 0, 5, "       0"},
        {"y allineato a destra in 8", asse::y, 100, 10, "     100"},
        {"intero senza decimali", asse::x, 28, 0.5, "28"},
        {"mezzo con passo 0.5", asse::x, 28.5, 0.5, "28.5"},
        {"passo 0.25: due decimali", asse::x, 28.25, 0.25, "28.25"},
        {"passo 0.1: due decimali", asse::y, 28.15, 0.1, "   28.15"},
        {"passo oltre 1: nessun decimale", asse::x, 12.4, 5, "12"},
        {"quattro decimali", asse::x, 0.0035, 0.005, "0.0035"},
        {"rumore di calcolo", asse::x, 0.1 + 0.2, 0.1, "0.3"},
        {"grande: senza decimali", asse::x, 1234567, 100000, "1234567"},
        {"minuscolo: zero", asse::x, 0.00005, 0.00005, "0"},
        {"negativo", asse::x, -3, 1, "-3"},
        {"y negativo che riempie 8 caratteri", asse::y, -12345.5, 0.5, "-12345.5"},
        {"y piu' lungo di 8: restano gli ultimi 8", asse::y, 123456.25, 0.05, "23456.25"},
        // Steps without a rule of their own: the digits the value has.
        {"passo 1, valore non intero", asse::x, 2.5, 1, "2.5"},
        {"passo 0.0005", asse::x, 0.0015, 0.0005, "0.0015"},
        {"passo 0.00005", asse::x, 0.00015, 0.00005, "0.00015"},
        {"passo 0.000001", asse::x, 0.000123, 0.000001, "0.000123"},
        {"passo 1, un terzo", asse::x, 1.0 / 3, 1, "0.333333333"},
        // Whole numbers reached with binary noise: no trailing point, no minus on zero.
        {"3 da 0.1 + 29 passi", asse::x, 0.1 + 29 * 0.1, 0.1, "3"},
        {"183 appena sopra", asse::y, 183 + 3e-14, 0.1, "     183"},
        {"183 appena sotto", asse::y, 183 - 3e-14, 0.5, "     183"},
        {"zero da 0.3 - 3 passi", asse::x, 0.3 - 3 * 0.1, 0.1, "0"},
        {"vicino a un intero ma non intero", asse::x, 3.001, 0.001, "3.001"},
        // Halves away from zero, not to the even neighbour.
        {"22.5 con passo 2.5", asse::x, 22.5, 2.5, "23"},
        {"32.5 con passo 2.5", asse::x, 32.5, 2.5, "33"},
        {"-22.5 con passo 2.5", asse::y, -22.5, 2.5, "     -23"},
        {"mezzo decimale che il binario tiene sotto", asse::x, 1.0005, 0.005, "1.0005"},
        {"0.00125 con passo 0.0025", asse::x, 0.00125, 0.0025, "0.0013"},
        {"minuscolo negativo: zero senza segno", asse::x, -0.00005, 0.00005, "0"},
    };
    for (const auto& c : casi) {
        (c.quale == asse::x ? stato_grafico.passo_x : stato_grafico.passo_y) = c.passo;
        EXPECT_EQ(formatta_etichetta(c.quale, c.valore), c.atteso) << c.nome;
    }
    EXPECT_THROW(formatta_etichetta(asse::x, std::nan("")), errore_aritmetico);
}

// An x axis drawn on the screen (1014 x 688, cells of 6): one label column, origin at
// (54, 24), plot 960 x 664.
class AsseSuSchermo : public banco_grafico {
  protected:
    void SetUp() override {
        banco_grafico::SetUp();
        su_schermo();
        stato_grafico.colonne_etichette = 1;
    }

    // Ticks below the x axis (canvas row 664): the column of each one of the given length.
    std::vector<int> tacche_x(int riga_fine) {
        std::vector<int> colonne;
        const auto& ops = tela.operazioni();
        for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
            auto* da = std::get_if<tela_registrata::sposta>(&ops[i]);
            auto* a = std::get_if<tela_registrata::linea>(&ops[i + 1]);
            if (da && a && da->y == 664 && a->x == da->x && a->y == riga_fine)
                colonne.push_back(a->x);
        }
        return colonne;
    }
    righe testi() {
        righe t;
        for (const auto& r : tela.righe())
            if (r.rfind("testo ", 0) == 0) t.push_back(r);
        return t;
    }
};

TEST_F(AsseSuSchermo, FifteenStepsFrom28To35Point5) {
    assi("T", "h", 0, 28, 70, 35, 130);
    const auto& s = stato_grafico;
    EXPECT_DOUBLE_EQ(s.scala_x, 128);
    // Labelled ticks (6 long) at 28, 29, ..., 35; minor ticks (3.6) at the odd steps, the
    // last one at the arrow tip.
    EXPECT_EQ(tacche_x(670), (std::vector<int>{54, 182, 310, 438, 566, 694, 822, 950}));
    EXPECT_EQ(tacche_x(667), (std::vector<int>{118, 246, 374, 502, 630, 758, 886, 1014}));
    righe t = testi();
    righe x(t.begin(), t.begin() + 9);
    EXPECT_EQ(x, (righe{"testo 48 677 | 28|", "testo 176 677 | 29|", "testo 304 677 | 30|",
                        "testo 432 677 | 31|", "testo 560 677 | 32|", "testo 688 677 | 33|",
                        "testo 816 677 | 34|", "testo 944 677 | 35|", "testo 996 677 | T|"}));
}

TEST_F(AsseSuSchermo, LabelsOfAStep2Point5RoundedAwayFromZero) {
    assi("T", "h", 0, 22.5, 70, 60, 130); // 22.5 to 62.5 by 2.5: labels every 5 from 22.5
    righe t = testi();
    righe x(t.begin(), t.begin() + 8);
    EXPECT_EQ(x, (righe{"testo 48 677 | 23|", "testo 168 677 | 28|", "testo 288 677 | 33|",
                        "testo 408 677 | 38|", "testo 528 677 | 43|", "testo 648 677 | 48|",
                        "testo 768 677 | 53|", "testo 888 677 | 58|"}));
}

TEST_F(AsseSuSchermo, EvenStepCountNoTickAtTheTip) {
    assi("T", "h", 0, 28.7, 70, 34, 130); // 28.5 to 34.5: 12 steps
    EXPECT_EQ(tacche_x(670), (std::vector<int>{54, 214, 374, 534, 694, 854}));
    EXPECT_EQ(tacche_x(667), (std::vector<int>{134, 294, 454, 614, 774, 934}));
    // No label at the tip either: the x labels end at 33.5, then comes the axis title.
    righe t = testi();
    righe x(t.begin(), t.begin() + 7);
    EXPECT_EQ(x, (righe{"testo 48 677 | 28.5|", "testo 208 677 | 29.5|", "testo 368 677 | 30.5|",
                        "testo 528 677 | 31.5|", "testo 688 677 | 32.5|", "testo 848 677 | 33.5|",
                        "testo 996 677 | T|"}));
}

TEST_F(AsseSuSchermo, XTitleOf10Characters) {
    assi("ABCDEFGHIJ", "h", 0, 0, 0, 100, 100);
    // Drawn whole, room for a unit: "THi [°C]", "L/G x1000".
    EXPECT_EQ(testi()[5], "testo 942 677 | ABCDEFGHIJ|");
    // No label where the title stands: the last one that fits is at 80.
    EXPECT_EQ(testi()[4], "testo 746 677 | 80|");
}

TEST_F(AsseSuSchermo, YLabelsWithoutTheirFirstCharacter) {
    assi("T", "h", 0, 28, 70, 35, 130);
    righe t = testi();
    // 70, 80, ..., 130 by labelled ticks every 10: right-aligned in 8, first blank dropped.
    EXPECT_EQ(t[9], "testo 6 657 |      70|");
    EXPECT_EQ(t[12], "testo 6 351 |     100|");
    EXPECT_EQ(t.back(), "testo -3 9 | h|"); // title over the axis

    tela.pulisci();
    assi("T", "h", 0, 28, -99999, 35, -99990);       // -99999.5 to -99990
    EXPECT_EQ(testi()[9], "testo 6 657 | 99999.5|"); // a full-width negative loses its sign
}

TEST_F(AsseSuSchermo, ConstantYFromHalfToOneAndAHalf) {
    assi("T", "h", 0, 28, 10, 35, 10);
    EXPECT_DOUBLE_EQ(stato_grafico.y_min, 5);
    EXPECT_DOUBLE_EQ(stato_grafico.y_max, 16);
    assi("T", "h", 0, 28, -10, 35, -10);
    EXPECT_DOUBLE_EQ(stato_grafico.y_min, -16);
    EXPECT_DOUBLE_EQ(stato_grafico.y_max, -5);
}

// A series that is constantly 0 (no duty at any point) is drawn on -1 to 1, on either axis,
// instead of ending in a window of no width.
TEST_F(AsseSuSchermo, ConstantZeroFromMinusOneToOne) {
    // -1 to 1, rounded out to whole steps of the axis.
    auto intorno_di_zero = [](double basso, double alto) {
        EXPECT_LE(basso, -1);
        EXPECT_GE(alto, 1);
        EXPECT_LE(alto - basso, 3);
    };
    EXPECT_TRUE(esegui_comando([] { assi("T", "h", 0, 28, 0, 35, 0); }));
    intorno_di_zero(stato_grafico.y_min, stato_grafico.y_max);
    EXPECT_TRUE(esegui_comando([] { assi("T", "h", 0, 0, 1, 0, 2); }));
    intorno_di_zero(stato_grafico.x_min, stato_grafico.x_max);
    EXPECT_TRUE(esegui_comando([] { secondo_asse_y(2, "THu", 1, 0, 0); }));
    intorno_di_zero(stato_grafico.y_min, stato_grafico.y_max);
    EXPECT_TRUE(servizi.errori.empty());
}

TEST_F(AsseSuSchermo, WindowErrors) {
    auto errore = [&](auto disegno) {
        servizi.errori.clear();
        EXPECT_FALSE(esegui_comando(disegno));
        return servizi.errori.empty() ? testo() : servizi.errori.front();
    };
    EXPECT_NE(errore([] { assi("T", "h", 0, 0, 0, 1e8, 1); }).find("troppo ampio"), testo::npos);
    // Numbers in the message keep ten significant digits at most.
    const testo ampio = errore([] { assi("T", "h", 0, 0, 0, 1e300, 1); });
    EXPECT_NE(ampio.find("1e+300"), testo::npos) << ampio;
    EXPECT_LT(ampio.size(), 120u) << ampio;
}

TEST_F(AsseSuSchermo, SecondYAxis) {
    stato_grafico.colonne_etichette = 2;
    assi("T", "W", 0, 30, 1000, 40, 5000);
    const double x_min = stato_grafico.x_min, passo_x = stato_grafico.passo_x;
    tela.pulisci();
    secondo_asse_y(2, "THu", 1, 20, 30);
    const auto& s = stato_grafico;
    EXPECT_EQ(s.x_min, x_min);
    EXPECT_EQ(s.passo_x, passo_x);
    EXPECT_DOUBLE_EQ(s.y_min, 20);
    EXPECT_DOUBLE_EQ(s.y_max, 31);
    EXPECT_FALSE(s.modo_mondo);
    righe r = tela.righe();
    // Blue; no x axis; the axis one label column left of the origin (108 - 54).
    EXPECT_EQ(r[0], "penna 0 0 255");
    EXPECT_EQ(r[2], "sposta 54 664");
    EXPECT_EQ(r[3], "linea 54 0");
    EXPECT_TRUE(tacche_x(670).empty());
}

TEST_F(AsseSuSchermo, Curves) {
    assi("T", "h", 0, 0, 0, 100, 100);
    vettore_curva x, y;
    x[1] = 0, y[1] = 0, x[2] = 50, y[2] = 50;
    tela.pulisci();
    curva(0, x, y, true, true, 1, 4);
    EXPECT_EQ(tela.righe(), (righe{"penna 255 0 0", "colore_font 255 0 0"}));
    EXPECT_FALSE(stato_grafico.modo_mondo);

    tela.pulisci();
    curva(2, x, y, true, false, 0, 0);
    // World units: 0 at the origin (54, 24), 50 at half of 110.
    EXPECT_EQ(tela.righe()[2], "sposta 54 664");
    EXPECT_EQ(tela.righe()[3], "linea 490 362");
    EXPECT_TRUE(stato_grafico.modo_mondo);

    tela.pulisci();
    EXPECT_THROW(curva(901, x, y, true, true, 1, 0), errore_indice);
    EXPECT_EQ(tela.righe().size(), 2u); // the colour only: no point drawn
}

TEST_F(AsseSuSchermo, Title) {
    assi("T", "h", 0, 0, 0, 100, 100);
    stato_grafico.modo_mondo = true;
    tela.pulisci();
    scrivi_titolo("titolo");
    EXPECT_EQ(tela.righe(), (righe{"dimensione 12", "colore_font 128 128 0", "font times new roman",
                                   "testo 0 688 | titolo|"}));
    EXPECT_TRUE(stato_grafico.modo_mondo);

    su_stampante(1000, 1000); // 900 x 900, margins 90, cells 9 x 11.25
    assi("T", "h", 0, 0, 0, 100, 100);
    tela.pulisci();
    scrivi_titolo("titolo");
    // Row 900 - trunc(135 - 45).
    EXPECT_EQ(tela.righe(), (righe{"dimensione 18", "colore_font 255 0 0", "font times new roman",
                                   "testo 90 810 | titolo|"}));
}

TEST_F(AsseSuSchermo, YAxisOnDxf) {
    std::string percorso = su_dxf("assi.dxf");
    stato_grafico.colonne_etichette = 1;
    assi("T", "h", 0, 28, 70, 35, 130);
    chiudi_dxf();
    auto r = righe_entita(percorso);
    // The first y label: at x 72 - 56 - 8 - 8 = 0, standing on the tick (y 32).
    auto it = std::find(r.begin(), r.end(), "      70");
    ASSERT_NE(it, r.end());
    EXPECT_EQ(*(it - 8), "0.00");
    EXPECT_EQ(*(it - 6), "32.00");
    // Only lines and texts.
    for (std::size_t i = 4; i + 1 < r.size(); ++i) {
        if (r[i] != "  0") continue;
        const std::string& n = r[i + 1];
        EXPECT_TRUE(n == "LINE" || n == "TEXT" || n == "ENDSEC" || n == "EOF") << n;
    }
}

} // namespace
} // namespace torre::prova
