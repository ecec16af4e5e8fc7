// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rating of a tower for a duty: the one way every caller (the main window's "Calcola",
// each point of the series, each hour of a year) turns inputs into a range, an outlet water,
// an outlet air and a duty. A plain function over plain values, safe from several threads.
#include "model/merkel.h"
#include "model/psicro.h"

#include <optional>

namespace torre {

// What a tower is rated for. Flows in kg/h, temperatures in °C, pressure in Pa. The dry
// bulb, when given, is checked against the wet bulb and gives the inlet air's humidity.
struct ingresso_verifica {
    double tbu = 0;   // wet bulb of the inlet air
    double thin = 0;  // inlet (hot) water
    double acqua = 0; // water flow
    double aria = 0;  // air flow
    double pressione = pressione_atmosferica;
    std::optional<double> tbs = std::nullopt; // dry bulb of the inlet air
};

// The tower: its characteristic NTU = C (L/G)^m and the L/G range of the points it was fitted
// from (no range when the tower has no points).
struct caratteristica_torre {
    double c = 0, m = 0;
    bool con_campo = false;
    double lg_minimo = 0, lg_massimo = 0;
};

// How the duty is integrated through the fill.
enum class metodo_verifica {
    merkel, // the ten-step Merkel sum, the range found by bisection (model/merkel.h)
};

struct esito_verifica {
    double lg;                   // L/G
    double ntu;                  // C (L/G)^m
    double h_in;                 // inlet air enthalpy, saturated at the wet bulb, kJ/kg
    double h_out;                // outlet air enthalpy, kJ/kg
    double range;                // cooling of the water, °C
    double thu;                  // outlet water temperature, °C
    double t_aria_uscita;        // outlet air temperature, taken as saturated, °C
    double potenza_kw;           // duty, kW
    std::optional<double> ur_in; // relative humidity of the inlet air, %, when tbs is given
    bool limitato;               // the range was bounded by the air's saturation
    bool fuori_campo;            // L/G outside the tower's points
};

// Rates the tower `t` for the duty `i`. Inputs that cannot be rated (outside model/limiti.h or
// a plausible pressure, the wet bulb not below the inlet water or above the dry bulb) are an
// errore_dati naming the field, raised before any computing; a result that is not finite is
// an errore_aritmetico. With a sink, the bisection steps and the sum at the solution are
// traced to it.
esito_verifica verifica_torre(const ingresso_verifica& i, const caratteristica_torre& t,
                              traccia_merkel* traccia = nullptr,
                              metodo_verifica metodo = metodo_verifica::merkel);

} // namespace torre
