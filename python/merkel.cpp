// SPDX-License-Identifier: GPL-3.0-or-later
// The Merkel sum of a duty and the range at which it meets a tower's NTU (model/merkel.h).
#include "comune.h"

#include "model/merkel.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <vector>

namespace torre::python {
namespace {

py::handle tipo_somma, tipo_passo, tipo_range;

void controlla_somma(double thin, double range, double tbu, double lg, double pressione) {
    controlla_temperatura(thin, "thin");
    controlla_temperatura(tbu, "tbu");
    if (!(range >= 0))
        throw errore_dati("range: deve essere positivo o nullo, non " + testo_breve(range));
    controlla_temperatura(thin - range, "thin - range");
    controlla_lg(lg);
    controlla_pressione(pressione);
}

// Keeps the rows of a traced sum.
class passi : public traccia_merkel {
  public:
    void passo(const passo_merkel& p) override { righe.push_back(p); }
    std::vector<passo_merkel> righe;
};

py::object somma(py::object thin, py::object range, py::object tbu, py::object lg,
                 py::object pressione) {
    ingressi in{thin, range, tbu, lg, pressione};
    double* ntu = nullptr;
    bool* raggiungibile = nullptr;
    auto a = in.nuovo(ntu);
    auto b = in.nuovo_logico(raggiungibile);
    per_elementi(in, [&](std::size_t i) {
        controlla_somma(in(0, i), in(1, i), in(2, i), in(3, i), in(4, i));
        const esito_merkel e =
            somma_merkel(in(0, i), in(1, i), in(2, i), in(3, i), nullptr, in(4, i));
        ntu[i] = e.ntu;
        raggiungibile[i] = e.raggiungibile;
    });
    return tipo_somma(risultato(in, a), risultato(in, b));
}

py::list tabella(double thin, double range, double tbu, double lg, double pressione) {
    controlla_somma(thin, range, tbu, lg, pressione);
    passi p;
    somma_merkel(thin, range, tbu, lg, &p, pressione);
    py::list righe;
    for (const passo_merkel& r : p.righe)
        righe.append(tipo_passo(r.tw, r.hw, r.ha, r.t_aria, r.parz, r.ntu));
    return righe;
}

py::object soluzione(py::object tbu, py::object thin, py::object ntu, py::object lg,
                     py::object pressione) {
    ingressi in{tbu, thin, ntu, lg, pressione};
    double *range = nullptr, *t_aria = nullptr, *iterazioni = nullptr;
    bool* limitato = nullptr;
    auto a = in.nuovo(range);
    auto b = in.nuovo(t_aria);
    auto c = in.nuovo_logico(limitato);
    auto d = in.nuovo(iterazioni);
    per_elementi(in, [&](std::size_t i) {
        const double u = in(0, i), t = in(1, i);
        controlla_temperatura(u, "tbu");
        controlla_temperatura(t, "thin");
        if (!(u < t))
            throw errore_dati("tbu: la temperatura di bulbo umido " + testo_breve(u) +
                              " non inferiore a quella dell'acqua in ingresso " + testo_breve(t));
        controlla_positivo(in(2, i), "ntu");
        controlla_lg(in(3, i));
        controlla_pressione(in(4, i));
        const soluzione_range s = cerca_range(u, t, in(2, i), in(3, i), nullptr, in(4, i));
        range[i] = s.range;
        t_aria[i] = s.t_aria_uscita;
        limitato[i] = s.limitato;
        iterazioni[i] = s.iterazioni;
    });
    return tipo_range(risultato(in, a), risultato(in, b), risultato(in, c), risultato(in, d));
}

} // namespace

void registra_merkel(py::module_& m) {
    tipo_somma = definisci_record(
        m, "SommaMerkel", "The Merkel sum of a duty.",
        {{"ntu", "NTU demanded: the sum of dT / (hw - ha) over 11 points, K per kJ/kg"},
         {"raggiungibile", "every driving force hw - ha positive: the air stays unsaturated"}});
    tipo_passo =
        definisci_record(m, "PassoMerkel", "One row of a traced Merkel sum, cold end first.",
                         {{"tw", "water temperature, °C"},
                          {"hw", "enthalpy of saturated air at tw, kJ/kg"},
                          {"ha", "air enthalpy, kJ/kg"},
                          {"t_aria", "air temperature, °C (the wet bulb at the cold end)"},
                          {"parz", "the step's term dT / (hw - ha)"},
                          {"ntu", "the running total"}});
    tipo_range =
        definisci_record(m, "SoluzioneRange", "The range at which a duty meets a tower's NTU.",
                         {{"range", "cooling of the water, °C"},
                          {"t_aria_uscita", "outlet air temperature, taken as saturated, °C"},
                          {"limitato", "the range was bounded by the air's saturation"},
                          {"iterazioni", "bisection steps"}});
    const auto p = py::arg("pressione") = pressione_atmosferica;
    m.def("somma_merkel", somma, py::arg("thin"), py::arg("range"), py::arg("tbu"), py::arg("lg"),
          p,
          (std::string("somma_merkel(thin, range, tbu, lg, pressione=101335.0) -> SommaMerkel\n\n"
                       "NTU demanded by water cooled from thin °C to thin - range °C with "
                       "L/G = lg against air entering saturated at the wet bulb tbu °C, at "
                       "pressione Pa: the program's ten-step Merkel sum (11 points, no specific "
                       "heat in it). Fields ntu and raggiungibile.") +
           nota_vettori)
              .c_str());
    m.def("passi_merkel", tabella, py::arg("thin"), py::arg("range"), py::arg("tbu"), py::arg("lg"),
          p,
          "passi_merkel(thin, range, tbu, lg, pressione=101335.0) -> list[PassoMerkel]\n\n"
          "The 11 rows of the same sum as somma_merkel, cold end first (the step table of the "
          "rating's report). Numbers only.");
    m.def("cerca_range", soluzione, py::arg("tbu"), py::arg("thin"), py::arg("ntu"), py::arg("lg"),
          p,
          (std::string("cerca_range(tbu, thin, ntu, lg, pressione=101335.0) -> SoluzioneRange\n\n"
                       "The range (°C) at which the Merkel sum of water entering at thin °C, "
                       "air of wet bulb tbu °C and L/G = lg meets the tower's ntu, by "
                       "bisection (within 0.005 °C, or 0.00001 °C below 1 °C). The air must "
                       "enter below the water: tbu < thin.") +
           nota_vettori)
              .c_str());
}

} // namespace torre::python
