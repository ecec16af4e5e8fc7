// SPDX-License-Identifier: GPL-3.0-or-later
// torre-cli's language: chosen by the locale or by --lingua, every line of stdout and stderr
// in it, JSON and CSV the same in both languages.
#include "supporto/italiano_catalogo.h"
#include "supporto/supporto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace torre {
namespace {

class LinguaCli : public prova::comando_cli {
  protected:
    prova::esecuzione in(const std::string& locale, const std::vector<std::string>& argomenti) {
        return prova::esegui_cli(cartella, argomenti, locale);
    }
    static std::string unite(const std::vector<std::string>& righe) {
        std::string t;
        for (const auto& r : righe) t += r + "\n";
        return t;
    }
};

TEST_F(LinguaCli, TheLocaleOrTheOptionChoosesAndAWrongLanguageIsAUsageError) {
    struct caso {
        const char* locale;
        std::vector<std::string> argomenti;
        const char* atteso; // in the first line of the help
    };
    const caso casi[] = {
        {"it_IT.UTF-8", {"--help"}, "uso: torre-cli COMANDO [opzioni]"},
        {"en_US.UTF-8", {"--help"}, "usage: torre-cli COMMAND [options]"},
        {"en_GB.UTF-8", {"calcola", "--help"}, "usage:"},
        {"it_IT.UTF-8", {"--lingua", "en", "--help"}, "usage: torre-cli COMMAND [options]"},
        {"it_IT.UTF-8", {"--help", "--lingua=en"}, "usage: torre-cli COMMAND [options]"},
        {"en_US.UTF-8", {"--lingua", "it", "--help"}, "uso: torre-cli COMANDO [opzioni]"},
        {"C.UTF-8", {"--help"}, "uso: torre-cli COMANDO [opzioni]"},
    };
    for (const auto& c : casi) {
        const auto e = in(c.locale, c.argomenti);
        ASSERT_EQ(e.stato, 0) << c.locale;
        ASSERT_FALSE(e.uscita.empty());
        EXPECT_EQ(e.uscita.front().rfind(c.atteso, 0), 0u) << c.locale << ": " << e.uscita.front();
    }
    // After "--" an argument is the command's, whatever it says.
    EXPECT_NE(in("it_IT.UTF-8", {"elabora", "--", "--lingua"}).errori.find("--lingua"),
              std::string::npos);
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"--lingua", "fr", "--help"}, {"--lingua"}, {"--lingua="}}) {
        const auto e = in("it_IT.UTF-8", a);
        EXPECT_EQ(e.stato, 2);
        EXPECT_NE(e.errori.find("--lingua"), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find("(it o en)"), std::string::npos) << e.errori;
    }
    EXPECT_NE(in("en_US.UTF-8", {"--lingua", "fr"}).errori.find("(it or en)"), std::string::npos);
}

// The help of torre-cli and of each command is English through and through: no line of
// Italian prose (a word such as "della" or "il") comes out as the Italian help has it.
TEST_F(LinguaCli, TheHelpHasNoItalianLeft) {
    const std::vector<std::string> parole = {" il ",    " la ",  " le ",  " di ",
                                             " della ", " del ", " dei ", " per ",
                                             " con ",   " non ", " che ", " sono "};
    for (const char* comando :
         {"", "calcola", "serie", "elabora", "kavl", "poppe", "domanda", "collaudo", "anno"}) {
        std::vector<std::string> a = {"--help"};
        if (*comando) a.insert(a.begin(), comando);
        const auto it = in("it_IT.UTF-8", a), en = in("en_US.UTF-8", a);
        ASSERT_EQ(it.stato, 0);
        const std::string inglese = unite(en.uscita);
        std::size_t prosa = 0;
        for (const std::string& r : it.uscita) {
            const std::string riga = " " + r + " ";
            bool italiana = false;
            for (const auto& p : parole) italiana = italiana || riga.find(p) != std::string::npos;
            if (!italiana) continue;
            ++prosa;
            EXPECT_EQ(inglese.find(r + "\n"), std::string::npos) << comando << ": " << r;
        }
        EXPECT_GT(prosa, 2u) << comando;
    }
}

