// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/limiti.h"
#include "model/ora.h"
#include "model/pressione.h"
#include "model/verifica.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "studi/anno.h"
#include "studi/meteo.h"
#include "supporto/estrazione.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace torre {
namespace {

// A file of rows whose results differ from one to the next, with a few that cannot be
// rated (the wet bulb not below the inlet water) and a few blank lines at known places.
std::string righe_diverse(int n) {
    std::ostringstream f;
    f << "tbu,acqua\n";
    for (int h = 0; h < n; ++h) {
        if (h % 1499 == 0) f << "\n";
        f << (h % 997 == 0 ? 36 : 10 + (h * 7919 % 2000) / 100.0) << ',' << 5000 + h % 4000 << '\n';
    }
    return f.str();
}

// What a run over a file hands on, block after block, in one sequence.
struct corsa {
    std::vector<numero_riga> righe; // of the hours rated, and of the rows set aside
    std::vector<double> thu, potenza;
    std::vector<riga_scartata> scartate;
    std::size_t blocchi = 0;
};

corsa leggi_con(const std::string& file, unsigned fili) {
    corsa c;
    const valori_mancanti v{35, 7000, 4950, pressione_atmosferica};
    valuta_file_meteo(
        file, v, {1.2, -0.65, true, 0.8, 1.8},
        [&](const blocco_anno& b) {
            ++c.blocchi;
            EXPECT_EQ(b.esiti.size(), b.ore.size());
            for (std::size_t i = 0; i < b.ore.size(); ++i) {
                if (!b.esiti[i].valutata) continue;
                c.righe.push_back(b.ore[i].riga);
                c.thu.push_back(b.esiti[i].esito.thu);
                c.potenza.push_back(b.esiti[i].esito.potenza_kw);
            }
            c.scartate.insert(c.scartate.end(), b.scartate.begin(), b.scartate.end());
            return true;
        },
        fili);
    return c;
}

class FileMeteo : public prova::programma_headless {};

TEST_F(FileMeteo, SeveralThreadsHandOnTheBlocksInTheOrderOfTheFileAsOneThreadDoes) {
    const std::string file = scrivi_file("ore.csv", righe_diverse(20000));
    const corsa uno = leggi_con(file, 1);
    ASSERT_EQ(uno.righe.size() + uno.scartate.size(), 20000u);
    EXPECT_GT(uno.blocchi, 4u) << "the run spans several blocks";
    EXPECT_TRUE(std::is_sorted(uno.righe.begin(), uno.righe.end()));
    ASSERT_EQ(uno.scartate.size(), 21u); // every 997th row, from the first
    // The first row of data is line 3 (a blank line comes first); the line of each row
    // counts the blank lines before it.
    EXPECT_EQ(uno.scartate[0].riga, 3);
    EXPECT_EQ(uno.scartate[1].riga, 3 + 997);
    EXPECT_EQ(uno.righe.front(), 4);
    EXPECT_EQ(uno.righe.back(), 20000 + 1 + (19999 / 1499 + 1));
    for (unsigned fili : {2u, 3u, 8u}) {
        const corsa molti = leggi_con(file, fili);
        // Bit for bit: the same computation on the same inputs, whatever thread ran it.
        EXPECT_EQ(molti.righe, uno.righe) << fili;
        EXPECT_EQ(molti.thu, uno.thu) << fili;
        EXPECT_EQ(molti.potenza, uno.potenza) << fili;
        ASSERT_EQ(molti.scartate.size(), uno.scartate.size()) << fili;
        for (std::size_t i = 0; i < uno.scartate.size(); ++i) {
            EXPECT_EQ(molti.scartate[i].riga, uno.scartate[i].riga) << fili;
            EXPECT_EQ(molti.scartate[i].motivo, uno.scartate[i].motivo) << fili;
        }
    }
    // Each hour's result is that hour's own rating.
    const ingresso_verifica seconda{10 + 7919 % 2000 / 100.0, 35, 5001, 4950,
                                    pressione_atmosferica};
    EXPECT_EQ(uno.thu[0], verifica_torre(seconda, {1.2, -0.65, true, 0.8, 1.8}).thu);
}

// Whatever thread rated a block, each hour handed on carries its own rating.
TEST_F(FileMeteo, EachHourOfSeveralThreadsCarriesItsOwnRating) {
    const std::string file = scrivi_file("proprie.csv", righe_diverse(9000));
    const caratteristica_torre t{1.2, -0.65, true, 0.8, 1.8};
    std::size_t ore = 0;
    numero_riga ultima = 0;
    valuta_file_meteo(
        file, {35, 7000, 4950, pressione_atmosferica}, t,
        [&](const blocco_anno& b) {
            for (std::size_t i = 0; i < b.ore.size(); ++i) {
                EXPECT_GT(b.ore[i].riga, ultima);
                ultima = b.ore[i].riga;
                if (!b.esiti[i].valutata) continue;
                ++ore;
                EXPECT_EQ(b.esiti[i].esito.thu, verifica_torre(b.ore[i].ingresso, t).thu)
                    << "riga " << b.ore[i].riga;
            }
            return true;
        },
        3);
    EXPECT_EQ(ore, 9000u - 10); // every 997th row cannot be rated
}

// Rows set aside on reading (the wet bulb not below the inlet water) and rows the rating
// refuses (an L/G beyond the model's) in the same blocks, and blocks with one kind only or
// none: each block hands on all of its own, in the order of the file, however many blocks
// came before it.
TEST_F(FileMeteo, EachBlockHandsOnItsOwnRowsSetAsideInTheOrderOfTheFile) {
    std::ostringstream f;
    f << "tbu,acqua\n";
    std::vector<numero_riga> attese;
    for (int h = 0; h < 12000; ++h) {
        const int blocco = h / 2048;
        const bool lettura = blocco % 3 != 1 && h % 101 == 0;
        const bool valutazione = blocco % 3 != 2 && h % 89 == 0 && !lettura;
        f << (lettura ? 36 : 20) << ',' << (valutazione ? 9e6 : 7000) << '\n';
        if (lettura || valutazione) attese.push_back(h + 2);
    }
    const std::string file = scrivi_file("scartate.csv", f.str());
    for (unsigned fili : {1u, 3u}) {
        std::vector<numero_riga> righe;
        valuta_file_meteo(
            file, {35, 7000, 4950, pressione_atmosferica}, {1.2, -0.65, true, 0.8, 1.8},
            [&](const blocco_anno& b) {
                std::size_t rifiutate = 0;
                for (const ora_valutata& v : b.esiti) rifiutate += v.valutata ? 0 : 1;
                EXPECT_GE(b.scartate.size(), rifiutate);
                for (const riga_scartata& x : b.scartate) righe.push_back(x.riga);
                return true;
            },
            fili);
        EXPECT_EQ(righe, attese) << fili;
    }
}

TEST_F(FileMeteo, ALineLongerThanTheReaderTakesIsSetAsideWholeNotReadCut) {
    // Read whole, the flow is "7000 ... x", no number; cut at 4096 characters, it would read
    // as 7000 and the row be rated.
    const std::string lunga = "20,7000" + std::string(lunghezza_riga_meteo, ' ') + "x\n";
    const std::string file = scrivi_file("lunga.csv", "tbu,acqua\n20,7000\n" + lunga + "21,7000");
    const corsa c = leggi_con(file, 2);
    EXPECT_EQ(c.righe, (std::vector<numero_riga>{2, 4})) << "the last line has no line feed";
    ASSERT_EQ(c.scartate.size(), 1u);
    EXPECT_EQ(c.scartate[0].riga, 3);
    EXPECT_EQ(c.scartate[0].motivo, "riga di oltre 4096 caratteri: non letta");
}

TEST_F(FileMeteo, AHeaderTheReaderCannotUseNamesTheFile) {
    for (const auto& [contenuto, messaggio] :
         {std::pair{"", "file meteo vuoto: manca la riga di intestazione"},
          {"tbs,acqua\n30,7000\n",
           "l'intestazione deve nominare la colonna tbu, oppure tbs e ur"}}) {
        const std::string file = scrivi_file("male.csv", contenuto);
        try {
            leggi_con(file, 1);
            ADD_FAILURE() << messaggio;
        } catch (const errore_dati& e) {
            EXPECT_EQ(std::string(e.what()), "file meteo " + file + ": " + messaggio);
        }
    }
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
    std::vector<numero_riga> tenute;
    for (const ora_meteo& o : m.ore) {
        tenute.push_back(o.riga);
        EXPECT_LE(o.ingresso.tbu, *o.tbs) << o.riga;
        EXPECT_GE(o.ingresso.tbu, -10) << o.riga;
    }
    EXPECT_EQ(tenute, (std::vector<numero_riga>{2, 7, 12, 14, 15}));
    EXPECT_EQ(m.scartate.size(), righe.size() - 1 - tenute.size());
    for (const riga_scartata& s : m.scartate) EXPECT_FALSE(s.motivo.empty()) << s.riga;
}

// The wet bulbs from dry bulb and humidity are worked four hours together: every hour kept
// has the one it has alone, and the hours whose wet bulb then reaches the inlet water are set
// aside among the rows set aside on reading, in the order of the file.
TEST(LeggiMeteo, WetBulbsWorkedTogetherKeepEachHourAndTheOrderOfTheFile) {
    const std::vector<std::string> righe = {
        "tbs,ur", "30,40", "40,100", "abc,50", "25,50", "38,95", "20,60", "99.9,50",
        "37,100", "10,30", "15,50",  "45,80",  "12,70", "",      "-5,20", "40,99"};
    const meteo_letto m = leggi_meteo(righe, {35, 7000, 4950});
    EXPECT_EQ(m.senza_bulbo, 0u);
    std::vector<numero_riga> tenute, scartate;
    for (const ora_meteo& o : m.ore) {
        tenute.push_back(o.riga);
        EXPECT_EQ(o.ingresso.tbu, tbu_da_tbs_ur(*o.tbs, *o.ur)) << o.riga;
    }
    for (const riga_scartata& s : m.scartate) scartate.push_back(s.riga);
    EXPECT_EQ(tenute, (std::vector<numero_riga>{2, 5, 7, 10, 11, 13, 15}));
    EXPECT_EQ(scartate, (std::vector<numero_riga>{3, 4, 6, 8, 9, 12, 16}));
    for (const numero_riga r : {3, 6, 9, 12, 16}) {
        const auto s = std::find_if(m.scartate.begin(), m.scartate.end(),
                                    [&](const riga_scartata& x) { return x.riga == r; });
        EXPECT_NE(s->motivo.find(latino("(da bulbo secco e umidità) non inferiore")),
                  std::string::npos)
            << r << ": " << s->motivo;
    }
    // An EPW's hours each at its station's pressure: four at one pressure go together, four
    // at several one at a time.
    std::vector<std::string> epw = {"LOCATION,Prova,IT,,ITA,000000,45.00,9.00,1.0,200"};
    epw.resize(8, "COMMENTS 1,");
    const char* pressioni[] = {"92000", "93000", "999999", "92000", "95000",
                               "95000", "95000", "95000",  "96000"};
    for (int h = 0; h < 9; ++h)
        epw.push_back("2001,7,1," + std::to_string(h + 1) + ",60,x," + std::to_string(15 + h) +
                      ".5,12.0," + std::to_string(40 + 5 * h) + "," + pressioni[h] + ",0");
    const meteo_letto e = leggi_meteo(epw, {35, 7000, 4950});
    ASSERT_EQ(e.ore.size(), 9u);
    for (const ora_meteo& o : e.ore)
        EXPECT_EQ(o.ingresso.tbu, tbu_da_tbs_ur(*o.tbs, *o.ur, o.ingresso.pressione)) << o.riga;
}

// A header with ";" takes a decimal comma (or a point) in its numbers; a header with ","
// takes a point only, and a row with more fields than its header is set aside, never read
// with its columns shifted.
// Blanks around the names of a header, as a spreadsheet may leave them, name the columns.
TEST(LeggiMeteo, HeaderNamesAreReadWithoutTheBlanksAroundThem) {
    const struct {
        const char *intestazione, *riga;
    } casi[] = {{" tbu , acqua ", "20,6000"},
                {"\ttbu\t;\tacqua\t", "20;6000"},
                {"tbu ,acqua\r", "20,6000\r"}};
    for (const auto& c : casi) {
        const meteo_letto m = leggi_meteo({c.intestazione, c.riga}, {35, 7000, 4950, 101325});
        ASSERT_EQ(m.ore.size(), 1u) << c.intestazione;
        EXPECT_EQ(m.ore[0].ingresso.tbu, 20) << c.intestazione;
        EXPECT_EQ(m.ore[0].ingresso.acqua, 6000) << c.intestazione;
    }
}

TEST(LeggiMeteo, DecimalCommaIsReadInFilesSeparatedBySemicolonsOnly) {
    struct caso {
        const char* intestazione;
        const char* riga;
        double tbu, thin;   // when rated
        const char* motivo; // the reason, when set aside
    };
    const caso casi[] = {
        {"tbu;thin", "20,5;35,25", 20.5, 35.25, nullptr},
        {"tbu;thin", "20.5;35", 20.5, 35, nullptr},
        {"tbu;thin", " 20,5 ; 35 ", 20.5, 35, nullptr},
        {"tbu;thin", "1.020,5;35", 0, 0,
         "bulbo umido (tbu): il valore \"1.020,5\" non è un numero (separatore decimale: la "
         "virgola o il punto)"},
        {"tbu;thin", "20,5,1;35", 0, 0, "bulbo umido (tbu): il valore \"20,5,1\" non è un numero"},
        {"tbu,thin", "20.5,35", 20.5, 35, nullptr},
        {"tbu,thin", "20,35,", 20, 35, nullptr},
        {"thin,tbu", "35,5,20", 0, 0,
         "la riga ha 3 campi, l'intestazione 2 (una virgola decimale in un file separato da "
         "virgole?"},
        {"tbu,thin", "20;5,35", 0, 0,
         "bulbo umido (tbu): il valore \"20;5\" non è un numero (usare il punto"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.intestazione) + " | " + c.riga);
        const meteo_letto m = leggi_meteo({c.intestazione, c.riga}, {30, 7000, 4950});
        if (c.motivo) {
            EXPECT_TRUE(m.ore.empty());
            ASSERT_EQ(m.scartate.size(), 1u);
            EXPECT_EQ(m.scartate[0].motivo.rfind(latino(c.motivo), 0), 0u) << m.scartate[0].motivo;
            continue;
        }
        ASSERT_EQ(m.ore.size(), 1u) << (m.scartate.empty() ? "" : m.scartate[0].motivo);
        EXPECT_EQ(m.ore[0].ingresso.tbu, c.tbu);
        EXPECT_EQ(m.ore[0].ingresso.thin, c.thin);
    }
}

