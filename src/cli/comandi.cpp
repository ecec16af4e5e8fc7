#include "cli/comandi.h"

namespace torre::cli {

const std::vector<comando>& elenco_comandi() {
    static const std::vector<comando> elenco = {};
    return elenco;
}

} // namespace torre::cli