// A message written in pieces (std::cerr flushes after each) is translated as one line.
TEST_F(LinguaCli, MessagesOnStandardErrorAreTranslatedWholeLineByLine) {
    scrivi_file("m.csv", "tbu,tbs\n20,30\n40,30\nabc,30\n");
    const auto e = in("en_US.UTF-8", {"anno", "m.csv", "--torre", "a.tor"});
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(e.errori.find("row 3 skipped: wet bulb (tbu) of 40 \xC2\xB0"
                            "C above the dry bulb (tbs) of 30 \xC2\xB0"
                            "C"),
              std::string::npos)
        << e.errori;
    EXPECT_NE(e.errori.find("row 4 skipped: wet bulb (tbu): the value \"abc\""), std::string::npos)
        << e.errori;
    const auto it = in("it_IT.UTF-8", {"anno", "m.csv", "--torre", "a.tor"});
    EXPECT_NE(it.errori.find("riga 3 saltata: bulbo umido (tbu) di 40"), std::string::npos);
    // The CSV of the hours is the same in both languages.
    EXPECT_EQ(unite(e.uscita), unite(it.uscita));
    const auto uso = in("en_US.UTF-8", {"calcola", "--tbu", "abc"});
    EXPECT_EQ(uso.stato, 1);
    EXPECT_NE(uso.errori.find("the value \"abc\" is not a number"), std::string::npos)
        << uso.errori;
}

