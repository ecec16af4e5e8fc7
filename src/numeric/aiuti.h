// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small numeric and text helpers shared by the model, the reports and the diagrams.
#include "numeric/testo.h"

#include <array>
#include <cstdint>

namespace torre {

// 901 doubles with indices 0 to 900; data sit at 1..n, index 0 is never used. An index
// outside 0..900 is an errore_indice.
class vettore_curva {
  public:
    static constexpr int ultimo = 900;
    double& operator[](int i) { return valori[posizione(i)]; }
    double operator[](int i) const { return valori[posizione(i)]; }
    void azzera() { valori.fill(0.0); }

  private:
    static std::size_t posizione(int i);
    std::array<double, ultimo + 1> valori{};
};

// Largest and smallest of v[1..n]; with n = 0 the result is v[1].
double massimo_vettore(const vettore_curva& v, std::uint16_t n);
double minimo_vettore(const vettore_curva& v, std::uint16_t n);

// base^esponente: 1 when esponente is 0, else 0 when base is 0, else e^(esponente ln base).
// A negative base with a non-zero exponent is an errore_aritmetico.
double potenza(double base, double esponente);

// Letters a to z made capital; every other character (accented ones too) unchanged.
testo maiuscolo(const testo& s);

// The first n characters of s (the empty text when n <= 0); s cut to 130 characters first.
testo tronca_testo(const testo& s, int n);

} // namespace torre
