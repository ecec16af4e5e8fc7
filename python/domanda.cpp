// SPDX-License-Identifier: GPL-3.0-or-later
// Demand curves and where a tower's characteristic crosses them (model/domanda.h).
#include "comune.h"

#include "model/domanda.h"
#include "model/kavl.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>
#include <limits>

namespace torre::python {
namespace {

py::handle tipo_curva;

// The name a keyword gives each integral.
const char* chiave(integrale i) {
    switch (i) {
    case integrale::chebyshev:
        return "chebyshev";
    case integrale::somma_dieci_passi:
        return "somma_dieci_passi";
    case integrale::chebyshev_atc:
        return "chebyshev_atc";
    }
    return "";
}

integrale integrale_da(const std::string& nome) {
    for (integrale i :
         {integrale::chebyshev, integrale::somma_dieci_passi, integrale::chebyshev_atc})
        if (nome == chiave(i)) return i;
    throw errore_dati("integrale: \"" + latino(nome) +
                      latino("\" non è \"chebyshev\", \"somma_dieci_passi\" né \"chebyshev_atc\""));
}

void controlla_curva(double tbu, double range, double approccio, double lg, double pressione) {
    controlla_duty(tbu + approccio, tbu + approccio + range, tbu, lg);
    controlla_pressione(pressione);
}

py::object domanda(py::object tbu, py::object range, py::object approccio, py::object lg,
                   py::object pressione, const std::string& nome) {
    const integrale metodo = integrale_da(nome);
    ingressi in{tbu, range, approccio, lg, pressione};
    return calcola(in, [&](std::size_t i) {
        controlla_curva(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i));
        return kavl_domanda(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i), metodo);
    });
}

py::object curva(double tbu, double range, double approccio, int n, double pressione,
                 const std::string& nome) {
    const integrale metodo = integrale_da(nome);
    controlla_curva(tbu, range, approccio, 1.0, pressione);
    if (n < 2 || n > 100000)
        throw errore_dati("n: i punti della curva vanno da 2 a 100000, non " + std::to_string(n));
    std::vector<punto_domanda> punti;
    {
        py::gil_scoped_release senza_gil;
        punti = curva_domanda(tbu, range, approccio, n, pressione, metodo);
    }
    py::array_t<double> lg(static_cast<py::ssize_t>(punti.size()));
    py::array_t<double> kavl(static_cast<py::ssize_t>(punti.size()));
    for (std::size_t k = 0; k < punti.size(); ++k) {
        lg.mutable_data()[k] = punti[k].lg;
        kavl.mutable_data()[k] = punti[k].kavl;
    }
    return tipo_curva(lg, kavl);
}

py::object incrocio(py::object fredda, py::object calda, py::object tbu, py::object a, py::object m,
                    py::object pressione, const std::string& nome) {
    const integrale metodo = integrale_da(nome);
    ingressi in{fredda, calda, tbu, a, m, pressione};
    py::object r = calcola(in, [&](std::size_t i) {
        controlla_duty(in(0, i), in(1, i), in(2, i), 1.0);
        controlla_positivo(in(3, i), "a");
        if (!std::isfinite(in(4, i)))
            throw errore_dati("m: l'esponente deve essere un numero, non " + testo_breve(in(4, i)));
        controlla_pressione(in(5, i));
        const auto lg =
            incrocio_domanda(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i), in(5, i), metodo);
        return lg ? *lg : std::numeric_limits<double>::quiet_NaN();
    });
    if (in.scalari() && std::isnan(r.cast<double>())) return py::none();
    return r;
}

} // namespace

void registra_domanda(py::module_& m) {
    tipo_curva = definisci_record(
        m, "CurvaDomanda", "A demand curve (torre.curva_domanda).",
        {{"lg", "L/G of each point, increasing"}, {"kavl", "KaV/L demanded at each L/G"}});
    const auto p = py::arg("pressione") = pressione_atmosferica;
    const auto i = py::arg("integrale") = "chebyshev";
    const std::string integrali =
        "\n\nintegrale: 'chebyshev' (the acceptance test's rule on the program's psychrometrics), "
        "'somma_dieci_passi' (the program's ten-step sum × 4.186, the one the rating and the "
        "fitted characteristic are made of: the demand chart's) or 'chebyshev_atc' (the rule "
        "on the acceptance code's psychrometrics).";
    m.def("kavl_domanda", domanda, py::arg("tbu"), py::arg("range"), py::arg("approccio"),
          py::arg("lg"), p, i,
          ("kavl_domanda(tbu, range, approccio, lg, pressione=101335.0, integrale='chebyshev') "
           "-> float\n\n"
           "KaV/L demanded at L/G = lg by cold water at tbu + approccio °C cooled by range °C "
           "(air of wet bulb tbu °C); 0 when the duty is out of reach at that L/G." +
           integrali + nota_vettori)
              .c_str());
    m.def("curva_domanda", curva, py::arg("tbu"), py::arg("range"), py::arg("approccio"),
          py::arg("n") = 60, p, i,
          ("curva_domanda(tbu, range, approccio, n=60, pressione=101335.0, "
           "integrale='chebyshev') -> CurvaDomanda\n\n"
           "The demand curve at n L/G evenly spaced on a logarithmic scale from 0.1 to 10, only "
           "the points within reach (the first ones). Numbers only." +
           integrali)
              .c_str());
    m.def("incrocio_domanda", incrocio, py::arg("fredda"), py::arg("calda"), py::arg("tbu"),
          py::arg("a"), py::arg("m"), p, i,
          ("incrocio_domanda(fredda, calda, tbu, a, m, pressione=101335.0, "
           "integrale='chebyshev') -> float | None\n\n"
           "The L/G in 0.1 … 10 where the characteristic K = a (L/G)^m first meets, from "
           "below, the demand of water cooled from calda °C to fredda °C by air of wet bulb "
           "tbu °C, to 1e-12 relative. None (NaN over arrays) when the line stays above or "
           "below the curve, or meets it only where the air saturates. The program's tower on "
           "this scale has a = 4.186 C." +
           integrali + nota_vettori)
              .c_str());
}

} // namespace torre::python
