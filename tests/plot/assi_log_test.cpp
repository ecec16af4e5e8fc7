// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/errori.h"
#include "plot/assi_log.h"

#include <gtest/gtest.h>

namespace torre {
namespace {

TEST(AssiLogaritmici, DecadesHoldTheRangeAndAnExactDecadeOpensNoOther) {
    struct caso {
        const char* nome;
        double minimo, massimo;
        int bassa, alta;
    };
    const caso casi[] = {{"TwoDecades", 0.1, 10, -1, 1},
                         {"InsideOne", 0.3, 0.7, -1, 0},
                         {"NoiseAboveTen", 0.12, 10.000000000001, -1, 1},
                         {"SingleValue", 1, 1, 0, 1},
                         {"Reversed", 50, 0.02, -2, 2}};
    for (const caso& c : casi) {
        const decadi d = decadi_di(c.minimo, c.massimo, "x");
        EXPECT_EQ(d.bassa, c.bassa) << c.nome;
        EXPECT_EQ(d.alta, c.alta) << c.nome;
    }
    EXPECT_THROW(decadi_di(0, 10, "y"), errore_aritmetico);
    EXPECT_THROW(decadi_di(-1, 10, "y"), errore_aritmetico);
}

TEST(AssiLogaritmici, DecadeLabelsCarryTheirDecimalsOnly) {
    EXPECT_EQ(etichetta_decade(-2), "0.01");
    EXPECT_EQ(etichetta_decade(-1), "0.1");
    EXPECT_EQ(etichetta_decade(0), "1");
    EXPECT_EQ(etichetta_decade(2), "100");
}

} // namespace
} // namespace torre
