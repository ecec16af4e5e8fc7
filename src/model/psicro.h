// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Properties of moist air at a total pressure (the program's own unless the caller gives the
// site's), and the bisection solvers that invert them. Temperatures in °C, humidity ratio in g/kg
// of dry air, relative humidity in %, enthalpy in kJ/kg of dry air, pressure in Pa. The vapour
// pressure is defined from -10 °C upwards: a temperature below that is an errore_dati naming it.

namespace torre {

inline constexpr double pressione_atmosferica = 101335.0; // Pa, the program's default

double pressione_saturazione(double t);
double titolo_saturazione(double t, double pressione = pressione_atmosferica);
double titolo_da_ur(double ur, double t, double pressione = pressione_atmosferica);
double umidita_relativa(double x, double t, double pressione = pressione_atmosferica);
double entalpia_aria(double x, double t);
double entalpia_satura(double t, double pressione = pressione_atmosferica);

double tbs_da_tbu_ur(double tbu, double ur, double pressione = pressione_atmosferica);
double ur_da_tbu_tbs(double tbs, double tbu, double pressione = pressione_atmosferica);
double temperatura_da_entalpia(double h, double pressione = pressione_atmosferica);

// The same solvers, also giving how many times they evaluated the property they invert
// (for ur_da_tbu_tbs: how many calls of tbs_da_tbu_ur).
double tbs_da_tbu_ur_contato(double tbu, double ur, int& valutazioni,
                             double pressione = pressione_atmosferica);
double ur_da_tbu_tbs_contato(double tbs, double tbu, int& iterazioni,
                             double pressione = pressione_atmosferica);
double temperatura_da_entalpia_contato(double h, int& valutazioni,
                                       double pressione = pressione_atmosferica);

} // namespace torre
