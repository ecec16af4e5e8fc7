// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Axis scales: ranges rounded outward to multiples of a step from the 1-2-5 table.
namespace torre {

inline constexpr int passi_in_tabella = 40;

// T[1..40]: 1, 2 and 5 times each power of ten from 0.00001 to 50000000, then 100000000.
double tabella_passi(int k);

// The k with T[k] <= v < T[k+1]; 1 below the table, 40 from its last entry on.
int trova_intervallo(double v);

enum class estremo { inferiore, superiore };

// v moved outward to a multiple of passo (0 stays 0).
double arrotonda_estremo(double v, estremo quale, double passo);

struct scala_asse {
    double basso, alto, passo;
};

// Both ends rounded with the step T[k+1] / 20, k the table interval of |alto - basso|.
// A span beyond the table is an errore_indice.
scala_asse scala_ottimale(double basso, double alto);

} // namespace torre
