// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/matem2.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

// Ordinary power with a whole exponent: x^0 = 1 for every x, zero included.
double potenza_intera(double x, int esponente) {
    double r = 1;
    for (int k = 0; k < esponente; ++k) r *= x;
    return r;
}

} // namespace

double logaritmo_decimale(double x) {
    if (!(x > 0))
        throw errore_aritmetico("logaritmo di un numero non positivo: " +
                                (std::isfinite(x) ? testo_breve(x) : std::string("?")));
    return std::log(x) / std::log(10.0);
}

double fattore_scala(double xmax) {
    if (xmax == 0) return 1;
    const double k = std::trunc(logaritmo_decimale(xmax)) + 1;
    if (k <= 0) return 1;
    const double f = std::pow(10.0, k + 1);
    if (!std::isfinite(f))
        throw errore_aritmetico("minimi quadrati: ascisse troppo grandi da scalare");
    return f;
}

void scambia(double& a, double& b) {
    const double t = a;
    a = b;
    b = t;
}

void risolvi_sistema(matrice_sistema a, termini_sistema b, int n, std::span<double> soluzione,
                     bool& singolare) {
    if (n < 1 || n > massimo_incognite)
        throw errore_indice("sistema lineare: numero di incognite fuori dai limiti 1..15: " +
                            std::to_string(n));
    if (soluzione.size() < static_cast<std::size_t>(n))
        throw errore_indice("sistema lineare: spazio per " + std::to_string(soluzione.size()) +
                            " soluzioni, ne servono " + std::to_string(n));

    // Clear column k above the diagonal, each row with the one below it; the columns already
    // done stay zero, so the matrix ends lower triangular.
    for (int k = n; k >= 2; --k) {
        for (int i = 1; i <= k - 1; ++i) {
            if (a[i][k] == 0) continue;
            if (a[i + 1][k] == 0) {
                for (int j = 1; j <= n; ++j) scambia(a[i][j], a[i + 1][j]);
                scambia(b[i], b[i + 1]);
                continue;
            }
            const double f = -a[i][k] / a[i + 1][k];
            for (int j = 1; j <= n; ++j) a[i + 1][j] *= f;
            b[i + 1] *= f;
            for (int j = 1; j <= n; ++j) a[i][j] += a[i + 1][j];
            b[i] += b[i + 1];
        }
    }

    for (int q = 1; q <= n; ++q)
        if (a[q][q] == 0) singolare = true;

    // Forward substitution; it cannot divide by a zero diagonal element.
    for (int q = 1; q <= n; ++q) {
        if (a[q][q] == 0)
            throw errore_aritmetico(
                "sistema lineare singolare: elemento diagonale nullo nella riga " +
                std::to_string(q));
        double somma = 0;
        for (int l = 1; l <= q - 1; ++l) somma += a[q][l] * soluzione[l - 1];
        const double s = (b[q] - somma) / a[q][q];
        if (!std::isfinite(s))
            throw errore_aritmetico(
                "sistema lineare: la soluzione supera i limiti dei numeri (incognita " +
                std::to_string(q) + ")");
        soluzione[q - 1] = s;
    }
}

void minimi_quadrati_polinomio(vettore_curva x, vettore_curva y, int grado, int numero_punti,
                               std::span<double> coefficienti) {
    if (grado < 0 || grado > massimo_incognite - 1)
        throw errore_indice("minimi quadrati: grado fuori dai limiti 0..14: " +
                            std::to_string(grado));
    if (numero_punti < 1 || numero_punti > vettore_curva::ultimo)
        throw errore_indice("minimi quadrati: numero di punti fuori dai limiti 1..900: " +
                            std::to_string(numero_punti));
    const int n = grado + 1; // unknowns
    if (coefficienti.size() < static_cast<std::size_t>(n))
        throw errore_indice("minimi quadrati: spazio per " + std::to_string(coefficienti.size()) +
                            " coefficienti, ne servono " + std::to_string(n));

    const double scala =
        fattore_scala(std::fabs(massimo_vettore(x, static_cast<std::uint16_t>(numero_punti))));
    for (int i = 1; i <= numero_punti; ++i) x[i] = x[i] / scala;

    // Normal equations.
    matrice_sistema normale{};
    termini_sistema termini{};
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            double somma = 0;
            for (int i = 1; i <= numero_punti; ++i) somma += potenza_intera(x[i], r + c - 2);
            normale[r][c] = somma;
        }
        double somma = 0;
        for (int i = 1; i <= numero_punti; ++i) somma += potenza_intera(x[i], r - 1) * y[i];
        termini[r] = somma;
    }

    bool singolare = false; // the solver's mark; a zero diagonal element throws anyway
    risolvi_sistema(normale, termini, n, coefficienti, singolare);

    for (int r = 1; r <= n; ++r)
        coefficienti[r - 1] = coefficienti[r - 1] / potenza_intera(scala, r - 1);
}

} // namespace torre
