// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rating every function of the module gives, and its results as arrays.
#include "comune.h"

#include "model/verifica.h"

#include <cmath>

namespace torre::python {

// The one rating of the module: its source changes here alone.
inline esito_verifica valuta(const ingresso_verifica& i, const caratteristica_torre& t) {
    return verifica_torre(i, t);
}

// The tower of a rating from its characteristic NTU = c (L/G)^m and, when both are given,
// the L/G range of its points; a c or m that is not a finite number (c not positive), or only
// one end of the range, is an errore_dati.
caratteristica_torre torre_da(double c, double m, const py::object& lg_minimo,
                              const py::object& lg_massimo);

// The hours' inputs (tbu, thin, acqua, aria, pressione) as the rating takes element i.
inline ingresso_verifica ingresso(const ingressi& in, std::size_t i) {
    return {in(0, i), in(1, i), in(2, i), in(3, i), in(4, i)};
}

// The results of ratings over the inputs' shape; an element not rated holds NaN and false.
class colonne_valutazione {
  public:
    explicit colonne_valutazione(const ingressi& in);
    void scrivi(std::size_t i, const esito_verifica& e);
    void vuota(std::size_t i);
    // The fields of the record Valutazione, in its order.
    py::tuple campi(const ingressi& in) const;

  private:
    double *range = nullptr, *thu = nullptr, *aria = nullptr, *potenza = nullptr, *lg = nullptr,
           *ntu = nullptr;
    bool *limitato = nullptr, *fuori = nullptr;
    py::array_t<double> a_range, a_thu, a_aria, a_potenza, a_lg, a_ntu;
    py::array_t<bool> a_limitato, a_fuori;
};

// The record type of a rating.
py::handle tipo_valutazione();

// The fields of a rating's record, with their docstrings.
inline const std::vector<campo> campi_record_valutazione = {
    {"range", "cooling of the water, °C"},
    {"thu", "outlet water temperature, °C"},
    {"t_aria_uscita", "outlet air temperature, taken as saturated, °C"},
    {"potenza_kw", "duty, kW"},
    {"lg", "L/G, water over air flow"},
    {"ntu", "the tower's NTU at that L/G, c (L/G)^m"},
    {"limitato", "the range was bounded by the air's saturation"},
    {"fuori_campo", "L/G outside the L/G range of the tower's points"}};

// Docstring of the fields of a rating.
inline constexpr const char* campi_valutazione =
    "  range          cooling of the water, °C\n"
    "  thu            outlet water temperature, °C\n"
    "  t_aria_uscita  outlet air temperature, taken as saturated, °C\n"
    "  potenza_kw     duty, kW\n"
    "  lg             L/G, water over air flow\n"
    "  ntu            the tower's NTU at that L/G, c (L/G)^m\n"
    "  limitato       the range was bounded by the air's saturation\n"
    "  fuori_campo    L/G outside lg_minimo … lg_massimo (False without them)\n";

} // namespace torre::python
