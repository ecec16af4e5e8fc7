// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kavl.h"

#include "model/ammissibili.h"
#include "model/costanti.h"
#include "model/merkel.h"
#include "model/psicro.h"
#include "model/saturazione.h"
#include "numeric/errori.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

// Chebyshev's abscissae on the range, from the cold end.
constexpr std::array<double, 4> frazioni = {0.1, 0.4, 0.6, 0.9};

std::string di(const char* cosa) {
    return *cosa ? std::string(" (") + cosa + ")" : std::string();
}

} // namespace

esito_kavl kavl_chebyshev(double fredda, double calda, double tbu, double lg, double pressione,
                          psicrometria s) {
    esito_kavl e{};
    e.raggiungibile = true;
    const double range = calda - fredda;
    const double cp = calore_specifico_di(s);
    const double h_in = entalpia_satura_di(s, tbu, pressione); // enters saturated at the wet bulb
    double somma = 0.0;
    for (std::size_t i = 0; i < frazioni.size(); ++i) {
        nodo_chebyshev& n = e.nodi[i];
        n.t = fredda + frazioni[i] * range;
        n.hw = entalpia_satura_di(s, n.t, pressione);
        n.ha = h_in + cp * lg * (n.t - fredda);
        const double forza = n.hw - n.ha; // enthalpy driving force
        if (forza <= 0.0) {
            e.raggiungibile = false;
            continue;
        }
        n.inverso = 1.0 / forza;
        somma += n.inverso;
    }
    // The nodes may miss where the air line touches saturation between them.
    e.raggiungibile = e.raggiungibile && aria_insatura(fredda, calda, tbu, lg, pressione, s);
    e.kavl = e.raggiungibile ? cp * range / 4.0 * somma : 0.0;
    return e;
}

double kavl_somma(double fredda, double calda, double tbu, double lg, double pressione) {
    const esito_merkel e = somma_merkel(calda, calda - fredda, tbu, lg, nullptr, pressione);
    const bool raggiungibile = e.raggiungibile && aria_insatura(fredda, calda, tbu, lg, pressione);
    return raggiungibile ? calore_specifico_acqua * e.ntu : 0.0;
}

void controlla_duty(double fredda, double calda, double tbu, double lg, const char* cosa) {
    for (double v : {fredda, calda, tbu, lg})
        if (!std::isfinite(v)) throw errore_dati("valore non numerico" + di(cosa));
    const struct {
        const char* nome;
        double t;
    } temperature[] = {{"temperatura acqua fredda", fredda},
                       {"temperatura acqua calda", calda},
                       {"temperatura di bulbo umido", tbu}};
    for (const auto& [nome, t] : temperature)
        if (const testo p = problema_temperatura(t); !p.empty())
            throw errore_dati(nome + di(cosa) + ": " + p);
    if (const testo p = problema_lg(lg); !p.empty()) throw errore_dati(p + di(cosa));
    if (fredda <= tbu)
        throw errore_dati(std::string("temperatura acqua fredda") + di(cosa) +
                          ": deve superare la temperatura di bulbo umido");
    if (calda <= fredda)
        throw errore_dati(std::string("temperatura acqua calda") + di(cosa) +
                          ": deve superare la temperatura dell'acqua fredda");
}

} // namespace torre
