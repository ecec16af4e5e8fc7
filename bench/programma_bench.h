// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program started headless for a benchmark, as a command finds it.
#include "app/avvio.h"
#include "piattaforma/servizi_headless.h"

namespace torre::banco {

struct programma {
    programma() {
        imposta_servizi(&servizi);
        avvia_programma("/tmp/torre-bench/torre");
    }
    ~programma() {
        termina_programma();
        imposta_servizi(nullptr);
    }
    programma(const programma&) = delete;
    programma& operator=(const programma&) = delete;
    servizi_headless servizi;
};

} // namespace torre::banco
