// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The natural cubic spline through a set of points: the smooth curve the acceptance test
// draws through a manufacturer's performance points (second derivative zero at both ends).
// Outside the points it goes on straight with the end slopes; the caller says whether it
// asked for that (fuori_campo).
#include <vector>

namespace torre {

class spline_naturale {
  public:
    // x strictly increasing, at least two points, all finite; otherwise an errore_dati.
    spline_naturale(std::vector<double> x, std::vector<double> y);

    double operator()(double x) const;
    bool fuori_campo(double x) const { return x < xs.front() || x > xs.back(); }
    double minimo() const { return xs.front(); }
    double massimo() const { return xs.back(); }

  private:
    std::vector<double> xs, ys, m; // m: second derivatives at the points
};

} // namespace torre
