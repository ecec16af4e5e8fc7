// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sito.h"

#include "app/stato.h"
#include "numeric/testi_numerici.h"

namespace torre {

std::optional<testo> riga_pressione() {
    if (dati_calcolo.pressione == pressione_atmosferica) return std::nullopt;
    return "pressione atmosferica[kPa] =" + testo_numero(dati_calcolo.pressione / 1000, 7, 2);
}

} // namespace torre
