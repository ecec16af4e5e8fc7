// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of writing a number of a year's CSV alone: the shortest fixed text of the values an
// hour holds, by this program's writer and by the library's that it stands in for. The
// computed values (temperatures, flows, kW, fractions) have some seventeen digits; the ones a
// file gives (a decimal or three) and the whole numbers (lines, counts, flags) end early.
#include "numeric/numero_breve.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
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

std::vector<double> valori_letti() {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> t(-10, 40), q(1000, 9000), f(0, 1);
    std::vector<double> v;
    for (int k = 0; k < 4096; ++k)
        v.insert(v.end(), {std::round(t(g) * 10) / 10, std::round(q(g)),
                           std::round(f(g) * 1000) / 1000, std::round(t(g) * 100) / 100});
    return v;
}

void con_questo(benchmark::State& stato, const std::vector<double>& v) {
    std::array<char, torre::lunghezza_numero_breve> b;
    for (auto _ : stato)
        for (const double x : v) benchmark::DoNotOptimize(torre::scrivi_fisso_breve(x, '.', b));
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(v.size()));
}

void con_libreria(benchmark::State& stato, const std::vector<double>& v) {
    std::array<char, torre::lunghezza_numero_breve> b;
    for (auto _ : stato)
        for (const double x : v)
            benchmark::DoNotOptimize(
                std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::fixed).ptr);
    stato.SetItemsProcessed(stato.iterations() * static_cast<long>(v.size()));
}

void numero_breve(benchmark::State& stato) {
    con_questo(stato, valori_ora());
}
BENCHMARK(numero_breve);

void numero_libreria(benchmark::State& stato) {
    con_libreria(stato, valori_ora());
}
BENCHMARK(numero_libreria);

void numero_breve_letto(benchmark::State& stato) {
    con_questo(stato, valori_letti());
}
BENCHMARK(numero_breve_letto);

void numero_libreria_letto(benchmark::State& stato) {
    con_libreria(stato, valori_letti());
}
BENCHMARK(numero_libreria_letto);

} // namespace
