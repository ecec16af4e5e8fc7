// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The total pressure of the air at the tower's site: typed in kPa, or from the altitude by
// the standard atmosphere. Values outside what the psychrometrics cover are an errore_dati
// naming the field.

namespace torre {

inline constexpr double pressione_minima_kpa = 50.0;
inline constexpr double pressione_massima_kpa = 110.0;
inline constexpr double altitudine_minima_m = -500.0;
inline constexpr double altitudine_massima_m = 5000.0;

// A pressure in Pa the psychrometrics cover; a value that is not a number is none.
inline bool pressione_ammessa(double pa) {
    return pa >= pressione_minima_kpa * 1000 && pa <= pressione_massima_kpa * 1000;
}

// Pressure of the standard atmosphere at altitude z (m above sea level), kPa.
double pressione_standard_kpa(double z);

// The site pressure in Pa from a value typed in kPa; out of 50 … 110 kPa is an errore_dati.
double pressione_da_kpa(double kpa);

// The site pressure in Pa from an altitude in m; out of -500 … 5000 m is an errore_dati.
double pressione_da_altitudine(double z);

} // namespace torre
