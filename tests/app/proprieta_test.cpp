// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the windows' results over random grids drawn with fixed seeds: every point
// of the three series leaves its water above its wet bulb and below its inlet, and the demand
// chart of the main window crosses each curve where "Calcola" puts the duty.
#include "app/acquisizione.h"
#include "app/curve_domanda.h"
#include "app/diagrammi.h"
#include "app/risultati.h"
#include "app/stato.h"
#include "archivio/torre.h"
#include "model/merkel.h"
#include "numeric/testi_numerici.h"
#include "studi/anno.h"
#include "supporto/supporto.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace torre {
namespace {

class Proprieta : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia();
        leggi_torre(scrivi_file("t.tor", prova::torre_a));
    }
    double uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
    void metti(int riga, double v) { Form2->StringGrid1.cella(1, riga) = testo_numero(v, 0, 3); }
    std::mt19937 g{2026};
};

// The rows of the results window that are a series' table: abscissa, duty, outlet water.
struct riga_serie {
    double x, w, thu;
};

std::vector<std::vector<riga_serie>> tabelle_serie() {
    std::vector<std::vector<riga_serie>> tabelle;
    for (const testo& r : Form4->RichEdit1.righe()) {
        if (r.rfind("TINGR", 0) == 0 || r.rfind("TBU", 0) == 0 || r.rfind("L/G", 0) == 0) {
            tabelle.emplace_back();
            continue;
        }
        std::istringstream s(r);
        riga_serie p{};
        if (!tabelle.empty() && s >> p.x >> p.w >> p.thu) tabelle.back().push_back(p);
    }
    return tabelle;
}

TEST_F(Proprieta, EverySeriesPointLeavesItsWaterBetweenItsWetBulbAndItsInlet) {
    for (int k = 0; k < 12; ++k) {
        const double tbu = uniforme(0, 29), thin = uniforme(26, 55);
        const double acqua = uniforme(1000, 20000), aria = acqua / uniforme(0.3, 4);
        metti(0, tbu);
        metti(1, acqua);
        metti(2, aria);
        metti(3, thin);
        metti(4, tbu + uniforme(0, 10));
        SCOPED_TRACE(testing::Message()
                     << "tbu " << tbu << " thin " << thin << " L/G " << acqua / aria);
        Form4->RichEdit1.pulisci();
        ASSERT_TRUE(esegui_comando([] { Form2->fai_grafico(); }));
        const auto tabelle = tabelle_serie();
        ASSERT_EQ(tabelle.size(), 3u);
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(tabelle[s].size(), 20u);
            for (const riga_serie& p : tabelle[s]) {
                // The first series varies the inlet water, the second the wet bulb.
                const double t_umido = s == 1 ? p.x : tbu, t_ingresso = s == 0 ? p.x : thin;
                EXPECT_GE(p.thu, t_umido - 0.0005) << "serie " << s + 1 << " x " << p.x;
                EXPECT_LT(p.thu, t_ingresso) << "serie " << s + 1 << " x " << p.x;
                EXPECT_GT(p.w, 0);
            }
        }
    }
}

// A grid whose wet bulb or inlet water would put some series point's water at or below its
// wet bulb is refused before any series runs, naming the row.
TEST_F(Proprieta, SeriesThatWouldCoolWaterBelowItsWetBulbAreRefused) {
    const struct {
        double tbu, thin;
        const char* frammento;
    } casi[] = {{30, 45, "bulbo umido sotto i 30"}, {20, 25.2, "acqua in ingresso sopra i 25.2"}};
    for (const auto& c : casi) {
        metti(0, c.tbu);
        metti(3, c.thin);
        metti(4, c.tbu + 2);
        servizi.errori.clear();
        Form4->RichEdit1.pulisci();
        EXPECT_FALSE(esegui_comando([] { Form2->fai_grafico(); }));
        ASSERT_EQ(servizi.errori.size(), 1u);
        EXPECT_NE(utf8(servizi.errori[0]).find(c.frammento), std::string::npos);
        EXPECT_TRUE(Form4->RichEdit1.righe().empty());
    }
}

TEST_F(Proprieta, DemandChartCrossesWhereTheRatingPutsTheDuty) {
    int incroci = 0;
    for (int k = 0; k < 40; ++k) {
        dati_calcolo.pressione = uniforme(85000, 102000);
        const double tbu = uniforme(5, 30), range = uniforme(2, 12);
        const double c = uniforme(0.8, 2.5), m = uniforme(-0.9, -0.3);
        const diagramma_domanda d = calcola_domanda(tbu, range, true, c, m, dati_calcolo.pressione);
        for (const curva_approccio& ca : d.curve) {
            if (!ca.lg_incrocio) continue;
            ++incroci;
            const double lg = *ca.lg_incrocio, thin = tbu + ca.approccio + range;
            const soluzione_range s =
                cerca_range(tbu, thin, c * std::pow(lg, m), lg, nullptr, dati_calcolo.pressione);
            EXPECT_NEAR(thin - s.range - tbu, ca.approccio, 0.02)
                << "tbu " << tbu << " range " << range << " L/G " << lg;
            // The crossing lies on its curve, never past the curve's end.
            ASSERT_FALSE(ca.punti.empty());
            EXPECT_LE(lg, ca.punti.back().lg);
        }
    }
    EXPECT_GT(incroci, 32);
}

// A year of random hours: each rated hour leaves its water above its
// wet bulb, cools it by no more than the difference, and says "saturated" only where a
// little more range would saturate the air.
TEST_F(Proprieta, EveryRatedHourOfAYearLeavesItsWaterAboveItsWetBulb) {
    std::vector<ora_meteo> ore;
    for (int k = 0; k < 3000; ++k) {
        ora_meteo o;
        o.riga = k + 2;
        o.ingresso.tbu = uniforme(-5, 32);
        o.ingresso.thin = std::min(o.ingresso.tbu + uniforme(0.05, 12), 60.0);
        o.ingresso.acqua = uniforme(1000, 20000);
        o.ingresso.aria = o.ingresso.acqua / uniforme(0.2, 6);
        o.ingresso.pressione = uniforme(85000, 102000);
        ore.push_back(o);
    }
    const caratteristica_torre t{1.5, -0.6, false, 0, 0};
    const auto esiti = valuta_ore(ore, t);
    ASSERT_EQ(esiti.size(), ore.size());
    int piccoli = 0;
    for (std::size_t k = 0; k < ore.size(); ++k) {
        const ingresso_verifica& i = ore[k].ingresso;
        ASSERT_TRUE(esiti[k].valutata) << esiti[k].motivo;
        const esito_verifica& e = esiti[k].esito;
        SCOPED_TRACE(testing::Message() << "tbu " << i.tbu << " thin " << i.thin);
        EXPECT_GT(e.thu, i.tbu);
        EXPECT_GT(e.range, 0);
        EXPECT_LT(e.range, i.thin - i.tbu);
        if (e.limitato) {
            const double sopra = e.range + 0.01;
            EXPECT_FALSE(
                somma_merkel(i.thin, sopra, i.tbu, e.lg, nullptr, i.pressione).raggiungibile);
        }
        if (e.range < 1) ++piccoli;
    }
    EXPECT_GT(piccoli, 100);
}

} // namespace
} // namespace torre