// Random number texts of every form a file may hold, in files separated by commas and by
// semicolons: a row is kept exactly when the full number reader reads a flow the model
// covers, and its value has that reading's bits, whichever way the field was read.
TEST(LeggiMeteo, EveryNumberTextReadsAsTheFullReaderReadsIt) {
    prova::estrazione e(2026);
    const auto cifre = [&](int n) {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += static_cast<char>('0' + static_cast<int>(e.uniforme(0, 10)));
        return s;
    };
    const auto tra = [&](int a, int b) { return static_cast<int>(e.uniforme(a, b + 1)); };
    for (int k = 0; k < 20000; ++k) {
        const bool punto_e_virgola = k % 2 == 1;
        std::string t =
            std::array<const char*, 4>{"", "", "-", "+"}[static_cast<std::size_t>(tra(0, 3))];
        t += cifre(tra(0, 18));
        if (tra(0, 3) > 0)
            t += std::string(1, punto_e_virgola && tra(0, 1) ? ',' : '.') + cifre(tra(0, 18));
        if (tra(0, 9) == 0) t += "e" + std::to_string(tra(-30, 30));
        // A character that makes no number, then maybe digits (a comma separates the fields
        // of a CSV).
        if (tra(0, 19) == 0)
            t += std::string(1, "x.,"[tra(0, punto_e_virgola ? 2 : 1)]) + cifre(tra(0, 2));
        testo letto = t;
        if (punto_e_virgola) std::replace(letto.begin(), letto.end(), ',', '.');
        double atteso = 0;
        const bool numero = leggi_numero(letto, atteso) == lettura_numero::numero;
        const std::string intestazione = punto_e_virgola ? "tbu;acqua" : "tbu,acqua";
        const std::string riga = (punto_e_virgola ? "20;" : "20,") + t;
        const meteo_letto m = leggi_meteo({intestazione, riga}, {35, 7000, 4950});
        SCOPED_TRACE(riga);
        ASSERT_EQ(m.ore.size(), numero && portata_ammessa(atteso) ? 1u : 0u)
            << (m.scartate.empty() ? "" : m.scartate[0].motivo);
        if (!m.ore.empty()) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(m.ore[0].ingresso.acqua),
                      std::bit_cast<std::uint64_t>(atteso));
        }
    }
}

