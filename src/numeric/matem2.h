// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Linear systems and least-squares polynomial fits. Every array argument is taken by value:
// the routines work on their own copies and never change the caller's data.
#include "numeric/aiuti.h"

#include <array>
#include <span>

namespace torre {

// Largest system: 15 equations in 15 unknowns (polynomials up to degree 14).
inline constexpr int massimo_incognite = 15;

// Rows and columns 1..15 (index 0 unused), as the solver addresses them.
using matrice_sistema =
    std::array<std::array<double, massimo_incognite + 1>, massimo_incognite + 1>;
// Right-hand side, entries 1..15 (index 0 unused).
using termini_sistema = std::array<double, massimo_incognite + 1>;

// ln(x) / ln(10). x <= 0 is an errore_aritmetico.
double logaritmo_decimale(double x);

void scambia(double& a, double& b);

// The power of ten by which the fit divides its abscissae, for the absolute value xmax of
// the largest one: 10^(k+1) with k = Trunc(logaritmo_decimale(xmax)) + 1 when k > 0,
// otherwise 1. An xmax of 0 has no logarithm and gives 1.
double fattore_scala(double xmax);

// Solves the n x n system matrice * s = termini_noti (leading block, indices 1..n) and writes
// s into soluzione[0..n-1]. The matrix is made lower triangular by clearing, from the last
// column to the second, the elements above the diagonal with combinations of neighbouring
// rows; forward substitution follows. A diagonal element that is exactly zero after the
// elimination sets `singolare` (never cleared here) and, since the substitution would divide
// by it, ends in an errore_aritmetico; so does a solution that overflows. n outside 1..15 or
// a `soluzione` shorter than n is an errore_indice.
void risolvi_sistema(matrice_sistema matrice, termini_sistema termini_noti, int n,
                     std::span<double> soluzione, bool& singolare);

// Least-squares polynomial y = a0 + a1 x + ... + ag x^g over the points 1..numero_punti;
// a0..ag go to coefficienti[0..g]. The abscissae are divided by a power of ten before the
// normal equations are formed and the coefficients scaled back afterwards. grado outside
// 0..14, numero_punti outside 1..900 or too few coefficients are an errore_indice.
void minimi_quadrati_polinomio(vettore_curva x, vettore_curva y, int grado, int numero_punti,
                               std::span<double> coefficienti);

} // namespace torre
