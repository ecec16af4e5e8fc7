// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/spline.h"

#include "numeric/errori.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace torre {

spline_naturale::spline_naturale(std::vector<double> x, std::vector<double> y)
    : xs(std::move(x)), ys(std::move(y)), m(xs.size(), 0.0) {
    const std::size_t n = xs.size();
    if (n < 2 || ys.size() != n) throw errore_dati("curva: servono almeno due punti");
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            throw errore_dati("curva: valore non numerico");
        if (i > 0 && !(xs[i] > xs[i - 1]))
            throw errore_dati("curva: le ascisse devono essere crescenti e distinte");
    }
    // Tridiagonal system for the inner second derivatives (Thomas algorithm).
    std::vector<double> c(n, 0.0), d(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = xs[i] - xs[i - 1], h1 = xs[i + 1] - xs[i];
        const double r = 6.0 * ((ys[i + 1] - ys[i]) / h1 - (ys[i] - ys[i - 1]) / h0);
        const double b = 2.0 * (h0 + h1) - h0 * c[i - 1];
        c[i] = h1 / b;
        d[i] = (r - h0 * d[i - 1]) / b;
    }
    for (std::size_t i = n - 1; i-- > 1;) m[i] = d[i] - c[i] * m[i + 1];
}

double spline_naturale::operator()(double x) const {
    const std::size_t n = xs.size();
    if (x <= xs.front() || x >= xs.back()) {
        // Straight on with the end slope: a natural spline has no curvature at its ends.
        const bool sinistra = x <= xs.front();
        const std::size_t i = sinistra ? 0 : n - 2;
        const double h = xs[i + 1] - xs[i];
        const double pendenza =
            (ys[i + 1] - ys[i]) / h +
            (sinistra ? -h * (2 * m[i] + m[i + 1]) : h * (m[i] + 2 * m[i + 1])) / 6.0;
        const std::size_t e = sinistra ? 0 : n - 1;
        return ys[e] + pendenza * (x - xs[e]);
    }
    std::size_t i = 0;
    while (x > xs[i + 1]) ++i;
    const double h = xs[i + 1] - xs[i];
    const double a = (xs[i + 1] - x) / h, b = (x - xs[i]) / h;
    return a * ys[i] + b * ys[i + 1] +
           ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6.0;
}

} // namespace torre
