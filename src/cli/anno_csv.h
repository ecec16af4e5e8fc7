#pragma once
// The text of torre-cli anno as CSV: one row per rated hour, a blank line, the summary.
#include "app/anno.h"
#include "cli/formato.h"

#include <string>
#include <vector>

namespace torre::cli {

std::string csv_anno(const meteo_letto& m, const std::vector<ora_valutata>& e,
                     const riepilogo_anno& r, formato f);

} // namespace torre::cli
