#include "supporto/supporto.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace torre {
namespace {

using prova::esecuzione;

class ComandoAnno : public prova::programma_headless {
  protected:
    esecuzione esegui(const std::vector<std::string>& argomenti) {
        return prova::esegui_cli(cartella, argomenti);
    }
    // The rows of the hours (header first) and the summary's values by name.
    static std::vector<std::string> ore(const esecuzione& e) {
        std::vector<std::string> r;
        for (const auto& riga : e.uscita) {
            if (riga.empty()) break;
            r.push_back(riga);
        }
        return r;
    }
    static std::string voce(const esecuzione& e, const std::string& nome) {
        for (const auto& riga : e.uscita)
            if (riga.rfind(nome + ",", 0) == 0) return riga.substr(nome.size() + 1);
        return "(manca " + nome + ")";
    }
    static std::vector<std::string> campi(const std::string& riga) {
        std::vector<std::string> c;
        std::stringstream s(riga);
        for (std::string x; std::getline(s, x, ',');) c.push_back(x);
        return c;
    }
};

// A year of hours with dry bulb and humidity, as a weather station gives them.
TEST_F(ComandoAnno, YearOfHourlyRowsGivesOneRowPerHourAndTheSummary) {
    std::ostringstream csv;
    csv << "ur;tbs\n"; // any order, ";" between fields
    for (int h = 0; h < 8760; ++h) {
        const double tbs = 15 + 10 * std::sin(2 * M_PI * (h / 24.0 - 100) / 365) +
                           5 * std::sin(2 * M_PI * (h % 24 - 9) / 24.0);
        csv << 60 - 20 * std::sin(2 * M_PI * (h % 24 - 9) / 24.0) << ';' << tbs << '\n';
    }
    scrivi_file("anno.csv", csv.str());
    const auto e = esegui({"anno", "anno.csv", "--limite", "22"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    const auto righe = ore(e);
    ASSERT_EQ(righe.size(), 8761u);
    EXPECT_EQ(campi(righe[1])[0], "2"); // the file's line
    EXPECT_EQ(campi(righe[8760])[0], "8761");
    EXPECT_EQ(voce(e, "ore"), "8760");
    EXPECT_EQ(voce(e, "righe_scartate"), "0");
    const double minima = std::stod(voce(e, "t_uscita_acqua_minima_C"));
    const double media = std::stod(voce(e, "t_uscita_acqua_media_C"));
    const double massima = std::stod(voce(e, "t_uscita_acqua_massima_C"));
    EXPECT_LT(minima, media);
    EXPECT_LT(media, massima);
    EXPECT_LT(massima, 35);
    const int sopra = std::stoi(voce(e, "ore_sopra_limite"));
    EXPECT_GT(sopra, 0);
    EXPECT_LT(sopra, 8760);
    // The energy is the sum of the hours' duties, one hour each.
    double somma_kw = 0;
    const auto colonne = campi(righe[0]);
    const auto k = static_cast<std::size_t>(
        std::find(colonne.begin(), colonne.end(), "potenzialita_kW") - colonne.begin());
    ASSERT_LT(k, colonne.size());
    for (std::size_t i = 1; i < righe.size(); ++i) somma_kw += std::stod(campi(righe[i])[k]);
    EXPECT_NEAR(std::stod(voce(e, "energia_MWh")), somma_kw / 1000, 1e-6);
}

TEST_F(ComandoAnno, RowsWithMissingOrImpossibleValuesAreSkippedByLineAndCounted) {
    scrivi_file("ore.csv", "tbu,thin,acqua\n"
                           "20,35,7000\n"
                           ",35,7000\n"    // no wet bulb
                           "20,abc,7000\n" // inlet water not a number
                           "36,35,7000\n"  // wet bulb above the water
                           "20,35,-5\n"    // negative flow
                           "-40,35,7000\n" // below the psychrometrics
                           "22,36,8000\n");
    const auto e = esegui({"anno", "ore.csv"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    const auto righe = ore(e);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(campi(righe[1])[0], "2");
    EXPECT_EQ(campi(righe[2])[0], "8");
    EXPECT_EQ(campi(righe[2])[4], "8000"); // the row's own flow, not the grid's
    EXPECT_EQ(voce(e, "ore"), "2");
    EXPECT_EQ(voce(e, "righe_scartate"), "5");
    for (int riga : {3, 4, 5, 6, 7})
        EXPECT_NE(e.errori.find("riga " + std::to_string(riga) + " saltata"), std::string::npos)
            << riga << "\n"
            << e.errori;
    EXPECT_EQ(e.errori.find("nan"), std::string::npos);
}

TEST_F(ComandoAnno, WeatherFileGivesWetBulbFromDryBulbHumidityAndStationPressure) {
    std::filesystem::copy_file(TORRE_SORGENTI_PROVE "/cli/dati/piccolo.epw",
                               cartella / "piccolo.epw");
    const auto e = esegui({"anno", "piccolo.epw", "--formato", "json"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    std::string testo;
    for (const auto& r : e.uscita) testo += r + "\n";
    const auto d = nlohmann::json::parse(testo);
    ASSERT_EQ(d["ore"].size(), 4u); // two of the six hours miss a value
    EXPECT_EQ(d["scartate"].size(), 2u);
    EXPECT_EQ(d["scartate"][0]["riga"], 12);
    EXPECT_EQ(d["scartate"][1]["riga"], 13);
    EXPECT_EQ(d["riepilogo"]["ore"], 4);
    EXPECT_EQ(d["riepilogo"]["righe_scartate"], 2);
    const auto& prima = d["ore"][0];
    EXPECT_EQ(prima["riga"], 9);
    EXPECT_DOUBLE_EQ(prima["pressione_kPa"].get<double>(), 92.0);
    EXPECT_LT(prima["t_bulbo_umido_C"].get<double>(), 20);
    EXPECT_GT(prima["t_bulbo_umido_C"].get<double>(), 12);
    // A station pressure missing (999999) leaves the site's.
    EXPECT_DOUBLE_EQ(d["ore"][3]["pressione_kPa"].get<double>(), 101.335);
}

TEST_F(ComandoAnno, HeaderWithoutWetBulbOrDryBulbAndHumidityIsRefused) {
    scrivi_file("ore.csv", "tbs,acqua\n30,7000\n");
    const auto e = esegui({"anno", "ore.csv"});
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("tbu"), std::string::npos) << e.errori;
}

TEST_F(ComandoAnno, OneThreadOrAllGiveTheSameRowsInTheSameOrder) {
    std::ostringstream csv;
    csv << "tbu,thin\n";
    for (int h = 0; h < 500; ++h) csv << 15 + (h * 7919 % 100) / 10.0 << ",35\n";
    scrivi_file("ore.csv", csv.str());
    const auto e = esegui({"anno", "ore.csv"});
    ASSERT_EQ(e.stato, 0);
    const auto righe = ore(e);
    ASSERT_EQ(righe.size(), 501u);
    for (int h = 0; h < 500; h += 50)
        EXPECT_DOUBLE_EQ(std::stod(campi(righe[h + 1])[1]), 15 + (h * 7919 % 100) / 10.0) << h;
}

struct caso_sito {
    const char* nome;
    std::vector<std::string> argomenti;
    const char* riga_pressione; // the report's second line, or nullptr for none
};

TEST_F(ComandoAnno, ReportsSayANonDefaultPressureRightAfterTheirFirstLine) {
    const caso_sito casi[] = {
        {"predefinita", {"calcola"}, nullptr},
        {"1000 m", {"calcola", "--altitudine", "1000"}, "pressione atmosferica[kPa] =  89.87"},
        {"kPa", {"calcola", "--pressione", "95.461"}, "pressione atmosferica[kPa] =  95.46"},
        {"serie", {"serie", "--pressione=90"}, "pressione atmosferica[kPa] =  90.00"},
    };
    const auto base = esegui({"calcola"});
    for (const auto& c : casi) {
        const auto e = esegui(c.argomenti);
        ASSERT_EQ(e.stato, 0) << c.nome << e.errori;
        ASSERT_GE(e.uscita.size(), 2u) << c.nome;
        if (!c.riga_pressione) {
            EXPECT_EQ(e.uscita[1].rfind("pressione", 0), std::string::npos) << c.nome;
            continue;
        }
        EXPECT_EQ(e.uscita[1], c.riga_pressione) << c.nome;
        if (c.argomenti[0] == "calcola") {
            EXPECT_NE(e.uscita.back(), base.uscita.back()) << c.nome << ": duty unchanged";
        }
    }
}

TEST_F(ComandoAnno, OutOfRangePressureOrAltitudeIsAUsageErrorNamingTheField) {
    struct caso {
        std::vector<std::string> argomenti;
        const char* campo; // what the message must name
    };
    const caso casi[] = {{{"calcola", "--pressione", "49"}, "pressione atmosferica[kPa]"},
                         {{"calcola", "--altitudine", "5001"}, "altitudine[m]"},
                         {{"elabora", "x.tor", "--altitudine", "-600"}, "altitudine[m]"},
                         {{"anno", "x.csv", "--pressione", "120"}, "pressione atmosferica[kPa]"},
                         {{"calcola", "--pressione", "abc"}, "--pressione"},
                         {{"calcola", "--pressione", "95", "--altitudine", "100"}, "--altitudine"}};
    for (const auto& c : casi) {
        const auto e = esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2) << c.campo;
        EXPECT_NE(e.errori.find(c.campo), std::string::npos) << e.errori;
    }
}

} // namespace
} // namespace torre