// An EPW hour without a valid station pressure takes the pressure of the file's elevation
// (the LOCATION line's last field), or the site's when that is no elevation.
TEST(LeggiMeteo, EpwHoursWithoutStationPressureTakeTheElevationsPressure) {
    const double sito = 99000;
    struct caso {
        const char* altitudine;
        const char* pressione; // the hour's field 10
        double attesa;         // Pa
        bool sostitutiva;
    };
    const double a_800 = pressione_standard_kpa(800) * 1000;
    const caso casi[] = {
        {"800.0", "92000", 92000, false},
        {"800.0", "999999", a_800, true},
        {"800.0", "40000", a_800, true},
        {"800.0", "", a_800, true},
        {"800.0", "abc", a_800, true},
        {"abc", "999999", sito, true},
        {"6000", "999999", sito, true},
        {"-400", "999999", pressione_standard_kpa(-400) * 1000, true},
        // The station's own from 50 to 110 kPa, both ends included; below or above, the
        // site's when the file gives no elevation.
        {"abc", "50000", 50000, false},
        {"abc", "49999", sito, true},
        {"abc", "110000", 110000, false},
        {"abc", "110001", sito, true},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.altitudine) + " | " + c.pressione);
        std::vector<std::string> righe = {
            std::string("LOCATION,Prova,IT,,ITA,000000,45.00,9.00,1.0,") + c.altitudine};
        righe.resize(8, "COMMENTS 1,");
        righe.push_back(std::string("2001,7,1,1,60,x,25.0,12.0,50,") + c.pressione + ",0");
        const meteo_letto m = leggi_meteo(righe, {35, 7000, 4950, sito});
        ASSERT_EQ(m.ore.size(), 1u) << (m.scartate.empty() ? "" : m.scartate[0].motivo);
        EXPECT_DOUBLE_EQ(m.ore[0].ingresso.pressione, c.attesa);
        EXPECT_EQ(m.ore[0].pressione_sostitutiva, c.sostitutiva);
        // The wet bulb follows from the hour's own pressure.
        EXPECT_DOUBLE_EQ(m.ore[0].ingresso.tbu, tbu_da_tbs_ur(25, 50, c.attesa));
    }
    EXPECT_NEAR(a_800, 92076, 1);
}

