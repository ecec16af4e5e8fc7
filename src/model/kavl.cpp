#include "model/kavl.h"

#include "model/costanti.h"
#include "model/merkel.h"
#include "model/psicro.h"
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

esito_kavl kavl_chebyshev(double fredda, double calda, double tbu, double lg, double pressione) {
    esito_kavl e{};
    e.raggiungibile = true;
    const double range = calda - fredda;
    const double h_in = entalpia_satura(tbu, pressione); // air enters saturated at the wet bulb
    double somma = 0.0;
    for (std::size_t i = 0; i < frazioni.size(); ++i) {
        nodo_chebyshev& n = e.nodi[i];
        n.t = fredda + frazioni[i] * range;
        n.hw = entalpia_satura(n.t, pressione);
        n.ha = h_in + calore_specifico_acqua * lg * (n.t - fredda);
        const double forza = n.hw - n.ha; // enthalpy driving force
        if (forza <= 0.0) {
            e.raggiungibile = false;
            continue;
        }
        n.inverso = 1.0 / forza;
        somma += n.inverso;
    }
    e.kavl = e.raggiungibile ? calore_specifico_acqua * range / 4.0 * somma : 0.0;
    return e;
}

double kavl_somma(double fredda, double calda, double tbu, double lg, double pressione) {
    const esito_merkel e = somma_merkel(calda, calda - fredda, tbu, lg, nullptr, pressione);
    return e.raggiungibile ? calore_specifico_acqua * e.ntu : 0.0;
}

void controlla_duty(double fredda, double calda, double tbu, double lg, const char* cosa) {
    for (double v : {fredda, calda, tbu, lg})
        if (!std::isfinite(v)) throw errore_dati("valore non numerico" + di(cosa));
    if (fredda <= tbu)
        throw errore_dati(std::string("temperatura acqua fredda") + di(cosa) +
                          ": deve superare la temperatura di bulbo umido");
    if (calda <= fredda)
        throw errore_dati(std::string("temperatura acqua calda") + di(cosa) +
                          ": deve superare la temperatura dell'acqua fredda");
    if (lg <= 0.0) throw errore_dati("rapporto L/G" + di(cosa) + ": deve essere positivo");
}

} // namespace torre
