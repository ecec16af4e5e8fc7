// SPDX-License-Identifier: GPL-3.0-or-later
// A rating by Poppe beside one by Merkel on the same duty: 35 °C water, a 24 °C wet bulb,
// L/G 7000/4950, a tower of KaV/L 1.22 x 4.186 at that L/G. Merkel's range solver is the
// physics library's untraced one; Poppe's integrates the three equations with the evaporating
// water flow, air at 30 °C dry bulb. The analysis of one measured duty is given too.
#include "model/kroger.h"
#include "model/merkel.h"
#include "model/poppe.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace torre;

constexpr double lg = 7000.0 / 4950.0;

condizioni_poppe condizioni() {
    const double p = pressione_atmosferica;
    return {35, 7000.0 / 3600, 4950.0 / 3600, 30, kroger::titolo_da_bulbo_umido(30, 24, p), p};
}

void rating_merkel(benchmark::State& stato) {
    for (auto _ : stato) {
        const soluzione_range s = cerca_range(24.0, 35.0, 1.22, lg);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(rating_merkel)->Unit(benchmark::kMicrosecond);

void rating_poppe(benchmark::State& stato) {
    const condizioni_poppe c = condizioni();
    const double car = 1.22 * 4.186 * std::pow(lg, 0.6);
    for (auto _ : stato) {
        const esito_poppe e = valuta_poppe(c, car, -0.6);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(rating_poppe)->Unit(benchmark::kMicrosecond);

// A common tower: 40 °C water, air at 30 °C with a 22 °C wet bulb, L/G 1.2, Me = 1.3 at it.
void rating_poppe_comune(benchmark::State& stato) {
    const double p = pressione_atmosferica;
    const condizioni_poppe c{40, 1.2, 1, 30, kroger::titolo_da_bulbo_umido(30, 22, p), p};
    const double car = 1.3 * std::pow(1.2, 0.6);
    for (auto _ : stato) {
        const esito_poppe e = valuta_poppe(c, car, -0.6);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(rating_poppe_comune)->Unit(benchmark::kMicrosecond);

void analisi_poppe_misurata(benchmark::State& stato) {
    const condizioni_poppe c = condizioni();
    for (auto _ : stato) {
        const esito_poppe e = analisi_poppe(c, 27.5);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(analisi_poppe_misurata)->Unit(benchmark::kMicrosecond);

} // namespace
