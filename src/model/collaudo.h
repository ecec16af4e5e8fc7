// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The acceptance test of a tower by the characteristic-curve method, on the acceptance code's
// psychrometrics (model/psicro_atc.h): the measured point is brought to the design fan power
// and air density, its KaV/L (model/kavl.h) fixes the tower's characteristic line of slope
// m, and where that line meets the design demand curve gives the L/G the tower can handle;
// over the design L/G, its capability. Plain functions over plain values.
#include "model/kavl.h"

#include <optional>

namespace torre {

// A design or measured operating point: water flow kg/h, temperatures °C, fan power kW,
// barometric pressure Pa.
struct punto_collaudo {
    double portata_acqua = 0, calda = 0, fredda = 0, tbu = 0, tbs = 0, potenza = 0;
    double pressione = pressione_atmosferica;
};

// Where the fans stand: induced draft moves the leaving air, forced draft the entering air.
enum class tiraggio { indotto, forzato };

// The air the fans move: temperature °C, humidity ratio g/kg, density kg/m³ of moist air,
// specific volume m³ per kg of dry air.
struct aria_ventilatori {
    double t, x, densita, volume;
};

// The air the fans move at a point run at L/G = lg (leaving air saturated at the enthalpy of
// the air line's hot end).
aria_ventilatori aria_mossa(const punto_collaudo& p, double lg, tiraggio t);

// The test L/G at the design fan power and air density:
// (L/G)d × (Lt/Ld) × (Wd/Wt)^(1/3) × (ρt/ρd)^(1/3) × (vt/vd). With induced draft the test's
// leaving air depends on the result: iterated until its enthalpy settles.
struct lg_corretto {
    double lg;
    aria_ventilatori progetto, prova;
    int iterazioni;
};
lg_corretto lg_prova_corretto(const punto_collaudo& progetto, const punto_collaudo& prova,
                              double lg_progetto, tiraggio t);

struct esito_collaudo {
    double lg_prova; // test L/G at the design fan power and density
    aria_ventilatori aria_progetto, aria_prova;
    esito_kavl kavl_prova;                   // KaV/L of the test duty at lg_prova
    double kavl_somma_prova;                 // the program's ten-step sum × 4.186
    double kavl_progetto;                    // KaV/L the design duty demands at the design L/G
    double a_prova, a_progetto;              // the lines K = a (L/G)^m through T and P
    double lg_capacita;                      // where the test line meets the design demand
    double kavl_capacita;                    // KaV/L there
    double capacita;                         // lg_capacita / design L/G × 100, %
    std::optional<double> fredda_prevista;   // cold water of the tested tower at design duty
    std::optional<double> deviazione_fredda; // fredda_prevista - design cold water, K
};

// A point that the test needs: the duty within reach (model/kavl.h), dry bulb not below the
// wet bulb, power positive, pressure 50 … 110 kPa. Otherwise an errore_dati naming the field
// and the point (cosa).
void controlla_punto_collaudo(const punto_collaudo& p, const char* cosa);

// An input out of physical reach (see controlla_punto_collaudo, L/G, m, a duty out of reach,
// no crossing within L/G 0.1 … 10) is an errore_dati naming the field and the point.
esito_collaudo valuta_collaudo(const punto_collaudo& progetto, const punto_collaudo& prova,
                               double lg_progetto, double m, tiraggio t = tiraggio::indotto);

} // namespace torre