// Every message of wrong input has its English: each line of standard error differs from
// the Italian one (the names in it, options and files, stay).
TEST_F(LinguaCli, EveryMessageOfWrongInputIsInEnglish) {
    const std::string curve_guida =
        std::string(TORRE_SORGENTI_PROVE) + "/../docs/esempi/curve_prestazione.csv";
    // An acceptance test over the curves of `file`, with a design and a test point.
    const auto collaudo_curve = [](const std::string& file) {
        return std::vector<std::string>{"collaudo",
                                        "--curve",
                                        file,
                                        "--progetto",
                                        "100000,38,29,24,30,75",
                                        "--prova",
                                        "95000,36.3,27.9,23.1,28.5,78",
                                        "--lg-progetto",
                                        "1.3"};
    };
    const std::vector<std::vector<std::string>> casi = {
        {"calcola", "--torre", "a.tor", "--tbu", "80"},
        {"calcola", "--torre", "a.tor", "--tbu", "abc"},
        {"calcola", "--torre", "a.tor", "--acqua", "0"},
        {"calcola", "--torre", "a.tor", "--aria", "1e12"},
        {"calcola", "--torre", "a.tor", "--thin", "20"},
        {"calcola", "--torre", "a.tor", "--tbs", "10"},
        {"calcola", "--torre", "a.tor", "--aria", "1"},
        {"calcola", "--pressione", "20"},
        {"calcola", "--altitudine", "9000"},
        {"calcola", "--metodo", "xx"},
        {"calcola", "--cicli", "1"},
        {"calcola", "--torre", "manca.tor"},
        {"calcola", "--boh", "3"},
        {"calcola", "--formato", "xml"},
        {"elabora", "a.tor", "--aria", "abc"},
        {"kavl", "--fredda", "30", "--calda", "25", "--tbu", "20", "--lg", "1"},
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "35", "--ur", "130", "--acqua", "1",
         "--aria", "1"},
        {"poppe", "--calda", "40", "--fredda", "45", "--tbs", "35", "--tbu", "20", "--acqua",
         "1000", "--aria", "1000"},
        {"collaudo", "--progetto", "1,2", "--prova", "90000,37,28.4,23.5,29,80", "--lg-progetto",
         "1.3"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova", "90000,37,28.4,23.5,29,80",
         "--lg-progetto", "1.3", "--torre", "a.tor", "--tolleranza", "200"},
        {"anno", "manca.csv"},
        {"domanda", "--torre", "a.tor", "--tbu", "80"},
        // The plant's year, the acceptance test's curves and points, the inlet air of poppe.
        {"anno", "meteo.csv", "--setpoint", "24"},
        {"anno", "meteo.csv", "--carico", "5000"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "24", "--aria-minima", "150"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "24", "--ventilatori", "x"},
        {"collaudo", "--curve", "curve.csv", "--progetto", "100000,38,29,24,30,75", "--prova",
         "90000,37,28.4,23.5,29,70", "--lg-progetto", "1.3"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "90000,37,28.4,23.5,29,5e-324", "--lg-progetto", "1.3", "--m", "-0.6"},
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "70", "--tbu", "24", "--acqua",
         "1000", "--aria", "1000"},
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "30", "--tbu", "30", "--acqua",
         "1000", "--aria", "1000"},
        // The year's plant options and load column.
        {"anno", "meteo.csv", "--carico", "0"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "70"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "24", "--aria-minima", "0"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "24", "--aria-naturale", "150"},
        {"anno", "meteo.csv", "--carico", "30", "--setpoint", "24", "--potenza-ventilatori", "-2"},
        {"anno", "meteo.csv", "--antigelo", "--acqua-minima", "80"},
        {"anno", "carico.csv", "--torre", "a.tor"},
        // The acceptance test: each wrong point of the curves, readings beyond them (a test
        // flow in another unit; a test far above the curves), wrong and missing options.
        collaudo_curve("negativo.csv"),
        collaudo_curve("ripetuto.csv"),
        collaudo_curve("tbu.csv"),
        collaudo_curve("calda.csv"),
        collaudo_curve("sotto.csv"),
        collaudo_curve("poche.csv"),
        collaudo_curve("testata.csv"),
        {"collaudo", "--curve", curve_guida, "--progetto", "100000,38,29,24,30,75,101.325",
         "--prova", "95,36.3,27.9,23.1,28.5,78,100.2", "--lg-progetto", "1.3"},
        {"collaudo", "--curve", curve_guida, "--progetto", "100000,38,29,24,30,75,101.325",
         "--prova", "95000,50,45,44.5,46,78,100.2", "--lg-progetto", "1.3"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,36.3,27.9,23.1,28.5,78", "--lg-progetto", "abc", "--m", "-0.6"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,36.3,27.9,23.1,28.5,78", "--lg-progetto", "1.3", "--m", "-0.6", "--tiraggio",
         "boh"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,36.3,27.9,23.1,28.5,78", "--m", "-0.6"},
        // Each point named in the messages on its values: design, then test.
        {"collaudo", "--progetto", "100000,38,29,24,30,0", "--prova",
         "95000,36.3,27.9,23.1,28.5,78", "--lg-progetto", "1.3", "--m", "-0.6"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,36.3,27.9,23.1,28.5,78,30", "--lg-progetto", "1.3", "--m", "-0.6"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova", "95000,36.3,27.9,23.1,22,78",
         "--lg-progetto", "1.3", "--m", "-0.6"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,26.3,27.9,23.1,28.5,78", "--lg-progetto", "1.3", "--m", "-0.6"},
        // poppe's inlet air, elabora's air flow and tower file, domanda's range and wet bulb,
        // kavl, a command that does not exist.
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "35", "--tbu", "20", "--acqua",
         "1000"},
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "35", "--titolo", "500", "--acqua",
         "1000", "--aria", "1000"},
        {"poppe", "--calda", "40", "--fredda", "30", "--tbs", "35", "--tbu", "36", "--acqua",
         "1000", "--aria", "1000"},
        {"elabora", "a.tor", "--aria", "0"},
        {"elabora", "a.tor", "--aria", "-3"},
        {"elabora", "rotta.tor"},
        {"elabora", "manca.tor"},
        {"domanda", "--torre", "a.tor", "--range", "0"},
        {"domanda", "--torre", "a.tor", "--range", "80"},
        {"domanda", "--torre", "a.tor", "--tbu", "-20"},
        {"kavl", "--fredda", "30", "--calda", "90", "--tbu", "20", "--lg", "1"},
        {"kavl", "--fredda", "30", "--calda", "40", "--tbu", "20"},
        {"boh"},
        // Options whose own value is wrong: a site pressure that is no number, an empty file.
        {"calcola", "--altitudine", "abc"},
        {"calcola", "--torre="},
    };
    scrivi_file("meteo.csv", "tbu,thin\n20,35\n21,36\n");
    scrivi_file("curve.csv", "portata,range,tbu,fredda\n1,2,3,1e300\n");
    scrivi_file("carico.csv", "tbu,carico\n20,-5\n21,5e12\n22,abc\n");
    scrivi_file("rotta.tor", "nome\n10\nabc\n");
    const std::string testata = "portata,range,tbu,fredda\n";
    scrivi_file("negativo.csv", testata + "1,-2,20,25\n");
    scrivi_file("ripetuto.csv", testata + "1,2,20,25\n1,2,20,26\n");
    scrivi_file("tbu.csv", testata + "1,2,80,25\n");
    scrivi_file("calda.csv", testata + "1,2,20,59\n");
    scrivi_file("sotto.csv", testata + "1,2,30,25\n");
    scrivi_file("poche.csv", testata + "1,2,20,25\n2,2,20,25\n");
    scrivi_file("testata.csv", "portata,range\n1,2\n");
    // Words that an English line never holds: a line with one of them was left in Italian.
    const char* italiane[] = {" di ", " deve ", "acqua", " della ", " il ", "punto", "fredda"};
    for (const auto& a : casi) {
        const auto it = in("it_IT.UTF-8", a), en = in("en_US.UTF-8", a);
        ASSERT_NE(it.stato, 0) << a.front() << " " << a.back();
        EXPECT_EQ(it.stato, en.stato);
        std::vector<std::string> righe_it, righe_en;
        for (auto [testo, righe] : {std::pair{&it.errori, &righe_it}, {&en.errori, &righe_en}})
            for (std::size_t i = 0, j; (j = testo->find('\n', i)) != std::string::npos; i = j + 1)
                righe->push_back(testo->substr(i, j - i));
        ASSERT_EQ(righe_it.size(), righe_en.size()) << it.errori << en.errori;
        ASSERT_FALSE(righe_it.empty());
        for (std::size_t i = 0; i < righe_it.size(); ++i) {
            EXPECT_NE(righe_it[i], righe_en[i]);
            // The curves file's columns keep their names in English.
            std::string senza_colonne = righe_en[i];
            if (const auto c = senza_colonne.find("portata,range,tbu,fredda");
                c != std::string::npos)
                senza_colonne.erase(c, 24);
            for (const char* p : italiane)
                EXPECT_EQ(senza_colonne.find(p), std::string::npos) << righe_en[i];
            EXPECT_EQ(prova::italiane_in(righe_en[i]), std::vector<std::string>{}) << righe_en[i];
        }
    }
}

