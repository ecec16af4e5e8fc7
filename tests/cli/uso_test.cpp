// SPDX-License-Identifier: GPL-3.0-or-later
// torre-cli as a well-behaved command: options, help, usage errors, an output that cannot be
// written, texts from files on a terminal, tower files with constants that are not numbers.
#include "supporto/supporto.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace torre {
namespace {

class UsoCli : public prova::comando_cli {
  protected:
    // Runs a shell command in the test folder; its exit status.
    int shell(const std::string& comando) {
        const int s = std::system(("cd '" + cartella.string() + "' && " + comando).c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
};

TEST_F(UsoCli, OptionsTakeTheirValueAfterAnEqualSign) {
    const auto staccato = esegui({"calcola", "--torre", "a.tor", "--tbu", "21", "--range", "7"});
    const auto unito = esegui({"calcola", "--torre=a.tor", "--tbu=21", "--range=7"});
    EXPECT_EQ(unito.stato, 0) << unito.errori;
    EXPECT_EQ(unito.uscita, staccato.uscita);
    // "--" ends the options: what follows is a file, even when it looks like one.
    scrivi_file("--strano.tor",
                prova::programma_headless::leggi_file_statico((cartella / "a.tor").string()));
    EXPECT_EQ(esegui({"calcola", "--torre", "--strano.tor"}).stato, 0);
    EXPECT_EQ(esegui({"elabora", "--", "--strano.tor"}).errori.find("opzione sconosciuta"),
              std::string::npos);
}

TEST_F(UsoCli, UsageErrorsAreOneLineAndAHint) {
    struct caso {
        const char* nome;
        std::vector<std::string> argomenti;
        const char* prima_riga;
        const char* suggerimento;
    };
    const caso casi[] = {
        {"opzione ignota",
         {"calcola", "--pippo", "1"},
         "torre-cli: opzione sconosciuta: --pippo",
         "Per l'aiuto: torre-cli calcola --help"},
        {"valore mancante",
         {"serie", "--tbu"},
         "torre-cli: manca il valore di --tbu",
         "Per l'aiuto: torre-cli serie --help"},
        {"comando ignoto",
         {"calcolare"},
         "torre-cli: comando sconosciuto: calcolare",
         "Per l'aiuto: torre-cli --help"},
        {"nessun comando", {}, "torre-cli: manca il comando", "Per l'aiuto: torre-cli --help"},
        {"formato ignoto",
         {"calcola", "--formato", "xml"},
         "torre-cli: formato sconosciuto: xml (testo, json, csv o csv-it)",
         "Per l'aiuto: torre-cli calcola --help"},
        {"principale in json",
         {"serie", "--principale", "--formato=json"},
         "torre-cli: --principale vale solo con --formato testo",
         "Per l'aiuto: torre-cli serie --help"},
        {"segnale con valore",
         {"serie", "--principale=1"},
         "torre-cli: --principale non vuole un valore",
         "Per l'aiuto: torre-cli serie --help"},
        {"file mancante",
         {"elabora"},
         "torre-cli: manca il file della torre",
         "Per l'aiuto: torre-cli elabora --help"},
        // An empty name would write a hidden ".DXF" or ".tor".
        {"dxf vuoto dopo uguale",
         {"calcola", "--torre", "a.tor", "--dxf="},
         "torre-cli: --dxf vuole il nome di un file",
         "Per l'aiuto: torre-cli calcola --help"},
        {"dxf vuoto staccato",
         {"serie", "--dxf", ""},
         "torre-cli: --dxf vuole il nome di un file",
         "Per l'aiuto: torre-cli serie --help"},
        {"dxf vuoto del collaudo",
         {"collaudo", "--progetto", "100000,38,29,24,30,75", "--prova", "100000,38,29,24,30,75",
          "--lg-progetto", "1.3", "--dxf="},
         "torre-cli: --dxf vuole il nome di un file",
         "Per l'aiuto: torre-cli collaudo --help"},
        {"dxf vuoto delle curve",
         {"domanda", "--dxf="},
         "torre-cli: --dxf vuole il nome di un file",
         "Per l'aiuto: torre-cli domanda --help"},
        {"salva vuoto",
         {"elabora", "a.tor", "--salva="},
         "torre-cli: --salva vuole il nome di un file",
         "Per l'aiuto: torre-cli elabora --help"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto e = esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_EQ(e.errori, std::string(c.prima_riga) + "\n" + c.suggerimento + "\n");
        EXPECT_TRUE(e.uscita.empty());
    }
    for (const auto& f : std::filesystem::directory_iterator(cartella))
        EXPECT_NE(f.path().filename().string().front(), '.') << f.path();
}

TEST_F(UsoCli, HelpOfEachCommandAndVersion) {
    const auto tutto = esegui({"--help"});
    EXPECT_EQ(tutto.stato, 0);
    for (const char* comando : {"calcola", "serie", "elabora"}) {
        SCOPED_TRACE(comando);
        const auto e = esegui({comando, "--help"});
        EXPECT_EQ(e.stato, 0);
        EXPECT_EQ(e.errori, "");
        ASSERT_GE(e.uscita.size(), 2u);
        EXPECT_EQ(e.uscita[0], "uso:");
        EXPECT_EQ(e.uscita[1].rfind(std::string("  ") + comando + " ", 0), 0u);
        EXPECT_LT(e.uscita.size(), tutto.uscita.size());
    }
    const auto elabora = esegui({"elabora", "--help"});
    for (const auto& r : elabora.uscita) EXPECT_EQ(r.find("--tbu"), std::string::npos);
    const auto v = esegui({"--version"});
    EXPECT_EQ(v.stato, 0);
    ASSERT_EQ(v.uscita.size(), 1u);
    EXPECT_EQ(v.uscita[0].rfind("torre-cli ", 0), 0u);
}

TEST_F(UsoCli, AnOutputThatCannotBeWrittenIsAnError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "manca /dev/full";
    for (const char* argomenti :
         {"calcola --torre a.tor", "serie --torre a.tor --formato json", "--help", "--version"}) {
        SCOPED_TRACE(argomenti);
        EXPECT_EQ(shell(std::string("'" TORRE_CLI "' ") + argomenti + " >/dev/full 2>err.txt"), 1);
        EXPECT_EQ(leggi_file((cartella / "err.txt").string()),
                  "torre-cli: impossibile scrivere sullo standard output: spazio esaurito sul "
                  "disco\n");
    }
}

TEST_F(UsoCli, ControlCharactersFromFilesAreEscapedOnATerminalOnly) {
    scrivi_file("esc.tor", "Torre\x1b]0;titolo\x07 \x1b[31mrossa\r\n10\r\n1.5\r\n-0.6\r\n");
    // On a terminal (script gives the command one): shown escaped, the rest untouched.
    ASSERT_EQ(shell("script -qec \"'" TORRE_CLI "' calcola --torre esc.tor\" /dev/null "
                    ">tty.txt 2>&1"),
              0);
    const std::string sul_terminale = leggi_file((cartella / "tty.txt").string());
    EXPECT_NE(sul_terminale.find("modello:Torre\\x1B]0;titolo\\x07 \\x1B[31mrossa"),
              std::string::npos)
        << sul_terminale;
    EXPECT_EQ(sul_terminale.find('\x1b'), std::string::npos);
    EXPECT_NE(sul_terminale.find("umidità relativa"), std::string::npos);
    // Into a file the bytes stay as they are.
    const auto e = esegui({"calcola", "--torre", "esc.tor"});
    ASSERT_FALSE(e.uscita.empty());
    EXPECT_EQ(e.uscita[0], "modello:Torre\x1b]0;titolo\x07 \x1b[31mrossa");
}

TEST_F(UsoCli, ConstantsThatAreNotNumbersEndTheCommandWithTheFileAndLine) {
    // A tower first loaded well, then one whose m is written with a comma: the rating must
    // not go on with the m of the first.
    scrivi_file("virgola.tor", "Torre V\r\n10\r\n1.5\r\n-0,6\r\n");
    for (const char* comando : {"calcola", "serie"}) {
        SCOPED_TRACE(comando);
        const auto e = esegui({comando, "--torre", "virgola.tor"});
        EXPECT_EQ(e.stato, 1);
        EXPECT_NE(e.errori.find("virgola.tor non ha costanti valide:\nla riga 4 (m) contiene "
                                "\"-0,6\""),
                  std::string::npos)
            << e.errori;
    }
}

TEST_F(UsoCli, ARatingWithoutTheDefaultTowerIsAnError) {
    // A copy of the program in a folder with no torre1.tor: no tower to rate against.
    std::filesystem::copy_file(TORRE_CLI, cartella / "torre-cli");
    EXPECT_EQ(shell("./torre-cli calcola >out.txt 2>err.txt"), 1);
    EXPECT_NE(leggi_file((cartella / "err.txt").string()).find("torre1.tor non esiste!"),
              std::string::npos);
    // With a tower of its own the rating goes on.
    EXPECT_EQ(shell("./torre-cli calcola --torre a.tor >out.txt 2>err.txt"), 0);
}

} // namespace
} // namespace torre
