// SPDX-License-Identifier: GPL-3.0-or-later
// Tower file parser and writer on arbitrary file content, with no program started and no
// disk file. The reading is compared with the file's layout worked out independently here
// (lines split at line feeds with one carriage return dropped, every line cut to 4096 and
// lines 1 to 4 to 130 characters, missing lines empty); then what was read is written and read
// again, which must give back the same texts.
#include "model/file_torre.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace torre;

void verifica(bool condizione, const char* cosa, const std::string& dettaglio = {}) {
    if (condizione) return;
    std::fprintf(stderr, "fuzz: violato: %s %s\n", cosa, dettaglio.c_str());
    std::abort();
}

// The file's lines as the format defines them, whole.
std::vector<std::string> righe_attese(const std::string& contenuto) {
    std::vector<std::string> righe;
    std::string corrente;
    for (char ch : contenuto) {
        if (ch != '\n') {
            corrente += ch;
            continue;
        }
        if (!corrente.empty() && corrente.back() == '\r') corrente.pop_back();
        righe.push_back(corrente);
        corrente.clear();
    }
    if (!corrente.empty() && corrente.back() == '\r') corrente.pop_back();
    righe.push_back(corrente);
    righe.resize(righe_file_torre);
    for (auto& r : righe)
        if (r.size() > lunghezza_riga_torre) r.resize(lunghezza_riga_torre);
    return righe;
}

bool contiene_a_capo(const testo& t) {
    return t.find_first_of("\r\n") != testo::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string contenuto(reinterpret_cast<const char*>(dati), n);
    const file_torre letto = leggi_testo_torre(contenuto);

    const std::vector<std::string> righe = righe_attese(contenuto);
    verifica(letto.nome == testo_corto(righe[0]), "nome diverso dalla riga 1");
    verifica(letto.aria == testo_corto(righe[1]), "portata aria diversa dalla riga 2");
    verifica(letto.c == testo_corto(righe[2]), "C diverso dalla riga 3");
    verifica(letto.m == testo_corto(righe[3]), "m diverso dalla riga 4");
    std::size_t i = 4;
    for (const auto& r : letto.celle)
        for (const testo& cella : r) {
            verifica(cella == righe[i], "cella diversa dalla sua riga", std::to_string(i + 1));
            ++i;
        }

    // The writer refuses a carriage return left inside a text; what it writes reads back the
    // same.
    bool rifiutato = contiene_a_capo(letto.nome) || contiene_a_capo(letto.aria) ||
                     contiene_a_capo(letto.c) || contiene_a_capo(letto.m);
    for (const auto& r : letto.celle)
        for (const testo& cella : r) rifiutato = rifiutato || contiene_a_capo(cella);
    std::string scritto;
    try {
        scritto = testo_file_torre(letto);
    } catch (const errore_dati&) {
        verifica(rifiutato, "scrittura rifiutata a torto");
        return 0;
    }
    verifica(!rifiutato, "scrittura riuscita a torto");
    const file_torre riletto = leggi_testo_torre(scritto);
    verifica(riletto.nome == letto.nome && riletto.aria == letto.aria && riletto.c == letto.c &&
                 riletto.m == letto.m && riletto.celle == letto.celle,
             "testi cambiati dalla rilettura");
    return 0;
}
