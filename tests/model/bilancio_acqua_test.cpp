// SPDX-License-Identifier: GPL-3.0-or-later
// The water balance worked by hand, and the evaporation Merkel's leaving air implies.
#include "model/bilancio_acqua.h"

#include "model/costanti.h"
#include "model/psicro.h"
#include "numeric/errori.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace torre {
namespace {

TEST(BilancioAcqua, HandExample) {
    // 500 m³/h circulating, 1000 kg/h evaporated, the defaults: 0.005 % drift, 4 cycles.
    // Drift 500000 x 0.00005 = 25 kg/h; blowdown 1000 / 3 - 25 = 308.33 kg/h; make-up
    // 1000 + 25 + 308.33 = 1333.33 kg/h, which is also evaporation x 4 / 3: the salts the
    // make-up brings in at 1 leave in drift and blowdown at 4.
    const bilancio_acqua b = calcola_bilancio_acqua(1000, 500000);
    EXPECT_DOUBLE_EQ(b.evaporazione, 1000);
    EXPECT_DOUBLE_EQ(b.deriva, 25);
    EXPECT_NEAR(b.spurgo, 308.3333333, 1e-6);
    EXPECT_NEAR(b.reintegro, 1333.3333333, 1e-6);
    EXPECT_NEAR(b.reintegro, (b.deriva + b.spurgo) * 4, 1e-9);

    // 6 cycles and 0.02 % drift: 100 kg/h drift, 1000 / 5 - 100 = 100 kg/h blowdown.
    const bilancio_acqua c = calcola_bilancio_acqua(1000, 500000, {0.02, 6});
    EXPECT_DOUBLE_EQ(c.deriva, 100);
    EXPECT_DOUBLE_EQ(c.spurgo, 100);
    EXPECT_DOUBLE_EQ(c.reintegro, 1200);

    // A drift above what the cycles ask leaves no blowdown, never a negative one.
    const bilancio_acqua d = calcola_bilancio_acqua(100, 1e6, {0.05, 4});
    EXPECT_DOUBLE_EQ(d.deriva, 500);
    EXPECT_DOUBLE_EQ(d.spurgo, 0);
    EXPECT_DOUBLE_EQ(d.reintegro, 600);
}

TEST(BilancioAcqua, RefusesWhatHasNoBalance) {
    struct caso {
        double evaporazione, circolante;
        parametri_acqua a;
        const char* parola;
    };
    const caso casi[] = {
        {1000, 5e5, {0.005, 1}, "cicli"},   {1000, 5e5, {0.005, 0.5}, "cicli"},
        {1000, 5e5, {0.005, NAN}, "cicli"}, {1000, 5e5, {-0.01, 4}, "deriva"},
        {1000, 5e5, {NAN, 4}, "deriva"},    {1000, 5e5, {150, 4}, "deriva"},
        {-1, 5e5, {}, "evaporazione"},      {1000, 0, {}, "circolante"},
    };
    for (const caso& c : casi) {
        try {
            calcola_bilancio_acqua(c.evaporazione, c.circolante, c.a);
            ADD_FAILURE() << "accettato: " << c.parola;
        } catch (const errore_dati& e) {
            EXPECT_NE(std::string(e.what()).find(c.parola), std::string::npos) << e.what();
        }
    }
}

TEST(BilancioAcqua, MerkelEvaporationLeavesTheAirSaturatedAtItsEnthalpy) {
    // Air saturated at a 20 °C wet bulb, L/G 1, 10 K of range: the air gains 41.86 kJ/kg.
    const double p = 101325;
    const double x_in = titolo_saturazione(20, p);
    const double h_out = entalpia_satura(20, p) + calore_specifico_acqua * 10;
    const double e = evaporazione_merkel(x_in, 3600, h_out, p); // kg/h for 1 kg/s of air
    const double x_out = x_in + e / 3600 * 1000;
    // The leaving air: saturated, and with the enthalpy the heat balance gives.
    double basso = 20, alto = 50; // bisection for the saturated air of enthalpy h_out
    for (int i = 0; i < 100; ++i)
        (entalpia_satura((basso + alto) / 2, p) > h_out ? alto : basso) = (basso + alto) / 2;
    const double t = (basso + alto) / 2;
    EXPECT_NEAR(x_out, titolo_saturazione(t, p), 1e-9);
    // Most of the heat leaves as latent heat: 41.86 kW against e x 2.45 MJ/kg.
    EXPECT_GT(e / 3600 * 2450, 0.7 * 41.86);
    EXPECT_LT(e / 3600 * 2450, 41.86);
}

} // namespace
} // namespace torre
