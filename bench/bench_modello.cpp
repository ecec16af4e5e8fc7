// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a rating's thermal model: the physics library's untraced range solution, the same
// traced into the windows' sink, and one silent Merkel sum.
#include "app/acquisizione.h"
#include "app/integrazione.h"
#include "app/stato.h"
#include "model/merkel.h"
#include "programma_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torre;

// The program started headless, with the L/G of the default grid.
struct programma : banco::programma {
    programma() { dati_calcolo.rapporto_lg = 7000.0 / 4950.0; }
};

// The range of the default grid's duty, as batch work asks for it: about a dozen untraced
// sums, no table, no shared state.
void cerca_range_silenzioso(benchmark::State& stato) {
    const double lg = 7000.0 / 4950.0;
    for (auto _ : stato) {
        const soluzione_range s = cerca_range(24.0, 35.0, 1.22, lg);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(cerca_range_silenzioso)->Unit(benchmark::kMicrosecond);

// A whole rating's solve as the windows make it: about a dozen silent integrations, then the
// traced one with its header and 11 rows kept for the report and the curves.
void cerca_range_tracciato(benchmark::State& stato) {
    programma p;
    for (auto _ : stato) {
        traccia_rapporto t(false);
        const soluzione_range s = cerca_range(24.0, 35.0, 1.22, dati_calcolo.rapporto_lg, &t);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(cerca_range_tracciato)->Unit(benchmark::kMicrosecond);

void somma_merkel_silenziosa(benchmark::State& stato) {
    for (auto _ : stato) {
        const esito_merkel e = somma_merkel(35.0, 8.4, 24.0, 7000.0 / 4950.0);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(somma_merkel_silenziosa)->Unit(benchmark::kMicrosecond);

} // namespace
