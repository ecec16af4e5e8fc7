// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random draws for the property tests, from a fixed seed so that a failure repeats.
#include <cmath>
#include <random>

namespace torre::prova {

struct estrazione {
    std::mt19937 g;
    explicit estrazione(unsigned seme) : g(seme) {}
    double uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
    double logaritmica(double a, double b) { return std::exp(uniforme(std::log(a), std::log(b))); }
};

} // namespace torre::prova
