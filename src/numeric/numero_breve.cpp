// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/numero_breve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace torre {
namespace {

__extension__ typedef unsigned __int128 u128; // GCC and Clang both have it

constexpr int bit_mantissa = 52;
constexpr int scarto_esponente = 1075; // x = m * 2^(campo - 1075)
// The quick way covers x = m * 2^e for e from -64 to -1: below 2^53 and with 22 digits at
// most after the point, so that every product below fits in 128 bits (2^55 10^22 < 2^128).
constexpr int esponente_minimo = -64;

constexpr std::array<u128, 23> potenze_dieci = [] {
    std::array<u128, 23> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// "00" to "99": the digits of a number two at a time.
constexpr std::array<char, 200> coppie = [] {
    std::array<char, 200> c{};
    for (std::size_t k = 0; k < 100; ++k) {
        c[2 * k] = static_cast<char>('0' + k / 10);
        c[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return c;
}();

// Four digits of v (below 10000) ending at p: two pairs, v / 100 by a multiplication.
void quattro_cifre(std::uint32_t v, char* p) {
    const std::uint32_t alte = (v * 5243) >> 19;
    std::memcpy(p - 4, &coppie[2 * alte], 2);
    std::memcpy(p - 2, &coppie[2 * (v - alte * 100)], 2);
}

// The digits of n, at least `minimo` of them (zeros in front), ending at `fine`; where they
// start. Eight at a time in 32 bits, then two at a time.
char* cifre_indietro(std::uint64_t n, int minimo, char* fine) {
    char* p = fine;
    while (n >= 100'000'000) {
        const auto otto = static_cast<std::uint32_t>(n % 100'000'000);
        n /= 100'000'000;
        quattro_cifre(otto % 10000, p);
        quattro_cifre(otto / 10000, p - 4);
        p -= 8;
    }
    auto resto = static_cast<std::uint32_t>(n);
    while (resto >= 100) {
        std::memcpy(p -= 2, &coppie[2 * (resto % 100)], 2);
        resto /= 100;
    }
    if (resto >= 10)
        std::memcpy(p -= 2, &coppie[2 * resto], 2);
    else
        *--p = static_cast<char>('0' + resto);
    while (fine - p < minimo) *--p = '0';
    return p;
}

// The fewest decimals, and the digits, of a decimal that reads back as m * 2^e, the nearest
// to it when several have as few (the even one when two are as near). In units of 2^(e-2)
// the double is 4m and its neighbours' midpoints 4m - 2 (4m - 1 at a power of two, whose
// lower neighbour is nearer) and 4m + 2; they read back as m only when m is even.
struct decimale_breve {
    std::uint64_t cifre;
    int decimali;
};
decimale_breve piu_breve(std::uint64_t m, bool potenza_due, int e) {
    const int s = 2 - e; // the binary point, in units of 2^(e-2)
    const bool pari = (m & 1) == 0;
    const u128 basso = 4 * m - (potenza_due ? 1 : 2), alto = 4 * m + 2;
    const u128 resto_maschera = (u128(1) << s) - 1;
    // Decimals enough that a step 10^-k is shorter than the span between the midpoints,
    // 3/4 of 2^e at least: k above -e log10(2) + log10(4/3).
    int k = static_cast<int>((static_cast<std::uint32_t>(-e) * 78913u + 32768u) >> 18) + 1;
    const u128 l = basso * potenze_dieci[static_cast<std::size_t>(k)];
    const u128 h = alto * potenze_dieci[static_cast<std::size_t>(k)];
    // The numbers of k decimals between the midpoints: from a to b.
    auto a = static_cast<std::uint64_t>(l >> s);
    if ((l & resto_maschera) != 0 || !pari) ++a;
    auto b = static_cast<std::uint64_t>(h >> s);
    if ((h & resto_maschera) == 0 && !pari) --b;
    // One decimal less while a multiple of ten lies between them.
    while (k > 0) {
        const std::uint64_t a10 = (a + 9) / 10, b10 = b / 10;
        if (a10 > b10) break;
        a = a10;
        b = b10;
        --k;
    }
    if (a == b) return {a, k};
    // The nearest to the double, the even one at a tie, kept between the midpoints.
    const u128 v = 4 * u128(m) * potenze_dieci[static_cast<std::size_t>(k)];
    auto n = static_cast<std::uint64_t>(v >> s);
    const u128 resto = v & resto_maschera, meta = u128(1) << (s - 1);
    if (resto > meta || (resto == meta && (n & 1) != 0)) ++n;
    return {std::clamp(n, a, b), k};
}

} // namespace

std::size_t scrivi_fisso_breve(double x, char decimale, std::span<char, lunghezza_numero_breve> b) {
    const auto bit = std::bit_cast<std::uint64_t>(x);
    const auto campo = static_cast<int>((bit >> bit_mantissa) & 0x7ff);
    const std::uint64_t frazione = bit & ((std::uint64_t(1) << bit_mantissa) - 1);
    const int e = campo - scarto_esponente;
    if (campo == 0 || e < esponente_minimo || e >= 0) {
        char* const ultimo =
            std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::fixed).ptr;
        if (decimale != '.') std::replace(b.data(), ultimo, '.', decimale);
        return static_cast<std::size_t>(ultimo - b.data());
    }
    const decimale_breve d =
        piu_breve(frazione | (std::uint64_t(1) << bit_mantissa), frazione == 0 && campo > 1, e);
    // The text is made right-aligned in a scratch space and copied out whole: copies of a
    // fixed size, longer than any such text (41 characters), cost less than exact ones.
    char spazio[128];
    char* fine = spazio + 64;
    char* inizio = cifre_indietro(d.cifre, d.decimali + 1, fine);
    if (d.decimali > 0) {
        // The decimals one place on, for the mark (at most 22 of them).
        char decimali[32];
        std::memcpy(decimali, fine - d.decimali, sizeof decimali);
        std::memcpy(fine - d.decimali + 1, decimali, sizeof decimali);
        *(fine - d.decimali) = decimale;
        ++fine;
    }
    if (bit >> 63) *--inizio = '-';
    std::memcpy(b.data(), inizio, 32);
    std::memcpy(b.data() + 32, inizio + 32, 32);
    return static_cast<std::size_t>(fine - inizio);
}

} // namespace torre
