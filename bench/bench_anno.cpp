// Cost of a year of hourly ratings on one thread, end to end: the CSV text read into hours
// (wet bulb from dry bulb and humidity), 8760 ratings, the CSV of the hours and the summary.
#include "app/anno.h"
#include "app/meteo.h"
#include "cli/anno_csv.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace torre;

// A year of a temperate site: seasonal and daily swings of dry bulb and humidity.
std::vector<std::string> anno_meteo() {
    std::vector<std::string> righe = {"tbs,ur"};
    for (int h = 0; h < 8760; ++h) {
        const double giorno = std::sin(2 * M_PI * (h % 24 - 9) / 24.0);
        const double tbs = 15 + 10 * std::sin(2 * M_PI * (h / 24.0 - 100) / 365) + 5 * giorno;
        char riga[32];
        std::snprintf(riga, sizeof riga, "%.1f,%.0f", tbs, 60 - 20 * giorno);
        righe.push_back(riga);
    }
    return righe;
}

void anno_un_filo(benchmark::State& stato) {
    const std::vector<std::string> righe = anno_meteo();
    const torre_oraria t{1.1991, -0.6468, true, 0.8, 1.8};
    const valori_mancanti v{35, 7000, 4950, pressione_atmosferica};
    for (auto _ : stato) {
        const meteo_letto m = leggi_meteo(righe, v);
        const auto e = valuta_anno(m.ore, t, 1);
        const std::string csv = cli::csv_anno(m, e, riassumi(m, e, 30.0), cli::formato::csv);
        benchmark::DoNotOptimize(csv.size());
    }
    stato.SetItemsProcessed(stato.iterations() * 8760);
}
BENCHMARK(anno_un_filo)->Unit(benchmark::kMillisecond);

} // namespace
