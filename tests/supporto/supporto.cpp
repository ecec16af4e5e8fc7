#include "supporto/supporto.h"

#include "app/finestre.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace torre::prova {

void programma_headless::SetUp() {
    std::string modello = (std::filesystem::temp_directory_path() / "torre-prova-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modello.data()), nullptr);
    cartella = modello;
    imposta_servizi(&servizi);
    avvia_programma((cartella / "torre").string());
}

void programma_headless::TearDown() {
    termina_programma();
    imposta_servizi(nullptr);
    std::error_code e;
    std::filesystem::permissions(cartella, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, e);
    std::filesystem::remove_all(cartella, e);
}

void programma_headless::copia_torre_predefinita() {
    std::filesystem::copy_file(std::string(TORRE_DATI) + "/torre1.tor", cartella / "torre1.tor",
                               std::filesystem::copy_options::overwrite_existing);
}

std::string programma_headless::scrivi_file(const std::string& nome,
                                            const std::string& contenuto) {
    auto p = cartella / nome;
    std::ofstream(p, std::ios::binary) << contenuto;
    return p.string();
}

std::string programma_headless::leggi_file_statico(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

locale_temporaneo::locale_temporaneo(const char* nome) {
    precedente = std::setlocale(LC_ALL, nullptr);
    riuscito = std::setlocale(LC_ALL, nome) != nullptr;
}

locale_temporaneo::~locale_temporaneo() { std::setlocale(LC_ALL, precedente.c_str()); }

std::vector<std::string> righe_crlf(const std::string& contenuto) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t p; (p = contenuto.find("\r\n", inizio)) != std::string::npos; inizio = p + 2)
        righe.push_back(contenuto.substr(inizio, p - inizio));
    if (inizio < contenuto.size()) righe.push_back(contenuto.substr(inizio));
    return righe;
}

} // namespace torre::prova
