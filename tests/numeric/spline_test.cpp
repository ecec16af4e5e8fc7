// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/errori.h"
#include "numeric/spline.h"

#include <cmath>
#include <gtest/gtest.h>

namespace torre {
namespace {

// sin(x / 4) over [0, 4 pi] has no curvature at either end, as a natural spline assumes.
TEST(SplineNaturale, PassesThroughThePointsAndFollowsASmoothCurve) {
    const double fine = 4 * std::acos(-1.0);
    std::vector<double> x, y;
    for (int i = 0; i <= 12; ++i) {
        x.push_back(fine * i * i / 144.0); // uneven steps
        y.push_back(std::sin(x.back() / 4));
    }
    const spline_naturale s(x, y);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(s(x[i]), y[i], 1e-14);
    for (double t = 0.1; t < fine; t += 0.37) EXPECT_NEAR(s(t), std::sin(t / 4), 2e-3) << t;
    EXPECT_FALSE(s.fuori_campo(0));
    EXPECT_TRUE(s.fuori_campo(fine + 0.01));
}

// A straight line is its own natural spline, inside and beyond the points; two points give it.
TEST(SplineNaturale, KeepsAStraightLineAndExtendsStraight) {
    const spline_naturale s({1, 2, 4, 7}, {3, 5, 9, 15});
    for (double t : {-2.0, 1.5, 3.0, 6.9, 10.0}) EXPECT_NEAR(s(t), 2 * t + 1, 1e-12) << t;
    const spline_naturale due({0, 1}, {1, 0});
    EXPECT_NEAR(due(0.25), 0.75, 1e-15);
    // Beyond the ends a curved spline goes on with its end slope: through (0,0), (1,1), (2,0)
    // the middle second derivative is -3 and the end slopes are ±1.5, by hand.
    const spline_naturale c({0, 1, 2}, {0, 1, 0});
    EXPECT_NEAR(c(1.5), 0.6875, 1e-14);
    EXPECT_NEAR(c(3), -1.5, 1e-14);
    EXPECT_NEAR(c(-1), -1.5, 1e-14);
}

TEST(SplineNaturale, RefusesPointsItCannotDrawThrough) {
    EXPECT_THROW(spline_naturale({1}, {1}), errore_dati);
    EXPECT_THROW(spline_naturale({1, 1, 2}, {1, 2, 3}), errore_dati);
    EXPECT_THROW(spline_naturale({2, 1, 3}, {1, 2, 3}), errore_dati);
    EXPECT_THROW(spline_naturale({1, 2, 3}, {1, std::nan(""), 3}), errore_dati);
    EXPECT_THROW(spline_naturale({1, 2, 3}, {1, 2}), errore_dati);
}

} // namespace
} // namespace torre
