// SPDX-License-Identifier: GPL-3.0-or-later
// The rating of a tower for given weather and water (model/verifica.h), over numbers or arrays.
#include "valutazione.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <limits>

namespace torre::python {
namespace {

py::handle tipo;

py::object rating(py::object tbu, py::object thin, py::object acqua, py::object aria, double c,
                  double m, py::object pressione, py::object lg_minimo, py::object lg_massimo,
                  unsigned fili) {
    const caratteristica_torre t = torre_da(c, m, lg_minimo, lg_massimo);
    ingressi in{tbu, thin, acqua, aria, pressione};
    colonne_valutazione r(in);
    per_elementi(
        in, [&](std::size_t i) { r.scrivi(i, valuta(ingresso(in, i), t)); }, fili);
    return tipo(*r.campi(in));
}

} // namespace

caratteristica_torre torre_da(double c, double m, const py::object& lg_minimo,
                              const py::object& lg_massimo) {
    if (!(c > 0 && std::isfinite(c)))
        throw errore_dati("c: la costante C della torre deve essere un numero positivo, non " +
                          testo_breve(c));
    if (!std::isfinite(m))
        throw errore_dati("m: l'esponente m della torre deve essere un numero, non " +
                          testo_breve(m));
    caratteristica_torre t{c, m, false, 0, 0};
    if (lg_minimo.is_none() != lg_massimo.is_none())
        throw errore_dati("lg_minimo, lg_massimo: il campo di L/G dei punti della torre vuole "
                          "entrambi gli estremi");
    if (!lg_minimo.is_none()) {
        t.con_campo = true;
        t.lg_minimo = lg_minimo.cast<double>();
        t.lg_massimo = lg_massimo.cast<double>();
        if (!(t.lg_minimo <= t.lg_massimo))
            throw errore_dati("lg_minimo, lg_massimo: campo di L/G da " + testo_breve(t.lg_minimo) +
                              " a " + testo_breve(t.lg_massimo) + " non valido");
    }
    return t;
}

colonne_valutazione::colonne_valutazione(const ingressi& in)
    : a_range(in.nuovo(range)), a_thu(in.nuovo(thu)), a_aria(in.nuovo(aria)),
      a_potenza(in.nuovo(potenza)), a_lg(in.nuovo(lg)), a_ntu(in.nuovo(ntu)),
      a_limitato(in.nuovo_logico(limitato)), a_fuori(in.nuovo_logico(fuori)) {}

void colonne_valutazione::scrivi(std::size_t i, const esito_verifica& e) {
    range[i] = e.range;
    thu[i] = e.thu;
    aria[i] = e.t_aria_uscita;
    potenza[i] = e.potenza_kw;
    lg[i] = e.lg;
    ntu[i] = e.ntu;
    limitato[i] = e.limitato;
    fuori[i] = e.fuori_campo;
}

void colonne_valutazione::vuota(std::size_t i) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    range[i] = thu[i] = aria[i] = potenza[i] = lg[i] = ntu[i] = nan;
    limitato[i] = fuori[i] = false;
}

py::tuple colonne_valutazione::campi(const ingressi& in) const {
    return py::make_tuple(risultato(in, a_range), risultato(in, a_thu), risultato(in, a_aria),
                          risultato(in, a_potenza), risultato(in, a_lg), risultato(in, a_ntu),
                          risultato(in, a_limitato), risultato(in, a_fuori));
}

py::handle tipo_valutazione() {
    return tipo;
}

void registra_rating(py::module_& m) {
    tipo = definisci_record(m, "Valutazione", "The rating of a tower (torre.rating).",
                            campi_record_valutazione);
    m.def("rating", rating, py::arg("tbu"), py::arg("thin"), py::arg("acqua"), py::arg("aria"),
          py::arg("c"), py::arg("m"), py::arg("pressione") = pressione_atmosferica,
          py::arg("lg_minimo") = py::none(), py::arg("lg_massimo") = py::none(),
          py::arg("fili") = 0u,
          (std::string(
               "rating(tbu, thin, acqua, aria, c, m, pressione=101335.0, lg_minimo=None, "
               "lg_massimo=None, fili=0) -> Valutazione\n\n"
               "Rates a tower of characteristic NTU = c (L/G)^m for air of wet bulb tbu °C, "
               "water entering at thin °C, water and air flows acqua and aria in kg/h, at the "
               "air's total pressure pressione Pa, as the program's \"Calcola\" does: the range "
               "at which the Merkel sum of the duty meets the tower's NTU. lg_minimo and "
               "lg_massimo, the L/G range of the points the tower was fitted from, only set "
               "fuori_campo.\n\n"
               "Returns Valutazione, a named tuple:\n") +
           campi_valutazione +
           "\nInputs outside what the thermal model covers (temperatures -10 … 60 °C, flows "
           "over 0 and up to 1e9 kg/h, L/G 0.001 … 1000, pressure 50 … 110 kPa, tbu below "
           "thin) raise ValueError with the program's message; a result that is not finite "
           "raises ArithmeticError. Over arrays the first element refused raises, its "
           "position leading the message: torre.anno keeps going instead. fili: threads for "
           "large arrays (0: all cores)." +
           nota_vettori)
              .c_str());
}

} // namespace torre::python
