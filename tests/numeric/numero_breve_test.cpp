// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest fixed text of a double, written with whole numbers, against the library's
// writer it stands in for: the same characters for every kind of double, and the text reads
// back as the same bits.
#include "numeric/numero_breve.h"
#include "supporto/estrazione.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace torre {
namespace {

std::string atteso(double x, char decimale) {
    char b[lunghezza_numero_breve];
    std::string s(b, std::to_chars(b, b + sizeof b, x, std::chars_format::fixed).ptr);
    std::replace(s.begin(), s.end(), '.', decimale);
    return s;
}

std::string scritto(double x, char decimale) {
    std::array<char, lunghezza_numero_breve> b;
    return std::string(b.data(), scrivi_fisso_breve(x, decimale, b));
}

// Each double the same text as the library's, with either decimal mark, and its text reads
// back as the same bits.
void confronta(const std::vector<double>& casi) {
    for (const double x : casi) {
        const std::string s = scritto(x, '.');
        ASSERT_EQ(s, atteso(x, '.')) << std::bit_cast<std::uint64_t>(x);
        ASSERT_EQ(scritto(x, ','), atteso(x, ',')) << s;
        double letto = 1;
        std::from_chars(s.data(), s.data() + s.size(), letto);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(letto), std::bit_cast<std::uint64_t>(x)) << s;
    }
}

double con_segno(prova::estrazione& e, double x) {
    return e.uniforme(0, 1) < 0.5 ? -x : x;
}

TEST(NumeroBreve, ChosenDoublesAsTheLibraryWritesThem) {
    std::vector<double> casi = {0.0,
                                -0.0,
                                0.1,
                                0.2,
                                0.3,
                                1.0 / 3,
                                101.325,
                                2.0 / 3,
                                0.5,
                                0.95,
                                9.5,
                                99.95,
                                1.0,
                                1e15 + 0.3,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::epsilon(),
                                9007199254740991.0,
                                9007199254740992.0,
                                4503599627370495.5};
    // The edges of the quick way and of the binades: powers of two, whose lower neighbour is
    // nearer, and their neighbours.
    for (int p = -1074; p <= 1023; ++p) {
        const double x = std::ldexp(1.0, p);
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 2 * x + 1)})
            casi.insert(casi.end(), {y, -y});
    }
    // Powers of ten and the doubles beside them, which round up across the power or read
    // back as it.
    for (int p = -30; p <= 30; ++p) {
        const double x = std::pow(10.0, p);
        double sotto = x, sopra = x;
        for (int k = 0; k < 4; ++k) {
            sotto = std::nextafter(sotto, 0.0);
            sopra = std::nextafter(sopra, 1e300);
            casi.insert(casi.end(), {sotto, sopra, -sotto});
        }
        casi.push_back(x);
    }
    confronta(casi);
}

TEST(NumeroBreve, HalfwayBetweenTwoShortestTextsTheEvenOneAsTheLibrary) {
    // n + j/4 and n + j/8 with the step of the binade 1/4 or 1/8: two texts of one decimal lie
    // as near, one on each side (n + 0.25 between n.2 and n.3).
    prova::estrazione e(77);
    std::vector<double> casi;
    for (int k = 0; k < 20000; ++k) {
        const double n50 = std::floor(e.uniforme(std::ldexp(1.0, 50), std::ldexp(1.0, 51)));
        const double n49 = std::floor(e.uniforme(std::ldexp(1.0, 49), std::ldexp(1.0, 50)));
        const int j = static_cast<int>(e.uniforme(0, 8));
        casi.push_back(con_segno(e, n50 + (j % 4) / 4.0));
        casi.push_back(con_segno(e, n49 + j / 8.0));
        // Halves and quarters of smaller binades, and decimals exactly halfway in the text.
        const int p = static_cast<int>(e.uniforme(-20, 52));
        casi.push_back(con_segno(e, std::ldexp(std::floor(e.uniforme(1, 1 << 20)) + 0.5, p - 20)));
        casi.push_back(std::round(e.uniforme(-1e6, 1e6)) / 4 + 0.125);
    }
    confronta(casi);
}

TEST(NumeroBreve, RandomDoublesOfEveryKindAsTheLibraryWritesThem) {
    prova::estrazione e(20261219);
    std::vector<double> casi;
    for (int k = 0; k < 40000; ++k) {
        // Any bits of a finite double, subnormals and huge values among them.
        const auto bit = static_cast<std::uint64_t>(e.uniforme(0, 1) * 18446744073709551615.0);
        const double x = std::bit_cast<double>(bit);
        if (std::isfinite(x)) casi.push_back(x);
        // What a table of results holds: temperatures, flows, small fractions, texts of a
        // few decimals read from a file.
        casi.push_back(e.uniforme(-100, 100));
        casi.push_back(con_segno(e, e.logaritmica(1e-6, 1e16)));
        casi.push_back(std::round(e.uniforme(-5000, 5000) * 10) / 10);
        casi.push_back(std::round(e.uniforme(0, 1e6)) / 1000);
        casi.push_back(con_segno(e, std::round(e.logaritmica(1, 9e15)))); // whole numbers
        casi.push_back(con_segno(e, e.logaritmica(1e-320, 1e-300)));
        casi.push_back(con_segno(e, e.logaritmica(1e290, 1e308)));
    }
    confronta(casi);
}

} // namespace
} // namespace torre
