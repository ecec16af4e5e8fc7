// torre-cli: the program's windows driven without a display. Ratings, series and tower
// fits run exactly as the desktop program runs them; the report areas go to stdout.
#include "cli/comune.h"
#include "cli/comandi.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* uso = R"(uso: torre-cli COMANDO [opzioni]

Comandi:
  --help                 questo testo
)";

} // namespace

int main(int argc, char** argv) {
    using namespace torre::cli;
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    if (argomenti.empty()) {
        std::cerr << uso;
        return esito_uso;
    }
    const std::string comando = argomenti.front();
    argomenti.erase(argomenti.begin());
    if (comando == "--help" || comando == "-h" || comando == "help") {
        std::cout << uso;
        return esito_ok;
    }
    try {
        for (const auto& c : elenco_comandi())
            if (c.nome == comando) return c.esegui(argomenti);
        throw errore_uso{"comando sconosciuto: " + comando};
    } catch (const errore_uso& e) {
        std::cerr << "torre-cli: " << e.messaggio << "\n\n" << uso;
        return esito_uso;
    }
}
