#include "app/anno.h"
#include "app/meteo.h"
#include "numeric/errori.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace torre {
namespace {

// Hours whose results differ from one to the next, with a few that cannot be rated (the
// wet bulb not below the inlet water) at known places.
std::vector<ora_meteo> ore_diverse(int n) {
    std::vector<ora_meteo> ore(static_cast<std::size_t>(n));
    for (int h = 0; h < n; ++h) {
        ora_meteo& o = ore[static_cast<std::size_t>(h)];
        o.riga = h + 2;
        o.ingresso = {10 + (h * 7919 % 2000) / 100.0, 35, 5000.0 + h % 4000, 4950,
                      pressione_atmosferica};
        if (h % 997 == 0) o.ingresso.tbu = 36;
    }
    return ore;
}

TEST(ValutaAnno, SeveralThreadsGiveEachHourItsOwnResultsAsOneThreadDoes) {
    const std::vector<ora_meteo> ore = ore_diverse(20000);
    const torre_oraria t{1.2, -0.65, true, 0.8, 1.8};
    const std::vector<ora_valutata> uno = valuta_anno(ore, t, 1);
    ASSERT_EQ(uno.size(), ore.size());
    EXPECT_FALSE(uno[997].valutata);
    EXPECT_TRUE(uno[998].valutata);
    for (unsigned fili : {2u, 3u, 8u}) {
        std::atomic<std::size_t> fatte{0};
        const std::vector<ora_valutata> molti = valuta_anno(ore, t, fili, &fatte);
        ASSERT_EQ(molti.size(), ore.size()) << fili;
        EXPECT_EQ(fatte.load(), ore.size()) << fili;
        for (std::size_t i = 0; i < ore.size(); ++i) {
            ASSERT_EQ(molti[i].valutata, uno[i].valutata) << fili << " " << i;
            if (!uno[i].valutata) {
                EXPECT_EQ(molti[i].motivo, uno[i].motivo);
                continue;
            }
            // Bit for bit: the same computation on the same inputs, whatever thread ran it.
            ASSERT_EQ(molti[i].esito.thu, uno[i].esito.thu) << fili << " " << i;
            ASSERT_EQ(molti[i].esito.potenza_kw, uno[i].esito.potenza_kw) << fili << " " << i;
        }
    }
    // Each hour's result is that hour's own rating.
    for (std::size_t i : {std::size_t{1}, std::size_t{4321}, ore.size() - 1})
        EXPECT_EQ(uno[i].esito.thu, valuta_ora(ore[i].ingresso, t).thu) << i;
}

TEST(LeggiMeteo, ValuesForEveryRowAreCheckedByTheNamesTheUserGave) {
    const std::array<testo, 3> nomi = {"--thin", "--acqua", "--aria"};
    EXPECT_NO_THROW(controlla_valori_mancanti({35, 7000, 4950}, nomi));
    struct caso {
        valori_mancanti v;
        const char* inizio; // of the message
    };
    const caso casi[] = {{{200, 7000, 4950}, "--thin: temperatura di 200 "},
                         {{35, -1, 4950}, "--acqua: portata massica acqua di -1 kg/h"},
                         {{35, 7000, 0}, "--aria: portata massica aria nulla"},
                         {{35, 1e9, 1}, "rapporto L/G"}};
    for (const auto& c : casi) {
        try {
            controlla_valori_mancanti(c.v, nomi);
            ADD_FAILURE() << c.inizio << ": accepted";
        } catch (const errore_dati& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.inizio, 0), 0u) << e.what();
        }
    }
}

TEST(LeggiMeteo, NoComputingReachesARowOutsideTheRanges) {
    // Every hour kept holds values the model covers; the wet bulb follows only from a dry
    // bulb and a humidity that passed.
    const std::vector<std::string> righe = {
        "tbs,ur", "30,40",   "1e308,50",  "-1e308,50", "3022222222222222222222222222,-0",
        "60,100", "-10,0",   "60.0001,0", "25,100.01", "25,nan",
        "inf,50", "30,1e-9", "0x10,50",   "+25,+50",   " 25 , 50 "};
    const meteo_letto m = leggi_meteo(righe, {35, 7000, 4950});
    std::vector<int> tenute;
    for (const ora_meteo& o : m.ore) {
        tenute.push_back(o.riga);
        EXPECT_LE(o.ingresso.tbu, *o.tbs) << o.riga;
        EXPECT_GE(o.ingresso.tbu, -10) << o.riga;
    }
    EXPECT_EQ(tenute, (std::vector<int>{2, 7, 12, 14, 15}));
    EXPECT_EQ(m.scartate.size(), righe.size() - 1 - tenute.size());
    for (const riga_scartata& s : m.scartate) EXPECT_FALSE(s.motivo.empty()) << s.riga;
}

TEST(RiepilogoAnno, NoHourRatedIsAnErrorWithTheFirstRowsNotASummaryOfZeros) {
    meteo_letto m;
    m.scartate = {{2, "motivo a"}, {3, "motivo b"}, {4, "motivo c"}, {9, "motivo d"}};
    const riepilogo_anno r = riassumi(m, {}, 25.0);
    EXPECT_FALSE(r.thu_minima.has_value());
    EXPECT_FALSE(r.thu_media.has_value());
    try {
        richiedi_ore_valutate(r, m.scartate, "meteo.csv");
        ADD_FAILURE() << "no hour rated accepted";
    } catch (const errore_dati& e) {
        EXPECT_EQ(std::string(e.what()),
                  "nessuna ora valutata nel file meteo meteo.csv: 4 righe scartate, le prime:\n"
                  "riga 2: motivo a\nriga 3: motivo b\nriga 4: motivo c");
    }
    EXPECT_THROW(richiedi_ore_valutate(r, {}, "meteo.csv"), errore_dati);
}

} // namespace
} // namespace torre
