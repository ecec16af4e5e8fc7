// SPDX-License-Identifier: GPL-3.0-or-later
// KaV/L of a duty by the acceptance-test rule, and the program's sum on that scale
// (model/kavl.h).
#include "comune.h"

#include "model/kavl.h"
#include "numeric/errori.h"

namespace torre::python {
namespace {

psicrometria psicrometria_da(const std::string& nome) {
    if (nome == "programma") return psicrometria::programma;
    if (nome == "atc") return psicrometria::atc;
    throw errore_dati("psicrometria: \"" + latino(nome) +
                      latino("\" non è \"programma\" né \"atc\""));
}

py::handle tipo;

void controlla(const ingressi& in, std::size_t i) {
    controlla_duty(in(0, i), in(1, i), in(2, i), in(3, i));
    controlla_pressione(in(4, i));
}

py::object chebyshev(py::object fredda, py::object calda, py::object tbu, py::object lg,
                     py::object pressione, const std::string& nome) {
    const psicrometria s = psicrometria_da(nome);
    ingressi in{fredda, calda, tbu, lg, pressione};
    double* kavl = nullptr;
    bool* raggiungibile = nullptr;
    auto a = in.nuovo(kavl);
    auto b = in.nuovo_logico(raggiungibile);
    // The four nodes: a last axis of 4 beside the arguments' shape.
    std::vector<py::ssize_t> forma(a.shape(), a.shape() + a.ndim());
    forma.push_back(4);
    py::array_t<double> t(forma), hw(forma), ha(forma), inverso(forma);
    double *pt = t.mutable_data(), *phw = hw.mutable_data(), *pha = ha.mutable_data(),
           *pin = inverso.mutable_data();
    per_elementi(in, [&](std::size_t i) {
        controlla(in, i);
        const esito_kavl e = kavl_chebyshev(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i), s);
        kavl[i] = e.kavl;
        raggiungibile[i] = e.raggiungibile;
        for (std::size_t k = 0; k < 4; ++k) {
            pt[4 * i + k] = e.nodi[k].t;
            phw[4 * i + k] = e.nodi[k].hw;
            pha[4 * i + k] = e.nodi[k].ha;
            pin[4 * i + k] = e.nodi[k].inverso;
        }
    });
    return tipo(risultato(in, a), risultato(in, b), t, hw, ha, inverso);
}

py::object somma(py::object fredda, py::object calda, py::object tbu, py::object lg,
                 py::object pressione) {
    ingressi in{fredda, calda, tbu, lg, pressione};
    return calcola(in, [&](std::size_t i) {
        controlla(in, i);
        return kavl_somma(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i));
    });
}

} // namespace

py::handle tipo_kavl() {
    return tipo;
}

void registra_kavl(py::module_& m) {
    tipo = definisci_record(
        m, "KavL", "KaV/L of a duty by Chebyshev's four points (torre.kavl_chebyshev).",
        {{"kavl", "cp × range / 4 × the sum of the terms; 0 when out of reach"},
         {"raggiungibile", "hw - ha positive on the whole way"},
         {"t", "the four nodes' water temperatures, °C (last axis of 4)"},
         {"hw", "enthalpy of saturated air at each node, kJ/kg"},
         {"ha", "air enthalpy at each node, kJ/kg"},
         {"inverso", "each node's term 1 / (hw - ha), 0 where hw - ha is not positive"}});
    const auto p = py::arg("pressione") = pressione_atmosferica;
    m.def("kavl_chebyshev", chebyshev, py::arg("fredda"), py::arg("calda"), py::arg("tbu"),
          py::arg("lg"), p, py::arg("psicrometria") = "programma",
          (std::string("kavl_chebyshev(fredda, calda, tbu, lg, pressione=101335.0, "
                       "psicrometria='programma') -> KavL\n\n"
                       "KaV/L of water cooled from calda °C to fredda °C with L/G = lg against "
                       "air entering saturated at the wet bulb tbu °C, by the acceptance-test "
                       "rule (Chebyshev's four points, specific heat of water in it). "
                       "psicrometria: 'programma' (the program's, cp 4.186 kJ/(kg K)) or 'atc' "
                       "(the acceptance code's, cp 4.1868, what `torre-cli kavl` and the "
                       "acceptance test use). A duty outside the model (temperatures, L/G, cold "
                       "water not above tbu, hot not above cold) raises ValueError; one whose "
                       "air meets saturation gives kavl 0 and raggiungibile False.") +
           nota_vettori)
              .c_str());
    m.def("kavl_somma", somma, py::arg("fredda"), py::arg("calda"), py::arg("tbu"), py::arg("lg"),
          p,
          (std::string("kavl_somma(fredda, calda, tbu, lg, pressione=101335.0) -> float\n\n"
                       "The program's ten-step Merkel sum of the same duty times 4.186 (the "
                       "KaV/L scale); 0 when out of reach anywhere on the way.") +
           nota_vettori)
              .c_str());
}

} // namespace torre::python
