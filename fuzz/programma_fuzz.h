// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: the program started headless in a temporary program folder
// (removed when the fuzzer ends), commands run as its buttons run them, and a check that
// aborts with a message, so that libFuzzer keeps the input that broke it.
#include "app/avvio.h"
#include "numeric/testo.h"
#include "piattaforma/servizi_headless.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace torre::fuzz {

// The temporary program folder, once created; never destroyed, so that the exit and
// death handlers can still use it.
inline std::filesystem::path*& cartella_creata() {
    static std::filesystem::path* cartella = nullptr;
    return cartella;
}

inline void rimuovi_cartella() {
    std::error_code e;
    if (cartella_creata() != nullptr) std::filesystem::remove_all(*cartella_creata(), e);
}

[[noreturn]] inline void fallito(const char* cosa, const std::string& dettaglio = {}) {
    std::fprintf(stderr, "fuzz: violato: %s %s\n", cosa, dettaglio.c_str());
    rimuovi_cartella();
    std::abort();
}

inline void verifica(bool condizione, const char* cosa, const std::string& dettaglio = {}) {
    if (!condizione) fallito(cosa, dettaglio);
}

// The program folder of the headless program, created on first use and removed at exit or
// when a sanitizer ends the run.
inline const std::filesystem::path& cartella_programma() {
    if (cartella_creata() == nullptr) {
        // Memory-backed when available: the tower writer syncs every file it writes.
        std::filesystem::path base = std::filesystem::temp_directory_path();
        std::error_code e;
        if (std::filesystem::is_directory("/dev/shm", e)) base = "/dev/shm";
        std::string modello = (base / "torre-fuzz-XXXXXX").string();
        if (::mkdtemp(modello.data()) == nullptr) fallito("cartella temporanea non creata");
        cartella_creata() = new std::filesystem::path(modello);
        std::atexit(rimuovi_cartella);
        __sanitizer_set_death_callback(rimuovi_cartella);
    }
    return *cartella_creata();
}

// Runs a command as a button does. An error that ends it must be one of the program's own,
// with its message: anything else is a defect that reached the user as "errore imprevisto".
template <class F> bool esegui(servizi_headless& servizi, F&& comando) {
    const std::size_t prima = servizi.errori.size();
    const bool riuscito = esegui_comando(std::forward<F>(comando));
    verifica(riuscito == (servizi.errori.size() == prima), "esito e messaggi d'errore discordi");
    if (!riuscito)
        verifica(servizi.errori.back().rfind("errore imprevisto", 0) != 0,
                 "errore non previsto dal programma:", servizi.errori.back());
    return riuscito;
}

// (Re)starts the program headless with fresh services, so that every input starts from the
// same state; the services live until the process ends.
inline servizi_headless& avvia_headless() {
    static servizi_headless servizi;
    servizi = servizi_headless{};
    imposta_servizi(&servizi);
    avvia_programma((cartella_programma() / "torre").string());
    return servizi;
}

} // namespace torre::fuzz
