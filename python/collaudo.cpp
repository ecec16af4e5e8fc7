// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance test: the characteristic-curve method (model/collaudo.h), the
// performance-curve method (model/curve_prestazione.h) and the test's limits and verdict
// (model/esito_collaudo.h).
#include "comune.h"

#include "model/curve_prestazione.h"
#include "model/esito_collaudo.h"
#include "numeric/errori.h"

#include <pybind11/stl.h>

#include <optional>
#include <vector>

namespace torre::python {
namespace {

py::handle tipo_punto, tipo_aria, tipo_collaudo, tipo_prestazione, tipo_scostamento;

// A design or test point from a PuntoCollaudo or any sequence of 6 or 7 numbers.
punto_collaudo punto_da(const py::handle& v, const char* nome) {
    const auto x = v.cast<std::vector<double>>();
    if (x.size() != 6 && x.size() != 7)
        throw errore_dati(std::string(nome) + ": servono 6 o 7 valori (portata_acqua, calda, " +
                          "fredda, tbu, tbs, potenza[, pressione]), ne sono dati " +
                          std::to_string(x.size()));
    punto_collaudo p{x[0], x[1], x[2], x[3], x[4], x[5]};
    if (x.size() == 7) p.pressione = x[6];
    return p;
}

tiraggio tiraggio_da(const std::string& nome) {
    if (nome == "indotto") return tiraggio::indotto;
    if (nome == "forzato") return tiraggio::forzato;
    throw errore_dati("tiraggio: \"" + latino(nome) +
                      latino("\" non è \"indotto\" né \"forzato\""));
}

py::object aria(const aria_ventilatori& a) {
    return tipo_aria(a.t, a.x, a.densita, a.volume);
}

// A KaV/L of the rule as the record torre.kavl_chebyshev gives for one duty.
py::object kavl(const esito_kavl& e) {
    py::array_t<double> t(4), hw(4), ha(4), inverso(4);
    for (std::size_t k = 0; k < 4; ++k) {
        t.mutable_data()[k] = e.nodi[k].t;
        hw.mutable_data()[k] = e.nodi[k].hw;
        ha.mutable_data()[k] = e.nodi[k].ha;
        inverso.mutable_data()[k] = e.nodi[k].inverso;
    }
    return tipo_kavl()(e.kavl, e.raggiungibile, t, hw, ha, inverso);
}

py::object opzionale(const std::optional<double>& v) {
    return v ? py::object(py::float_(*v)) : py::none();
}

py::object collaudo(const py::object& progetto, const py::object& prova, double lg_progetto,
                    double m, const std::string& t, double tolleranza) {
    controlla_tolleranza(tolleranza);
    const punto_collaudo p = punto_da(progetto, "progetto"), q = punto_da(prova, "prova");
    const tiraggio tipo = tiraggio_da(t);
    esito_collaudo e;
    {
        py::gil_scoped_release senza_gil;
        e = valuta_collaudo(p, q, lg_progetto, m, tipo);
    }
    return tipo_collaudo(e.lg_prova, aria(e.aria_progetto), aria(e.aria_prova), kavl(e.kavl_prova),
                         e.kavl_somma_prova, e.kavl_progetto, e.a_prova, e.a_progetto,
                         e.lg_capacita, e.kavl_capacita, e.capacita, opzionale(e.fredda_prevista),
                         opzionale(e.deviazione_fredda), soddisfa_progetto(e.capacita, tolleranza));
}

std::vector<punto_prestazione> curve_da(const py::object& curve) {
    const auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(
        py::module_::import("numpy").attr("asarray")(curve, py::arg("dtype") = "float64"));
    if (!a || a.ndim() != 2 || a.shape(1) != 4)
        throw errore_dati("curve: servono righe di 4 valori (portata, range, tbu, fredda)");
    std::vector<punto_prestazione> r;
    for (py::ssize_t k = 0; k < a.shape(0); ++k)
        r.push_back({a.at(k, 0), a.at(k, 1), a.at(k, 2), a.at(k, 3)});
    return r;
}

py::object prestazione(const py::object& curve, const py::object& progetto, const py::object& prova,
                       double lg_progetto, const std::string& t, double tolleranza) {
    controlla_tolleranza(tolleranza);
    const auto punti = curve_da(curve);
    const punto_collaudo p = punto_da(progetto, "progetto"), q = punto_da(prova, "prova");
    const tiraggio tipo = tiraggio_da(t);
    esito_prestazione e;
    {
        py::gil_scoped_release senza_gil;
        e = valuta_prestazione(punti, p, q, lg_progetto, tipo);
    }
    py::list avvisi;
    for (const testo& s : e.avvisi) avvisi.append(py::str(utf8(s)));
    return tipo_prestazione(
        py::array_t<double>(static_cast<py::ssize_t>(e.portate.size()), e.portate.data()),
        py::array_t<double>(static_cast<py::ssize_t>(e.fredde.size()), e.fredde.data()), e.lg_prova,
        aria(e.aria_progetto), aria(e.aria_prova), e.portata_prevista, e.portata_corretta,
        e.fredda_prevista, e.deviazione_fredda, e.capacita,
        soddisfa_progetto(e.capacita, tolleranza), avvisi);
}

py::list deviazioni(const py::object& progetto, const py::object& prova,
                    const std::optional<std::vector<std::optional<double>>>& limiti) {
    limiti_collaudo l{};
    if (limiti) {
        if (limiti->size() != l.size())
            throw errore_dati("limiti: servono " + std::to_string(l.size()) +
                              " valori (tbu, range, portata, carico, potenza, pressione; None "
                              "dove non si controlla), ne sono dati " +
                              std::to_string(limiti->size()));
        std::copy(limiti->begin(), limiti->end(), l.begin());
    }
    py::list r;
    for (const scostamento& s :
         scostamenti(punto_da(progetto, "progetto"), punto_da(prova, "prova"), l))
        r.append(tipo_scostamento(py::str(utf8(s.nome)), py::str(utf8(s.unita)), s.valore,
                                  opzionale(s.limite), s.superato));
    return r;
}

void record(py::module_& m) {
    tipo_punto = definisci_record(
        m, "PuntoCollaudo", "A design or measured point of an acceptance test.",
        {{"portata_acqua", "water flow, kg/h (the performance curves' unit for that method)"},
         {"calda", "hot water, °C"},
         {"fredda", "cold water, °C"},
         {"tbu", "wet bulb, °C"},
         {"tbs", "dry bulb, °C"},
         {"potenza", "fan power, kW"},
         {"pressione", "barometric pressure, Pa (default 101335.0)"}});
    tipo_punto.attr("__new__").attr("__defaults__") = py::make_tuple(pressione_atmosferica);
    tipo_aria = definisci_record(m, "AriaVentilatori", "The air the fans move.",
                                 {{"t", "temperature, °C"},
                                  {"x", "humidity ratio, g/kg of dry air"},
                                  {"densita", "density of the moist air, kg/m³"},
                                  {"volume", "specific volume, m³ per kg of dry air"}});
    tipo_collaudo = definisci_record(
        m, "EsitoCollaudo", "The acceptance test by the characteristic-curve method.",
        {{"lg_prova", "test L/G at the design fan power and air density"},
         {"aria_progetto", "AriaVentilatori of the design point"},
         {"aria_prova", "AriaVentilatori of the test point"},
         {"kavl_prova", "KavL of the test duty at lg_prova: Chebyshev's rule and its four nodes"},
         {"kavl_somma_prova", "the program's ten-step sum × 4.186 of the same"},
         {"kavl_progetto", "KaV/L the design duty demands at the design L/G"},
         {"a_prova", "a of the test line K = a (L/G)^m"},
         {"a_progetto", "a of the design line"},
         {"lg_capacita", "L/G where the test line meets the design demand"},
         {"kavl_capacita", "KaV/L there"},
         {"capacita", "capability, %"},
         {"fredda_prevista", "cold water of the tested tower at design duty, °C, or None"},
         {"deviazione_fredda", "fredda_prevista - design cold water, K, or None"},
         {"soddisfa", "the verdict: capability as printed (0.1 %) >= 100 - tolleranza"}});
    tipo_prestazione = definisci_record(
        m, "EsitoPrestazione", "The acceptance test by the performance-curve method.",
        {{"portate", "array: the curves' flows, increasing"},
         {"fredde", "array: cold water at the test wet bulb and range, per flow, °C"},
         {"lg_prova", "test L/G at design power and density"},
         {"aria_progetto", "AriaVentilatori of the design point"},
         {"aria_prova", "AriaVentilatori of the test point"},
         {"portata_prevista", "flow the curves give at the test cold water"},
         {"portata_corretta", "test flow brought to design fan power and density"},
         {"fredda_prevista", "cold water the curves give at portata_corretta, °C"},
         {"deviazione_fredda", "test cold water - fredda_prevista, K"},
         {"capacita", "capability, %"},
         {"soddisfa", "the verdict: capability as printed (0.1 %) >= 100 - tolleranza"},
         {"avvisi", "list of str: where a curve was read beyond its points"}});
    tipo_scostamento =
        definisci_record(m, "Scostamento", "A deviation of the test from design.",
                         {{"nome", "what deviates (\"bulbo umido\", …)"},
                          {"unita", "\"K\" or \"%\""},
                          {"valore", "test minus design (K), or (test / design - 1) × 100 (%)"},
                          {"limite", "largest deviation allowed, or None"},
                          {"superato", "beyond the limit"}});
}

} // namespace

void registra_collaudo(py::module_& m) {
    record(m);
    const std::string punti =
        "progetto and prova are PuntoCollaudo(portata_acqua kg/h, calda °C, fredda °C, tbu °C, "
        "tbs °C, potenza kW, pressione=101335.0 Pa) or sequences of 6 or 7 numbers. "
        "tiraggio: 'indotto' (the fans move the leaving air) or 'forzato' (the entering "
        "air); tolleranza: contract tolerance, % (0 … 100). Inputs out of reach raise "
        "ValueError naming the field and the point.";
    m.def("collaudo", collaudo, py::arg("progetto"), py::arg("prova"), py::arg("lg_progetto"),
          py::arg("m"), py::arg("tiraggio") = "indotto", py::arg("tolleranza") = 0.0,
          ("collaudo(progetto, prova, lg_progetto, m, tiraggio='indotto', tolleranza=0.0) -> "
           "EsitoCollaudo\n\n"
           "The acceptance test by the characteristic-curve method on the acceptance code's "
           "psychrometrics: the test point brought to design fan power and air density, its "
           "KaV/L, the test line of slope m through it, and its crossing with the design "
           "demand curve, over the design L/G lg_progetto: the capability in %.\n\n" +
           punti)
              .c_str());
    m.def("prestazione", prestazione, py::arg("curve"), py::arg("progetto"), py::arg("prova"),
          py::arg("lg_progetto"), py::arg("tiraggio") = "indotto", py::arg("tolleranza") = 0.0,
          ("prestazione(curve, progetto, prova, lg_progetto, tiraggio='indotto', "
           "tolleranza=0.0) -> EsitoPrestazione\n\n"
           "The acceptance test by the performance-curve method: curve is an array of rows "
           "(portata, range K, tbu °C, fredda °C), at least three flows with three ranges "
           "each and three wet bulbs on each curve, flows in the unit of the points' flows.\n\n" +
           punti)
              .c_str());
    m.def("scostamenti", deviazioni, py::arg("progetto"), py::arg("prova"),
          py::arg("limiti") = py::none(),
          "scostamenti(progetto, prova, limiti=None) -> list[Scostamento]\n\n"
          "The test's deviations from design (wet bulb in K; range, water flow, heat load, fan "
          "power, pressure in %), each beside its limit: limiti is 6 numbers or None (not "
          "checked), in that order.");
}

} // namespace torre::python