TEST(RiepilogoAnno, NoHourRatedIsAnErrorWithTheFirstRowsNotASummaryOfZeros) {
    blocco_anno b;
    b.scartate = {{2, "motivo a"}, {3, "motivo b"}, {4, "motivo c"}, {9, "motivo d"}};
    riepilogo_anno r;
    r.limite = 25;
    prime_scartate prime{3, {}};
    r.aggiungi(b);
    prime.aggiungi(b);
    EXPECT_FALSE(r.thu_minima.has_value());
    EXPECT_FALSE(r.thu_media().has_value());
    ASSERT_EQ(prime.righe.size(), 3u);
    try {
        richiedi_ore_valutate(r, prime.righe, "meteo.csv");
        ADD_FAILURE() << "no hour rated accepted";
    } catch (const errore_dati& e) {
        EXPECT_EQ(std::string(e.what()),
                  "nessuna ora valutata nel file meteo meteo.csv: 4 righe scartate, le prime:\n"
                  "riga 2: motivo a\nriga 3: motivo b\nriga 4: motivo c");
    }
    EXPECT_THROW(richiedi_ore_valutate(riepilogo_anno{}, {}, "meteo.csv"), errore_dati);
}

// The summary of blocks as they pass is that of all their hours at once.
TEST(RiepilogoAnno, BlocksAddUpToTheSummaryOfTheirHours) {
    const double thu[] = {25.5, 31, 27.25, 22, 30.5};
    riepilogo_anno r;
    r.limite = 30;
    for (int k = 0; k < 2; ++k) { // two blocks: hours 0-2, then 3-4 and a row set aside
        blocco_anno b;
        for (int i = 3 * k; i < std::min(3 * k + 3, 5); ++i) {
            ora_meteo o;
            o.pressione_sostitutiva = i == 1;
            ora_valutata v;
            v.valutata = true;
            v.esito.thu = thu[i];
            v.esito.potenza_kw = 1000.0 * (i + 1);
            b.ore.push_back(o);
            b.esiti.push_back(v);
        }
        if (k == 1) {
            b.ore.push_back({});
            ora_valutata scartata;
            scartata.motivo = "motivo";
            b.esiti.push_back(scartata);
            b.scartate.push_back({9, "motivo"});
        }
        r.aggiungi(b);
    }
    EXPECT_EQ(r.ore, 5u);
    EXPECT_EQ(r.scartate, 1u);
    EXPECT_EQ(*r.thu_minima, 22);
    EXPECT_EQ(*r.thu_massima, 31);
    EXPECT_DOUBLE_EQ(*r.thu_media(), (25.5 + 31 + 27.25 + 22 + 30.5) / 5);
    EXPECT_EQ(r.ore_sopra_limite, 2u);
    EXPECT_DOUBLE_EQ(r.energia_mwh, 15);
    EXPECT_EQ(r.ore_pressione_sostitutiva, 1u);
}

} // namespace
} // namespace torre
