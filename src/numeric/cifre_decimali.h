// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal digits of a whole number eight at a time, with no loop and no division by a
// variable: each group of eight is split into halves, quarters and single digits in the
// lanes of one 64-bit word by multiplications and shifts, and stored in one move.
#include <bit>
#include <cstdint>
#include <cstring>

namespace torre {

// The eight digits of n (below 10^8, zeros in front) as characters, the first in the lowest
// byte. Each split of a lane into quotient q and remainder r goes by one multiplication and
// a shift, exact over the lane's values: n / 10^4 = n * 109951163 >> 40 for n < 10^8, then in
// 32-bit lanes v / 100 = v * 10486 >> 20 for v < 10^4, in 16-bit lanes v / 10 = v * 103 >> 10
// for v < 100. The lane becomes q + (r << h) = (v << h) - q * ((d << h) - 1).
constexpr std::uint64_t otto_cifre(std::uint32_t n) {
    std::uint64_t q = (std::uint64_t(n) * 109951163) >> 40;
    std::uint64_t v = (std::uint64_t(n) << 32) - q * ((std::uint64_t(10000) << 32) - 1);
    q = ((v * 10486) >> 20) & 0x0000007f0000007f;
    v = (v << 16) - q * ((100 << 16) - 1);
    q = ((v * 103) >> 10) & 0x000f000f000f000f;
    v = (v << 8) - q * ((10 << 8) - 1);
    return v + 0x3030303030303030;
}

// The eight characters of a word of otto_cifre at p, the lowest byte first.
inline void metti_otto(char* p, std::uint64_t c) {
    if constexpr (std::endian::native == std::endian::big) c = __builtin_bswap64(c);
    std::memcpy(p, &c, 8);
}

// The last `cifre` (1 to 8) of the eight characters at p: the zeros in front shifted out.
inline void metti_ultime(char* p, std::uint64_t c, int cifre) {
    metti_otto(p, c >> (8 * (8 - cifre)));
}

// Exactly `cifre` digits of n (below 10^cifre, 1 to 24 digits, zeros in front) at p: the
// leading group of up to eight, then full groups of eight. Up to 7 bytes after them may be
// written too: the caller's buffer has room, and what follows is written after.
inline void scrivi_cifre(std::uint64_t n, int cifre, char* p) {
    constexpr std::uint64_t e8 = 100000000;
    if (cifre <= 8) return metti_ultime(p, otto_cifre(static_cast<std::uint32_t>(n)), cifre);
    const std::uint64_t alta = n / e8;
    const auto bassa = static_cast<std::uint32_t>(n - alta * e8);
    if (cifre <= 16) {
        metti_ultime(p, otto_cifre(static_cast<std::uint32_t>(alta)), cifre - 8);
    } else {
        const std::uint64_t testa = alta / e8;
        metti_ultime(p, otto_cifre(static_cast<std::uint32_t>(testa)), cifre - 16);
        metti_otto(p + cifre - 16, otto_cifre(static_cast<std::uint32_t>(alta - testa * e8)));
    }
    metti_otto(p + cifre - 8, otto_cifre(bassa));
}

} // namespace torre
