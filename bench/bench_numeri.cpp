// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of writing a number of a year's CSV alone: the shortest fixed text of the values an
// hour holds (temperatures, flows, kW, fractions), by this program's writer and by the
// library's that it stands in for.
#include "numeric/numero_breve.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <random>
#include <vector>

namespace {

std::vector<double> valori_ora() {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> t(5, 40), q(1000, 9000), f(0, 1);
    std::vector<double> v;
    for (int k = 0; k < 4096; ++k) v.insert(v.end(), {t(g), q(g), f(g), t(g) * 100});
    return v;
}

void numero_breve(benchmark::State& stato) {
    const auto v = valori_ora();
    std::array<char, torre::lunghezza_numero_breve> b;
    for (auto _ : stato)
        for (const double x : v) benchmark::DoNotOptimize(torre::scrivi_fisso_breve(x, '.', b));
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(v.size()));
}
BENCHMARK(numero_breve);

void numero_libreria(benchmark::State& stato) {
    const auto v = valori_ora();
    std::array<char, torre::lunghezza_numero_breve> b;
    for (auto _ : stato)
        for (const double x : v)
            benchmark::DoNotOptimize(
                std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::fixed).ptr);
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(v.size()));
}
BENCHMARK(numero_libreria);

} // namespace
