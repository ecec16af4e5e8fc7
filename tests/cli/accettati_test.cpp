// SPDX-License-Identifier: GPL-3.0-or-later
// The last accepted outputs: every case of tests/accettati/casi must print and write exactly
// what is kept there. A deliberate change rewrites them with scripts/accetta.sh, so the diff
// shows which lines it moves; anything else moving is an accident.
#include "supporto/supporto.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace torre {
namespace {

namespace fs = std::filesystem;
const fs::path accettati = TORRE_ACCETTATI;

struct caso {
    std::string nome;
    std::vector<std::string> argomenti;
};

std::vector<caso> leggi_casi() {
    std::vector<caso> casi;
    std::ifstream f(accettati / "casi");
    for (std::string riga; std::getline(f, riga);) {
        if (riga.empty() || riga[0] == '#') continue;
        std::istringstream s(riga);
        caso c;
        s >> c.nome;
        for (std::string a; s >> a;) c.argomenti.push_back(a);
        casi.push_back(c);
    }
    return casi;
}

class UsciteAccettate : public prova::programma_headless {};

TEST_F(UsciteAccettate, EveryCasePrintsAndWritesWhatWasAccepted) {
    const auto casi = leggi_casi();
    ASSERT_FALSE(casi.empty());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path lavoro = cartella / c.nome;
        fs::create_directory(lavoro);
        fs::copy_file(fs::path(TORRE_DATI) / "torre1.tor", lavoro / "torre1.tor");
        std::map<std::string, std::string> ingressi{
            {"torre1.tor", leggi_file((lavoro / "torre1.tor").string())}};
        for (const auto& f : fs::directory_iterator(accettati / "ingressi")) {
            fs::copy_file(f.path(), lavoro / f.path().filename());
            ingressi[f.path().filename().string()] = leggi_file(f.path().string());
        }

        const auto e = prova::esegui_cli(lavoro, c.argomenti);
        std::string uscita;
        for (const auto& r : e.uscita) uscita += r + "\n";
        EXPECT_EQ(uscita, leggi_file((accettati / (c.nome + ".txt")).string()));

        std::set<std::string> scritti;
        for (const auto& f : fs::directory_iterator(lavoro)) {
            const auto nome = f.path().filename().string();
            const auto testo = leggi_file(f.path().string());
            if (ingressi.count(nome) && ingressi[nome] == testo) continue;
            scritti.insert(nome);
            EXPECT_EQ(testo, leggi_file((accettati / (c.nome + "." + nome)).string())) << nome;
        }
        std::set<std::string> attesi;
        for (const auto& f : fs::directory_iterator(accettati)) {
            const auto nome = f.path().filename().string();
            if (nome.rfind(c.nome + ".", 0) == 0 && nome != c.nome + ".txt")
                attesi.insert(nome.substr(c.nome.size() + 1));
        }
        EXPECT_EQ(scritti, attesi);
    }
}

} // namespace
} // namespace torre
