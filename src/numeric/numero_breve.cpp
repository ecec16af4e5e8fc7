// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/numero_breve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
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

// 10^k for k up to 19, in 64 bits.
std::uint64_t dieci_alla(int k) {
    return static_cast<std::uint64_t>(potenze_dieci[static_cast<std::size_t>(k)]);
}

// How many digits n has (0 has one): log10 from the number of bits, then one comparison.
int numero_cifre(std::uint64_t n) {
    n |= 1; // as many digits, and 0 has one
    const auto stima = static_cast<int>((std::bit_width(n) * 1233) >> 12);
    return stima + 1 - (n < dieci_alla(stima) ? 1 : 0);
}

// Exactly `cifre` digits of n (zeros in front) ending at `fine`, two at a time from the
// right, in place: the text is never read back, which would wait for these small writes.
void cifre_al_posto(std::uint64_t n, int cifre, char* fine) {
    for (; cifre >= 2; cifre -= 2, n /= 100) std::memcpy(fine -= 2, &coppie[2 * (n % 100)], 2);
    if (cifre == 1) *(fine - 1) = static_cast<char>('0' + n % 10);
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
    const std::uint64_t m = frazione | (std::uint64_t(1) << bit_mantissa);
    const decimale_breve d = piu_breve(m, frazione == 0 && campo > 1, e);
    // The whole part is the double's own (m shifted): the nearest decimal never carries into
    // it, since a whole number between the midpoints would have been the shortest. The
    // decimals are what the digits hold beyond it.
    const std::uint64_t intera = e >= -bit_mantissa ? m >> -e : 0;
    const std::uint64_t decimali =
        intera == 0 ? d.cifre : d.cifre - intera * dieci_alla(d.decimali);
    // Written in place, left to right: the sign, the whole part, the mark and the decimals.
    char* p = b.data();
    if (bit >> 63) *p++ = '-';
    const int cifre_intere = numero_cifre(intera);
    p += cifre_intere;
    cifre_al_posto(intera, cifre_intere, p);
    if (d.decimali > 0) {
        *p++ = decimale;
        p += d.decimali;
        cifre_al_posto(decimali, d.decimali, p);
    }
    return static_cast<std::size_t>(p - b.data());
}

} // namespace torre
