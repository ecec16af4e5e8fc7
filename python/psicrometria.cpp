// SPDX-License-Identifier: GPL-3.0-or-later
// Moist air: the program's psychrometrics (model/psicro.h), the acceptance code's
// (model/psicro_atc.h) and the site pressure (model/pressione.h).
#include "comune.h"

#include "model/costanti.h"
#include "model/limiti.h"
#include "model/ora.h"
#include "model/pressione.h"
#include "model/psicro_atc.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <cmath>
#include <string>

namespace torre::python {
namespace {

// An argument that is a number: NaN or an infinity is no temperature, humidity or pressure.
double numero(const ingressi& in, std::size_t argomento, std::size_t i, const char* nome) {
    const double v = in(argomento, i);
    if (!std::isfinite(v))
        throw errore_dati(std::string(nome) + ": valore non numerico (" + testo_breve(v) + ")");
    return v;
}

// Functions of one, two or three arguments over numbers or arrays, each argument named for
// the messages.
template <class F> auto vettoriale1(F f, const char* na) {
    return [f, na](py::object a) {
        ingressi in{a};
        return calcola(in, [&](std::size_t i) { return f(numero(in, 0, i, na)); });
    };
}
template <class F> auto vettoriale2(F f, const char* na, const char* nb) {
    return [f, na, nb](py::object a, py::object b) {
        ingressi in{a, b};
        return calcola(
            in, [&](std::size_t i) { return f(numero(in, 0, i, na), numero(in, 1, i, nb)); });
    };
}
template <class F> auto vettoriale3(F f, const char* na, const char* nb, const char* nc) {
    return [f, na, nb, nc](py::object a, py::object b, py::object c) {
        ingressi in{a, b, c};
        return calcola(in, [&](std::size_t i) {
            return f(numero(in, 0, i, na), numero(in, 1, i, nb), numero(in, 2, i, nc));
        });
    };
}

// A pressure the psychrometrics hold.
double pa(double p) {
    controlla_pressione(p);
    return p;
}

std::string doc(const char* firma, const char* testo) {
    return std::string(firma) + "\n\n" + testo + nota_vettori;
}

void programma(py::module_& m) {
    const auto p = py::arg("pressione") = pressione_atmosferica;
    m.def("pressione_saturazione",
          vettoriale1([](double t) { return pressione_saturazione(t); }, "t"), py::arg("t"),
          doc("pressione_saturazione(t) -> float",
              "Saturation pressure of water vapour at t °C, Pa (the program's set, from -10 °C).")
              .c_str());
    m.def("titolo_saturazione",
          vettoriale2([](double t, double q) { return titolo_saturazione(t, pa(q)); }, "t",
                      "pressione"),
          py::arg("t"), p,
          doc("titolo_saturazione(t, pressione=101335.0) -> float",
              "Humidity ratio of saturated air at t °C, g/kg of dry air.")
              .c_str());
    m.def("titolo_da_ur",
          vettoriale3([](double ur, double t, double q) { return titolo_da_ur(ur, t, pa(q)); },
                      "ur", "t", "pressione"),
          py::arg("ur"), py::arg("t"), p,
          doc("titolo_da_ur(ur, t, pressione=101335.0) -> float",
              "Humidity ratio, g/kg, of air at t °C and relative humidity ur %.")
              .c_str());
    m.def("umidita_relativa",
          vettoriale3([](double x, double t, double q) { return umidita_relativa(x, t, pa(q)); },
                      "x", "t", "pressione"),
          py::arg("x"), py::arg("t"), p,
          doc("umidita_relativa(x, t, pressione=101335.0) -> float",
              "Relative humidity, %, of air at t °C holding x g/kg.")
              .c_str());
    m.def("entalpia_aria",
          vettoriale2([](double x, double t) { return entalpia_aria(x, t); }, "x", "t"),
          py::arg("x"), py::arg("t"),
          doc("entalpia_aria(x, t) -> float",
              "Enthalpy, kJ/kg of dry air, of air at t °C holding x g/kg.")
              .c_str());
    m.def(
        "entalpia_satura",
        vettoriale2([](double t, double q) { return entalpia_satura(t, pa(q)); }, "t", "pressione"),
        py::arg("t"), p,
        doc("entalpia_satura(t, pressione=101335.0) -> float",
            "Enthalpy of saturated air at t °C, kJ/kg of dry air.")
            .c_str());
    m.def("tbs_da_tbu_ur",
          vettoriale3([](double tbu, double ur, double q) { return tbs_da_tbu_ur(tbu, ur, pa(q)); },
                      "tbu", "ur", "pressione"),
          py::arg("tbu"), py::arg("ur"), p,
          doc("tbs_da_tbu_ur(tbu, ur, pressione=101335.0) -> float",
              "Dry bulb, °C, of air of wet bulb tbu °C and relative humidity ur %.")
              .c_str());
    m.def(
        "ur_da_tbu_tbs",
        vettoriale3([](double tbs, double tbu, double q) { return ur_da_tbu_tbs(tbs, tbu, pa(q)); },
                    "tbs", "tbu", "pressione"),
        py::arg("tbs"), py::arg("tbu"), p,
        doc("ur_da_tbu_tbs(tbs, tbu, pressione=101335.0) -> float",
            "Relative humidity, %, of air of dry bulb tbs °C and wet bulb tbu °C.")
            .c_str());
    m.def("temperatura_da_entalpia",
          vettoriale2([](double h, double q) { return temperatura_da_entalpia(h, pa(q)); }, "h",
                      "pressione"),
          py::arg("h"), p,
          doc("temperatura_da_entalpia(h, pressione=101335.0) -> float",
              "Temperature, °C, of saturated air of enthalpy h kJ/kg (the program's solver).")
              .c_str());
    m.def("tbu_da_tbs_ur",
          vettoriale3([](double tbs, double ur, double q) { return tbu_da_tbs_ur(tbs, ur, pa(q)); },
                      "tbs", "ur", "pressione"),
          py::arg("tbs"), py::arg("ur"), p,
          doc("tbu_da_tbs_ur(tbs, ur, pressione=101335.0) -> float",
              "Wet bulb, °C, of air at dry bulb tbs °C and relative humidity ur % on the "
              "program's wet-bulb line, to 0.0001 °C: what a year of weather given as dry "
              "bulb and humidity is rated with.")
              .c_str());
}

void atc(py::module_& m) {
    const auto p = py::arg("pressione") = pressione_atmosferica;
    m.def("pressione_saturazione_atc",
          vettoriale1([](double t) { return pressione_saturazione_atc(t); }, "t"), py::arg("t"),
          doc("pressione_saturazione_atc(t) -> float",
              "Saturation pressure over water at t °C, Pa (Hyland and Wexler, the acceptance "
              "code's set).")
              .c_str());
    m.def("fattore_aumento_atc",
          vettoriale2([](double t, double q) { return fattore_aumento_atc(t, pa(q)); }, "t",
                      "pressione"),
          py::arg("t"), p,
          doc("fattore_aumento_atc(t, pressione=101335.0) -> float",
              "Enhancement factor fs of moist air at t °C (dimensionless).")
              .c_str());
    m.def("titolo_saturazione_atc",
          vettoriale2([](double t, double q) { return titolo_saturazione_atc(t, pa(q)); }, "t",
                      "pressione"),
          py::arg("t"), p,
          doc("titolo_saturazione_atc(t, pressione=101335.0) -> float",
              "Humidity ratio of saturated air at t °C, g/kg of dry air (acceptance code).")
              .c_str());
    m.def("entalpia_atc",
          vettoriale2([](double x, double t) { return entalpia_atc(x, t); }, "x", "t"),
          py::arg("x"), py::arg("t"),
          doc("entalpia_atc(x, t) -> float",
              "Enthalpy, kJ/kg of dry air from 0 °C, of air at t °C holding x g/kg "
              "(acceptance code).")
              .c_str());
    m.def("entalpia_satura_atc",
          vettoriale2([](double t, double q) { return entalpia_satura_atc(t, pa(q)); }, "t",
                      "pressione"),
          py::arg("t"), p,
          doc("entalpia_satura_atc(t, pressione=101335.0) -> float",
              "Enthalpy of saturated air at t °C, kJ/kg of dry air (acceptance code).")
              .c_str());
    m.def(
        "volume_specifico_atc",
        vettoriale3([](double x, double t, double q) { return volume_specifico_atc(x, t, pa(q)); },
                    "x", "t", "pressione"),
        py::arg("x"), py::arg("t"), p,
        doc("volume_specifico_atc(x, t, pressione=101335.0) -> float",
            "Specific volume, m³ per kg of dry air, of air at t °C holding x g/kg.")
            .c_str());
    m.def("densita_atc",
          vettoriale3([](double x, double t, double q) { return densita_atc(x, t, pa(q)); }, "x",
                      "t", "pressione"),
          py::arg("x"), py::arg("t"), p,
          doc("densita_atc(x, t, pressione=101335.0) -> float",
              "Density of moist air at t °C holding x g/kg, kg/m³.")
              .c_str());
    m.def("titolo_da_bulbi_atc",
          vettoriale3(
              [](double tbs, double tbu, double q) { return titolo_da_bulbi_atc(tbs, tbu, pa(q)); },
              "tbs", "tbu", "pressione"),
          py::arg("tbs"), py::arg("tbu"), p,
          doc("titolo_da_bulbi_atc(tbs, tbu, pressione=101335.0) -> float",
              "Humidity ratio, g/kg, of air of dry bulb tbs °C and wet bulb tbu °C (ASHRAE's "
              "wet-bulb relation).")
              .c_str());
    m.def("temperatura_satura_atc",
          vettoriale2([](double h, double q) { return temperatura_satura_atc(h, pa(q)); }, "h",
                      "pressione"),
          py::arg("h"), p,
          doc("temperatura_satura_atc(h, pressione=101335.0) -> float",
              "Temperature, °C, of saturated air of enthalpy h kJ/kg, to 1e-9 °C (acceptance "
              "code).")
              .c_str());
}

void sito(py::module_& m) {
    m.def("pressione_standard_kpa",
          vettoriale1([](double z) { return pressione_standard_kpa(z); }, "z"), py::arg("z"),
          doc("pressione_standard_kpa(z) -> float",
              "Pressure of the standard atmosphere at z m above sea level, kPa.")
              .c_str());
    m.def("pressione_da_kpa", vettoriale1([](double kpa) { return pressione_da_kpa(kpa); }, "kpa"),
          py::arg("kpa"),
          doc("pressione_da_kpa(kpa) -> float", "The site pressure in Pa from kPa (50 … 110 kPa).")
              .c_str());
    m.def("pressione_da_altitudine",
          vettoriale1([](double z) { return pressione_da_altitudine(z); }, "z"), py::arg("z"),
          doc("pressione_da_altitudine(z) -> float",
              "The site pressure in Pa from an altitude in m (-500 … 5000 m).")
              .c_str());
    m.attr("pressione_atmosferica") = pressione_atmosferica;
    m.attr("calore_specifico_acqua") = calore_specifico_acqua;
    m.attr("calore_specifico_atc") = calore_specifico_atc;
    m.attr("temperatura_minima") = temperatura_minima; // °C, the thermal model's range
    m.attr("temperatura_massima") = temperatura_massima;
}

} // namespace

void registra_psicrometria(py::module_& m) {
    programma(m);
    atc(m);
    sito(m);
}

} // namespace torre::python
