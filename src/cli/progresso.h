#pragma once
// The hourly ratings of a weather run with a progress bar on standard error, drawn only
// when it is a terminal and the run lasts more than a second.
#include "app/anno.h"

namespace torre::cli {

std::vector<ora_valutata> valuta_con_progresso(const std::vector<ora_meteo>& ore,
                                               const torre_oraria& t);

} // namespace torre::cli
