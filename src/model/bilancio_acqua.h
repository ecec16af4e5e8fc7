// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
// What a tower consumes of water: the evaporation of a rating, the drift carried off as
// droplets (a share of the circulating water), the blowdown that keeps the salts at the
// chosen cycles of concentration, and the make-up that replaces all three. Flows in any one
// unit (kg/h in the program). Plain functions, safe from several threads.
#include "model/psicro.h"
#include "numeric/testo.h"

namespace torre {

inline constexpr double deriva_predefinita = 0.005; // % of the circulating water
inline constexpr double cicli_predefiniti = 4;

struct parametri_acqua {
    double deriva_percento = deriva_predefinita;
    double cicli = cicli_predefiniti; // concentration of the circulating water over the make-up
};

struct bilancio_acqua {
    double evaporazione;
    double deriva;
    double spurgo;    // evaporation / (cycles - 1) - drift; none where the drift alone suffices
    double reintegro; // evaporation + drift + blowdown
};

// Whether a balance can be made with drift and cycles: cycles above 1, a drift between 0 and
// 100 %.
inline bool parametri_acqua_ammessi(const parametri_acqua& a) {
    return a.cicli > 1 && a.cicli < INFINITY && a.deriva_percento >= 0 && a.deriva_percento <= 100;
}

// What is wrong with drift and cycles, naming the value; empty when they are admitted.
testo problema_parametri_acqua(const parametri_acqua& a);

// The balance of a tower evaporating `evaporazione` out of `circolante`. Cycles not above 1, a
// negative drift or one above 100 %, a negative evaporation or a circulating flow that is not
// positive are an errore_dati naming the value.
bilancio_acqua calcola_bilancio_acqua(double evaporazione, double circolante,
                                      const parametri_acqua& a = {});

// The evaporation Merkel's assumptions imply: the air, entering with humidity ratio x_in
// (g/kg of dry air), leaves saturated at its leaving enthalpy h_uscita (kJ/kg of dry air), on
// the program's psychrometrics. In the unit of portata_aria, the dry-air flow.
double evaporazione_merkel(double x_in, double portata_aria, double h_uscita,
                           double pressione = pressione_atmosferica);

} // namespace torre
