#include "supporto/supporto.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace torre {
namespace {

using riga_tabella = std::array<std::string, 4>;

const std::vector<riga_tabella> tre_punti = {
    {"35", "25", "20", "10"}, {"35", "26", "20", "8"}, {"35", "24", "20", "12.5"}};

const std::vector<std::string> report_tre_punti = {
    "Modello torre:Tre punti",
    "Punto..Hingr..L/G....NTU.... Husc...Tusc...Range..Pot....THin...TBU",
    "      1  57.18  1.000   0.48  99.04  29.92  10.00 116.28  35.00  20.00",
    "      2  57.18  0.800   0.32  87.32  27.56   9.00  83.72  35.00  20.00",
    "      3  57.18  1.250   0.96 114.74  32.76  11.00 159.88  35.00  20.00",
    "Hingr,Husc[kj/kg] Tusc,Range,THin,TBU[°C] potenza [kw]",
    "-------------------------------------------------------------",
    "Calcolo valori C e m della equazione NTU=C(L/G)^m",
    "C=     0.526 m=     2.474",
    "punto..L/G....NTU.........NTU         ERRORE",
    "              teorico     interpolato %",
    "  1       1.000       0.479     0.526    9.9",
    "  2       0.800       0.318     0.303   -4.6",
    "  3       1.250       0.958     0.914   -4.6",
    "Differenza media in valore assoluto % =    6.4",
};

using prova::esecuzione;

class ComandoElabora : public prova::programma_headless {
  protected:
    std::string torre(const std::string& nome_file, const std::string& aria,
                      const std::vector<riga_tabella>& righe) {
        std::string s = "Tre punti\r\n" + aria + "\r\n    1.0000\r\n    0.5000\r\n";
        for (std::size_t r = 0; r < 50; ++r)
            for (std::size_t k = 0; k < 4; ++k) s += (r < righe.size() ? righe[r][k] : "") + "\r\n";
        return scrivi_file(nome_file, s);
    }

    esecuzione esegui(const std::vector<std::string>& argomenti) {
        return prova::esegui_cli(cartella, argomenti);
    }
};

TEST_F(ComandoElabora, PrintsTheResultsWindowsReport) {
    torre("tre.tor", "10", tre_punti);
    const auto e = esegui({"elabora", "tre.tor"});
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, report_tre_punti);
    EXPECT_EQ(e.errori, "");
}

TEST_F(ComandoElabora, NameAndAirFlowReplacedThenSavedWithTheDefaultExtension) {
    torre("tre.tor", "10", tre_punti);
    const auto e = esegui(
        {"elabora", "tre.tor", "--nome", "Torre più alta", "--aria", "12.5", "--salva", "nuova"});
    EXPECT_EQ(e.stato, 0) << e.errori;
    ASSERT_EQ(e.uscita.size(), 15u);
    EXPECT_EQ(e.uscita[0], "Modello torre:Torre più alta");
    EXPECT_EQ(e.uscita[2].substr(14, 7), "  0.800"); // L/G = 10 / 12.5

    const auto righe = prova::righe_crlf(leggi_file((cartella / "nuova.tor").string()));
    ASSERT_EQ(righe.size(), 204u);
    EXPECT_EQ(righe[0], "Torre pi\xF9 alta"); // the file is in Windows-1252
    EXPECT_EQ(righe[1], "12.5");
    EXPECT_EQ(righe[2].size(), 10u);
    EXPECT_EQ(righe[8], "35");
    EXPECT_EQ(righe[15], "12.5");
}

struct caso_fallito {
    const char* nome;
    std::vector<std::string> argomenti;
    const char* nel_messaggio; // on stderr
    std::size_t righe;         // report lines written before the command ended
};

TEST_F(ComandoElabora, MessagesAndErrorsEndWithStatusOne) {
    torre("tre.tor", "10", tre_punti);
    torre("uno.tor", "10", {tre_punti[0]});
    const caso_fallito casi[] = {
        {"file_mancante", {"elabora", "manca.tor"}, "il file :manca.tor non esiste!", 0},
        {"aria_con_virgola", {"elabora", "tre.tor", "--aria", "8,5"}, "\"8,5\"", 0},
        {"aria_vuota", {"elabora", "tre.tor", "--aria", ""}, "portata aria nulla", 2},
        {"un_solo_punto", {"elabora", "uno.tor", "--salva", "uno_fit.tor"}, "un solo punto", 6},
    };
    for (const auto& c : casi) {
        const auto e = esegui(c.argomenti);
        EXPECT_EQ(e.stato, 1) << c.nome;
        EXPECT_NE(e.errori.find(c.nel_messaggio), std::string::npos) << c.nome << ": " << e.errori;
        EXPECT_EQ(e.uscita.size(), c.righe) << c.nome;
    }
    EXPECT_FALSE(std::filesystem::exists(cartella / "uno_fit.tor"))
        << "a fit that failed is not saved";
}

TEST_F(ComandoElabora, WrongUsageGivesStatusTwoAndTheUsageText) {
    torre("tre.tor", "10", tre_punti);
    const std::vector<std::vector<std::string>> casi = {
        {"elabora"},
        {"elabora", "tre.tor", "altro.tor"},
        {"elabora", "tre.tor", "--sconosciuta", "x"},
        {"elabora", "tre.tor", "--nome"},
    };
    for (const auto& argomenti : casi) {
        const auto e = esegui(argomenti);
        EXPECT_EQ(e.stato, 2) << argomenti.back();
        EXPECT_NE(e.errori.find("elabora FILE"), std::string::npos) << argomenti.back();
        EXPECT_TRUE(e.uscita.empty()) << argomenti.back();
    }
}

} // namespace
} // namespace torre
