// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture of the plotting tests: the program started headless, a recording canvas in place
// of the screen and the printer, and helpers that prepare one device for a drawing.
#include "piattaforma/tela.h"
#include "plot/grafica.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <string>
#include <vector>

namespace torre::prova {

class banco_grafico : public programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        stato_grafico.tela_schermo = &tela;
    }

    // The screen of the headless services (1024 x 768): drawing area 1014 x 688.
    void su_schermo() {
        stato_grafico.dispositivo_corrente = dispositivo_schermo;
        inizia_dispositivo();
        tela.pulisci();
    }
    void su_stampante(int larghezza_pagina, int altezza_pagina) {
        auto& s = stato_grafico;
        s.dispositivo_corrente = dispositivo_stampante;
        s.tela_stampante = &tela;
        s.larghezza_pagina = larghezza_pagina;
        s.altezza_pagina = altezza_pagina;
        inizia_dispositivo();
        tela.pulisci();
    }
    // Opens a DXF drawing in the test folder; chiudi_dxf writes it.
    std::string su_dxf(const std::string& nome) {
        auto& s = stato_grafico;
        s.nome_file_dxf = (cartella / nome).string();
        s.dispositivo_corrente = dispositivo_dxf;
        inizia_dispositivo();
        return s.nome_file_dxf;
    }
    std::vector<std::string> righe_file(const std::string& percorso) {
        return righe_crlf(leggi_file(percorso));
    }
    // The lines from the ENTITIES section on, the header left out: "  0", "SECTION", "  2",
    // "ENTITIES", "  0", then the first entity.
    std::vector<std::string> righe_entita(const std::string& percorso) {
        std::vector<std::string> r = righe_file(percorso);
        auto sezione = std::find(r.begin(), r.end(), "ENTITIES");
        EXPECT_GE(sezione - r.begin(), 3) << "nessuna sezione ENTITIES in " << percorso;
        if (sezione - r.begin() < 3) return r;
        return std::vector<std::string>(sezione - 3, r.end());
    }

    tela_registrata tela;
};

} // namespace torre::prova
