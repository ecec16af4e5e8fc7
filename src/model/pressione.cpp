// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pressione.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "numeric/testo.h"

#include <cmath>

namespace torre {

double pressione_standard_kpa(double z) {
    return 101.325 * std::pow(1.0 - 2.25577e-5 * z, 5.25588);
}

double pressione_da_kpa(double kpa) {
    // The negated test also refuses a value that is not a number.
    if (!(kpa >= pressione_minima_kpa && kpa <= pressione_massima_kpa))
        throw errore_dati("pressione atmosferica[kPa] fuori campo: " +
                          (std::isfinite(kpa) ? testo_numero(kpa, 1, 2) : testo("non un numero")) +
                          " kPa; il valore deve essere tra 50 e 110 kPa");
    return kpa * 1000.0;
}

double pressione_da_altitudine(double z) {
    if (!(z >= altitudine_minima_m && z <= altitudine_massima_m))
        throw errore_dati("altitudine[m] fuori campo: " +
                          (std::isfinite(z) ? testo_numero(z, 1, 0) : testo("non un numero")) +
                          " m; il valore deve essere tra -500 e 5000 m");
    return pressione_standard_kpa(z) * 1000.0;
}

} // namespace torre
