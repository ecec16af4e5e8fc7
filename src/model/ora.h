// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One hour of a tower's operation: the rating of the tower for the weather and the water of
// that hour, as a plain function over plain values, safe from several threads at once.
#include "model/psicro.h"

namespace torre {

// The tower: its characteristic NTU = C (L/G)^m and the L/G range of the points it was fitted
// from (no range when the tower has no points).
struct torre_oraria {
    double c = 0, m = 0;
    bool con_campo = false;
    double lg_minimo = 0, lg_massimo = 0;
};

// Inputs of one hour. Flows in kg/h, temperatures in °C, pressure in Pa.
struct ingresso_ora {
    double tbu = 0;
    double thin = 0;
    double acqua = 0;
    double aria = 0;
    double pressione = pressione_atmosferica;
};

struct esito_ora {
    double range;         // cooling of the water, °C
    double thu;           // outlet water temperature, °C
    double t_aria_uscita; // outlet air temperature, taken as saturated, °C
    double potenza_kw;    // duty, kW
    double lg;            // L/G
    double ntu;           // C (L/G)^m
    bool limitato;        // the range was bounded by the air's saturation
    bool fuori_campo;     // L/G outside the tower's points
};

// The rating as "&Calcola" makes it. Inputs that cannot be rated (outside model/limiti.h or
// a plausible pressure, wet bulb not below the inlet water) are an errore_dati naming the
// field, checked before any computing; a result that is not finite is an errore_aritmetico.
esito_ora valuta_ora(const ingresso_ora& i, const torre_oraria& t);

// Wet-bulb temperature of air at dry bulb tbs and relative humidity ur (%), on the program's
// wet-bulb line (the enthalpy of the air equals that of saturated air at the wet bulb), to
// 0.0001 °C. A relative humidity outside 0 … 100 % or a dry bulb outside the psychrometrics'
// range (model/limiti.h) is an errore_dati.
double tbu_da_tbs_ur(double tbs, double ur, double pressione = pressione_atmosferica);

} // namespace torre
