// SPDX-License-Identifier: GPL-3.0-or-later
// The digits of whole numbers eight at a time against the plain way, one digit at a time from
// the right: the edges of each number of digits and random numbers, every length of a
// group, and no byte written beyond the seven that may follow the digits.
#include "numeric/cifre_decimali.h"
#include "supporto/estrazione.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace torre {
namespace {

// Exactly `cifre` digits of n, zeros in front.
std::string cifre_semplici(std::uint64_t n, int cifre) {
    std::string s(static_cast<std::size_t>(cifre), '0');
    for (int i = cifre - 1; i >= 0 && n > 0; --i, n /= 10)
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    return s;
}

std::uint64_t dieci_alla(int k) {
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

// Below 10^k (any number when 10^k is beyond 64 bits): the edges and the numbers beside them.
std::vector<std::uint64_t> bordi(int k) {
    std::vector<std::uint64_t> v = {0, 1, 9};
    for (int j = 1; j <= std::min(k, 19); ++j) {
        const std::uint64_t p = dieci_alla(j);
        v.insert(v.end(), {p - 1, p / 10, p / 10 + 1, p / 2, p - p / 10});
        if (j < k) v.push_back(p);
    }
    if (k >= 20) v.insert(v.end(), {~std::uint64_t(0), 10000000000000000000u});
    return v;
}

TEST(CifreDecimali, EightDigitsAsThePlainWay) {
    prova::estrazione e(8);
    std::vector<std::uint64_t> casi = bordi(8);
    for (int k = 0; k < 200000; ++k) casi.push_back(static_cast<std::uint64_t>(e.uniforme(0, 1e8)));
    for (const std::uint64_t n : casi) {
        std::array<char, 8> b;
        metti_otto(b.data(), otto_cifre(static_cast<std::uint32_t>(n)));
        ASSERT_EQ(std::string(b.data(), b.size()), cifre_semplici(n, 8)) << n;
    }
}

TEST(CifreDecimali, EveryLengthItsDigitsAndNothingPastTheSevenAfter) {
    prova::estrazione e(24);
    for (int cifre = 1; cifre <= 24; ++cifre) {
        std::vector<std::uint64_t> casi = bordi(cifre);
        const double massimo = cifre >= 19 ? 1.8e19 : static_cast<double>(dieci_alla(cifre));
        for (int k = 0; k < 5000; ++k) {
            const auto n = static_cast<std::uint64_t>(e.uniforme(0, massimo));
            if (cifre >= 20 || n < dieci_alla(cifre)) casi.push_back(n);
            // Numbers of few digits written with many zeros in front.
            casi.push_back(static_cast<std::uint64_t>(e.logaritmica(1, massimo)));
        }
        for (const std::uint64_t n : casi) {
            if (cifre < 20 && n >= dieci_alla(cifre)) continue;
            std::array<char, 48> b;
            b.fill('#');
            scrivi_cifre(n, cifre, b.data() + 8);
            const std::string s(b.data(), b.size());
            ASSERT_EQ(s.substr(8, static_cast<std::size_t>(cifre)), cifre_semplici(n, cifre))
                << n << " in " << cifre;
            ASSERT_EQ(s.substr(0, 8), "########") << n;
            ASSERT_EQ(s.substr(static_cast<std::size_t>(8 + cifre + 7)),
                      std::string(static_cast<std::size_t>(48 - 15 - cifre), '#'))
                << n << " in " << cifre;
        }
    }
}

} // namespace
} // namespace torre
