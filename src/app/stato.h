// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation state shared by the windows and the thermal model, and the curves kept
// for the diagrams. Both live for the whole run of the program and start at zero.
#include "model/psicro.h"
#include "model/verifica.h"
#include "numeric/aiuti.h"
#include "numeric/testo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torre {

struct stato_calcolo {
    std::string cartella_programma;  // folder of the program file, ending with "/"
    double tbu = 0;                  // wet-bulb temperature of the inlet air, °C
    double tbs = 0;                  // dry-bulb temperature of the inlet air, °C
    double portata_acqua = 0;        // water mass flow
    double portata_aria = 0;         // air mass flow
    double thin = 0;                 // inlet (hot) water temperature, °C
    double range = 0;                // cooling of the water, °C
    double thu = 0;                  // outlet water temperature of the tower point last copied in
    double rapporto_lg = 0;          // L/G
    double ntu_torre = 0;            // C (L/G)^m
    double t_aria_uscita = 0;        // outlet air temperature, °C
    bool range_limitato = false;     // the solved range was bounded by the air's saturation
    double potenzialita = 0;         // tower duty
    std::uint8_t n_punti_merkel = 0; // points of the Merkel trace curves
    std::uint8_t n_punti_serie = 0;  // points of a series in x1, y1, y2
    std::uint8_t tipo_serie = 0;     // 1 inlet water, 2 wet bulb, 3 L/G varies
    double pressione = pressione_atmosferica;         // total pressure of the air at the site, Pa
    metodo_verifica metodo = metodo_verifica::merkel; // how "Calcola" rates
    double deriva = deriva_predefinita;               // drift, % of the circulating water
    double cicli = cicli_predefiniti;                 // cycles of concentration
    esito_verifica verifica{};                        // the last rating, as the physics gave it
    std::vector<passo_merkel> passi_verifica;         // and the steps of its traced sum
};

struct curve {
    vettore_curva x1;    // abscissae of the series diagram
    vettore_curva y1;    // duty of each point of a series
    vettore_curva y2;    // outlet water temperature of each point of a series
    vettore_curva tw_ha; // Merkel trace: water temperature (air line)
    vettore_curva tw_hw; // Merkel trace: water temperature (saturation line)
    vettore_curva ha;    // Merkel trace: air enthalpy
    vettore_curva hw;    // Merkel trace: enthalpy of saturated air at the water temperature
};

extern stato_calcolo dati_calcolo;
extern curve curve_grafico;

} // namespace torre
