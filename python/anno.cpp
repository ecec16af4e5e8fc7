// SPDX-License-Identifier: GPL-3.0-or-later
// A year (or any run) of hours rated at once: every hour that can be rated is, the others
// keep the program's reason, and the summary is the one of the program's year.
#include "valutazione.h"

#include "numeric/errori.h"

#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

namespace torre::python {
namespace {

py::handle tipo_anno, tipo_riepilogo;

// The summary in the order of the hours, as the program adds it up.
py::object riepilogo(const std::vector<std::string>& motivi, const py::array_t<double>& thu,
                     const py::array_t<double>& potenza, std::optional<double> limite) {
    std::size_t ore = 0, scartate = 0, sopra = 0;
    std::optional<double> minima, massima;
    double somma = 0, energia = 0;
    const double* t = thu.data();
    const double* p = potenza.data();
    for (std::size_t i = 0; i < motivi.size(); ++i) {
        if (!motivi[i].empty()) {
            ++scartate;
            continue;
        }
        minima = std::min(minima.value_or(t[i]), t[i]);
        massima = std::max(massima.value_or(t[i]), t[i]);
        ++ore;
        somma += t[i];
        if (limite && t[i] > *limite) ++sopra;
        energia += p[i] / 1000; // one hour at the duty
    }
    auto o = [](std::optional<double> v) { return v ? py::object(py::float_(*v)) : py::none(); };
    return tipo_riepilogo(ore, scartate, o(minima),
                          ore ? o(somma / static_cast<double>(ore)) : py::none(), o(massima), sopra,
                          energia);
}

py::object anno(py::object tbu, py::object thin, py::object acqua, py::object aria, double c,
                double m, py::object pressione, py::object lg_minimo, py::object lg_massimo,
                std::optional<double> limite, unsigned fili) {
    const caratteristica_torre t = torre_da(c, m, lg_minimo, lg_massimo);
    ingressi in{tbu, thin, acqua, aria, pressione};
    colonne_valutazione r(in);
    bool* valutata = nullptr;
    auto a_valutata = in.nuovo_logico(valutata);
    std::vector<std::string> motivi(in.numero());
    per_elementi(
        in,
        [&](std::size_t i) {
            try {
                r.scrivi(i, valuta(ingresso(in, i), t));
                valutata[i] = true;
            } catch (const errore_programma& e) {
                r.vuota(i);
                valutata[i] = false;
                motivi[i] = e.what();
            }
        },
        fili);
    py::tuple campi = r.campi(in);
    py::list testi;
    for (const std::string& s : motivi) testi.append(py::str(utf8(s)));
    const py::array_t<double> thu = py::array_t<double>::ensure(campi[1]);
    const py::array_t<double> potenza = py::array_t<double>::ensure(campi[3]);
    return tipo_anno(*campi, risultato(in, a_valutata), testi,
                     riepilogo(motivi, thu, potenza, limite));
}

} // namespace

void registra_anno(py::module_& m) {
    tipo_riepilogo =
        definisci_record(m, "Riepilogo", "The summary of a run of hours (torre.anno).",
                         {{"ore", "hours rated"},
                          {"scartate", "hours that could not be rated"},
                          {"thu_minima", "lowest outlet water, °C (None without hours rated)"},
                          {"thu_media", "mean outlet water, °C (None without hours rated)"},
                          {"thu_massima", "highest outlet water, °C (None without hours rated)"},
                          {"ore_sopra_limite", "hours with outlet water above limite"},
                          {"energia_mwh", "heat removed, MWh (each hour at its duty)"}});
    std::vector<campo> campi = campi_record_valutazione;
    campi.insert(campi.end(),
                 {{"valutata", "the hour was rated"},
                  {"motivi", "list: why each hour was not rated ('' for a rated hour)"},
                  {"riepilogo", "Riepilogo of the run"}});
    tipo_anno = definisci_record(
        m, "Anno", "A run of hours rated (torre.anno): the fields of Valutazione and more.", campi);
    m.def("anno", anno, py::arg("tbu"), py::arg("thin"), py::arg("acqua"), py::arg("aria"),
          py::arg("c"), py::arg("m"), py::arg("pressione") = pressione_atmosferica,
          py::arg("lg_minimo") = py::none(), py::arg("lg_massimo") = py::none(),
          py::arg("limite") = py::none(), py::arg("fili") = 0u,
          (std::string("anno(tbu, thin, acqua, aria, c, m, pressione=101335.0, lg_minimo=None, "
                       "lg_massimo=None, limite=None, fili=0) -> Anno\n\n"
                       "Rates a run of hours (arrays of wet bulb tbu °C, inlet water thin °C, "
                       "water and air flows acqua and aria kg/h, pressure pressione Pa; "
                       "numbers stand for every hour) as torre.rating does, hour by hour. An "
                       "hour that cannot be rated does not stop the run: its results are NaN "
                       "and False, valutata is False and motivi holds the program's reason. "
                       "riepilogo sums the run as the program's year does; limite (°C) counts "
                       "the hours with outlet water above it. fili: threads (0: all cores).\n\n"
                       "Fields of Anno:\n") +
           campi_valutazione +
           "  valutata       the hour was rated\n"
           "  motivi         list of str: why an hour was not rated ('' when it was)\n"
           "  riepilogo      Riepilogo(ore, scartate, thu_minima, thu_media, thu_massima,\n"
           "                 ore_sopra_limite, energia_mwh)\n")
              .c_str());
}

} // namespace torre::python
