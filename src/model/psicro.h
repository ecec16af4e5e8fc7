#pragma once
// Properties of moist air at the atmospheric pressure of the program, and the bisection
// solvers that invert them. Temperatures in °C, humidity ratio in g/kg of dry air,
// relative humidity in %, enthalpy in kJ/kg of dry air, pressure in Pa.

namespace torre {

inline constexpr double pressione_atmosferica = 101335.0;

double pressione_saturazione(double t);
double titolo_saturazione(double t);
double titolo_da_ur(double ur, double t);
double umidita_relativa(double x, double t);
double entalpia_aria(double x, double t);
double entalpia_satura(double t);

double tbs_da_tbu_ur(double tbu, double ur);
double ur_da_tbu_tbs(double tbs, double tbu);
double temperatura_da_entalpia(double h);

} // namespace torre