// The report lines of states that the accepted outputs do not show are English too: the
// acceptance test's warnings (limits exceeded, readings beyond the curves' points, a forced
// draft), poppe's supersaturated outlet air, a rating with little air, Poppe's series, the
// demand curves of an unusual duty, elabora with its boxes given.
TEST_F(LinguaCli, ReportLinesOfUnusualStatesAreInEnglish) {
    copia_torre_predefinita();
    const std::string curve_guida =
        std::string(TORRE_SORGENTI_PROVE) + "/../docs/esempi/curve_prestazione.csv";
    const std::vector<std::vector<std::string>> casi = {
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,36.3,27.9,23.1,28.5,78", "--lg-progetto", "1.3", "--m", "-0.6", "--limiti",
         "0.1,0.1,0.1,0.1,0.1,0.1"},
        {"collaudo", "--curve", curve_guida, "--progetto", "100000,38,29,24,30,75,101.325",
         "--prova", "85000,36.3,27.9,19.1,28.5,78,100.2", "--lg-progetto", "1.3", "--limiti",
         "0.1,0.1,0.1,0.1,0.1,0.1"},
        {"collaudo", "--curve", curve_guida, "--progetto", "100000,38,29,24,30,75,101.325",
         "--prova", "95000,36.3,27.9,23.1,28.5,78,100.2", "--lg-progetto", "1.3", "--tiraggio",
         "forzato"},
        {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova",
         "95000,39.3,31.9,23.1,28.5,78", "--lg-progetto", "1.3", "--m", "-0.6"},
        {"poppe", "--calda", "45", "--fredda", "30", "--tbs", "10", "--ur", "90", "--acqua", "1000",
         "--aria", "1000"},
        {"calcola", "--aria", "500"},
        {"calcola", "--aria", "500", "--metodo", "poppe"},
        {"serie", "--metodo", "poppe"},
        {"domanda", "--tbu", "10", "--range", "2"},
        {"elabora", "torre1.tor", "--nome", "Tower X", "--aria", "11"},
    };
    for (const auto& a : casi) {
        const auto it = in("it_IT.UTF-8", a), en = in("en_US.UTF-8", a);
        ASSERT_EQ(it.stato, 0) << a.front() << ": " << it.errori;
        ASSERT_EQ(en.uscita.size(), it.uscita.size()) << a.front();
        std::size_t italiane = 0;
        for (std::size_t i = 0; i < en.uscita.size(); ++i) {
            if (prova::italiane_in(it.uscita[i]).empty()) continue;
            ++italiane;
            EXPECT_EQ(prova::italiane_in(en.uscita[i]), std::vector<std::string>{})
                << a.front() << ": " << en.uscita[i];
        }
        EXPECT_GT(italiane, 0u) << a.front() << ": no line to translate";
    }
}

TEST_F(LinguaCli, JsonAndCsvAreTheSameInBothLanguages) {
    copia_torre_predefinita(); // a tower with points to fit
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"calcola", "--torre", "a.tor", "--formato", "json"},
          {"serie", "--torre", "a.tor", "--formato", "csv"},
          {"elabora", "torre1.tor", "--formato", "csv-it"},
          {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova", "90000,37,28.4,23.5,29,80",
           "--lg-progetto", "1.3", "--torre", "a.tor", "--formato", "json"}}) {
        const auto it = in("it_IT.UTF-8", a), en = in("en_US.UTF-8", a);
        EXPECT_EQ(it.stato, 0) << a.front() << it.errori;
        EXPECT_EQ(unite(it.uscita), unite(en.uscita)) << a.front();
    }
    const auto j = nlohmann::json::parse(
        unite(in("en_US.UTF-8", {"calcola", "--torre", "a.tor", "--formato", "json"}).uscita));
    EXPECT_TRUE(j.contains("esito"));
}

} // namespace
} // namespace torre
