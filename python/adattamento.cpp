// SPDX-License-Identifier: GPL-3.0-or-later
// The characteristic NTU = C (L/G)^m from a tower's operating points (model/adattamento.h).
#include "comune.h"

#include "model/adattamento.h"
#include "model/ammissibili.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <pybind11/stl.h>

#include <vector>

namespace torre::python {
namespace {

py::handle tipo_punto, tipo_caratteristica;

void controlla_punto(const punto_torre& p, double pressione) {
    controlla_temperatura(p.thin, "thin");
    controlla_temperatura(p.thu, "thu");
    controlla_temperatura(p.tbu, "tbu");
    if (!(p.thu < p.thin))
        throw errore_dati("thu: l'acqua in uscita a " + testo_breve(p.thu) +
                          latino(" °C non è più fredda di quella in ingresso a ") +
                          testo_breve(p.thin) + latino(" °C"));
    if (!(p.tbu < p.thu))
        throw errore_dati("tbu: il bulbo umido di " + testo_breve(p.tbu) +
                          latino(" °C non è sotto l'acqua in uscita a ") + testo_breve(p.thu) +
                          latino(" °C"));
    if (const testo q = problema_portata(p.portata_acqua, "portata acqua", "kg/s"); !q.empty())
        throw errore_dati("acqua: " + q);
    if (const testo q = problema_portata(p.portata_aria, "portata aria", "kg/s"); !q.empty())
        throw errore_dati("aria: " + q);
    controlla_pressione(pressione);
}

py::object punto(py::object thin, py::object thu, py::object tbu, py::object acqua, py::object aria,
                 py::object pressione) {
    ingressi in{thin, thu, tbu, acqua, aria, pressione};
    std::vector<double*> c(7);
    std::vector<py::array_t<double>> a;
    for (double*& v : c) a.push_back(in.nuovo(v));
    per_elementi(in, [&](std::size_t i) {
        const punto_torre p{in(0, i), in(1, i), in(2, i), in(3, i), in(4, i)};
        controlla_punto(p, in(5, i));
        const valutazione_punto v = valuta_punto_misurato(p, in(5, i));
        const double valori[] = {v.lg,    v.h_in,          v.ntu,         v.h_out,
                                 v.range, v.t_aria_uscita, v.potenzialita};
        for (std::size_t k = 0; k < c.size(); ++k) c[k][i] = valori[k];
    });
    py::list campi;
    for (auto& x : a) campi.append(risultato(in, x));
    return tipo_punto(*campi);
}

py::array_t<double> array(const std::vector<double>& v) {
    return py::array_t<double>(static_cast<py::ssize_t>(v.size()), v.data());
}

py::object adatta(const std::vector<double>& lg, const std::vector<double>& ntu) {
    if (lg.size() != ntu.size())
        throw errore_dati("lg, ntu: " + std::to_string(lg.size()) + " valori di L/G e " +
                          std::to_string(ntu.size()) + " di NTU: servono tanti quanti");
    const caratteristica_adattata f = adatta_caratteristica(lg, ntu);
    std::vector<double> x, y, y_fit, errore;
    for (const confronto_punto& p : f.confronto) {
        x.push_back(p.lg);
        y.push_back(p.ntu);
        y_fit.push_back(p.ntu_fit);
        errore.push_back(p.errore);
    }
    return tipo_caratteristica(f.c, f.m, f.media, f.r2, f.lg_minimo, f.lg_massimo, array(x),
                               array(y), array(y_fit), array(errore));
}

} // namespace

void registra_adattamento(py::module_& m) {
    tipo_punto = definisci_record(
        m, "PuntoMisurato", "The thermal quantities of a measured point (torre.valuta_punto).",
        {{"lg", "L/G"},
         {"h_in", "inlet air enthalpy, saturated at the wet bulb, kJ/kg"},
         {"ntu", "the Merkel sum of the point's duty (20 steps, 21 terms)"},
         {"h_out", "outlet air enthalpy, kJ/kg"},
         {"range", "thin - thu, °C"},
         {"t_aria_uscita", "outlet air temperature, taken as saturated, °C"},
         {"potenzialita", "duty, kW"}});
    tipo_caratteristica =
        definisci_record(m, "Caratteristica", "A characteristic NTU = C (L/G)^m fitted to points.",
                         {{"c", "C"},
                          {"m", "m"},
                          {"media", "mean absolute deviation of the fit from the points, %"},
                          {"r2", "R² of ln NTU"},
                          {"lg_minimo", "lowest L/G of the points"},
                          {"lg_massimo", "highest L/G of the points"},
                          {"lg", "array: each point's L/G as fitted"},
                          {"ntu", "array: each point's NTU as fitted"},
                          {"ntu_fit", "array: C (L/G)^m at each point"},
                          {"errore", "array: (ntu_fit - ntu) / ntu of each point, %"}});
    m.def("valuta_punto", punto, py::arg("thin"), py::arg("thu"), py::arg("tbu"), py::arg("acqua"),
          py::arg("aria"), py::arg("pressione") = pressione_atmosferica,
          (std::string("valuta_punto(thin, thu, tbu, acqua, aria, pressione=101335.0) -> "
                       "PuntoMisurato\n\n"
                       "A tower's measured operating point: water in at thin °C and out at thu "
                       "°C, air of wet bulb tbu °C, water and air flows acqua and aria in kg/s. "
                       "Gives its L/G and the NTU of its duty (a 20-step Merkel sum), as the "
                       "tower database's \"Elabora\" does.") +
           nota_vettori)
              .c_str());
    m.def("adatta_caratteristica", adatta, py::arg("lg"), py::arg("ntu"),
          "adatta_caratteristica(lg, ntu) -> Caratteristica\n\n"
          "Fits NTU = C (L/G)^m by least squares on ln NTU to points given by their L/G and NTU "
          "(sequences of the same length, 1 to 900; at least two different L/G). A value that "
          "is not a positive number, or a fit beyond the numbers' limits, raises ValueError or "
          "ArithmeticError with the program's message.");
}

} // namespace torre::python
