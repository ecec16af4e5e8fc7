// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/comandi.h"

namespace torre::cli {

const std::vector<comando>& elenco_comandi() {
    static const std::vector<comando> elenco = {comando_calcola, comando_serie,   comando_elabora,
                                                comando_kavl,    comando_domanda, comando_collaudo,
                                                comando_anno,    comando_poppe};
    return elenco;
}

} // namespace torre::cli
