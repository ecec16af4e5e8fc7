// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/numero_breve.h"

#include "numeric/cifre_decimali.h"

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
// The quick way covers x = m * 2^-t for t from 1 to 64: below 2^53 and with 20 digits at
// most after the point.
constexpr int esponente_minimo = -64;

// Decimals enough at 2^-t that a step 10^-k is shorter than the span between the midpoints
// of a double and its neighbours, 3/4 of 2^-t at least: k above t log10(2) + log10(4/3).
constexpr int decimali_iniziali(int t) {
    return static_cast<int>((static_cast<std::uint32_t>(t) * 78913u + 32768u) >> 18) + 1;
}

// For each t, half of 10^k 2^(64 - t) with k = decimali_iniziali(t): 2m times it is m * 2^-t
// in steps of 10^-k with the point at bit 64, the whole steps in the high word and the part
// of a step in the low one, so that no product needs a shift; once more is half a step 2^-t.
// Below 2^68, and 2m + 1 times it below 2^128.
constexpr std::array<u128, 65> mezza_unita = [] {
    std::array<u128, 65> u{};
    for (int t = 1; t <= 64; ++t) {
        u128 p = 1;
        for (int i = 0; i < decimali_iniziali(t); ++i) p *= 10;
        u[static_cast<std::size_t>(t)] = (p << (64 - t)) >> 1;
    }
    return u;
}();

std::uint64_t alto(u128 x) {
    return static_cast<std::uint64_t>(x >> 64);
}
std::uint64_t basso(u128 x) {
    return static_cast<std::uint64_t>(x);
}

// x / 10 for a multiple of 10, with no division: half of it times the inverse of 5 modulo
// 2^128.
u128 decimo_esatto(u128 x) {
    constexpr u128 inverso = [] {
        u128 y = 5; // right in 3 bits, each Newton step doubles them
        for (int i = 0; i < 6; ++i) y *= 2 - 5 * y;
        return y;
    }();
    return (x >> 1) * inverso;
}

// 10^k for k up to 19.
std::uint64_t dieci_alla(int k) {
    static constexpr std::array<std::uint64_t, 20> p = [] {
        std::array<std::uint64_t, 20> q{};
        q[0] = 1;
        for (std::size_t i = 1; i < q.size(); ++i) q[i] = q[i - 1] * 10;
        return q;
    }();
    return p[static_cast<std::size_t>(k)];
}

// How many digits n has (0 has one): log10 from the number of bits, then one comparison.
int numero_cifre(std::uint64_t n) {
    n |= 1; // as many digits, and 0 has one
    const auto stima = static_cast<int>((std::bit_width(n) * 1233) >> 12);
    return stima + 1 - (n < dieci_alla(stima) ? 1 : 0);
}

// n / 10^k when 10^k divides n, with no division: n = 10^k q exactly when n times the
// inverse of 5^k modulo 2^64 is 2^k q, and that rotated right by k bits is q, no more than
// (2^64 - 1) / 10^k; any other n gives more, its low bits or its quotient by 5^k too large.
template <int k> bool dividi_esatto(std::uint64_t& n) {
    constexpr std::uint64_t cinque = [] {
        std::uint64_t c = 1;
        for (int i = 0; i < k; ++i) c *= 5;
        return c;
    }();
    constexpr std::uint64_t inverso = [] {
        std::uint64_t x = cinque; // right in 3 bits, each Newton step doubles them
        for (int i = 0; i < 5; ++i) x *= 2 - cinque * x;
        return x;
    }();
    const std::uint64_t q = std::rotr(n * inverso, k);
    if (q > ~std::uint64_t(0) / (cinque << k)) return false;
    n = q;
    return true;
}

// The zeros at the end of n dropped, no more than `k` (below 32) of them, by halving the
// count: once a group fails the zeros left are fewer than it; how many were dropped.
int togli_zeri(std::uint64_t& n, int k) {
    const int k0 = k;
    if (k >= 16 && dividi_esatto<16>(n)) k -= 16;
    if (k >= 8 && dividi_esatto<8>(n)) k -= 8;
    if (k >= 4 && dividi_esatto<4>(n)) k -= 4;
    if (k >= 2 && dividi_esatto<2>(n)) k -= 2;
    if (k >= 1 && dividi_esatto<1>(n)) k -= 1;
    return k0 - k;
}

// The fewest decimals, and the digits, of a decimal that reads back as m * 2^-t, the nearest
// to it when several have as few (the even one when two are as near). Its neighbours'
// midpoints lie half a step 2^-t away (a quarter below a power of two, whose lower neighbour
// is nearer); they read back as m only when m is even.
struct decimale_breve {
    std::uint64_t cifre;
    int decimali;
};
decimale_breve piu_breve(std::uint64_t m, bool potenza_due, int t) {
    const bool pari = (m & 1) == 0;
    const u128 mezzo = mezza_unita[static_cast<std::size_t>(t)];
    const u128 v = mezzo * (2 * m), sopra = v + mezzo;
    const u128 sotto = v - (potenza_due ? mezzo >> 1 : mezzo);
    int k = decimali_iniziali(t);
    // The numbers of k decimals between the midpoints: from a to b.
    std::uint64_t a = alto(sotto) + (basso(sotto) != 0 || !pari ? 1 : 0);
    std::uint64_t b = alto(sopra) - (basso(sopra) == 0 && !pari ? 1 : 0);
    // One decimal less while a multiple of ten lies between them: a turn or two while the
    // span holds several; the zeros of the one left go at once (a value read as 15.3 has 14).
    while (k > 0 && a < b) {
        const std::uint64_t a10 = (a + 9) / 10, b10 = b / 10;
        if (a10 > b10) break;
        a = a10;
        b = b10;
        --k;
    }
    if (a == b) {
        k -= togli_zeri(a, k);
        return {a, k};
    }
    // The nearest to the double, the even one at a tie, kept between the midpoints: v holds
    // the double in steps of the first k decimals, a multiple of 10 for each one dropped.
    u128 w = v;
    for (int i = decimali_iniziali(t); i > k; --i) w = decimo_esatto(w);
    const std::uint64_t n = alto(w), resto = basso(w), meta = std::uint64_t(1) << 63;
    const bool su = resto > meta || (resto == meta && (n & 1) != 0);
    return {std::clamp(n + (su ? 1 : 0), a, b), k};
}

// The rare doubles (beyond 2^53, under 2^-12, zero and its sign) by the library's writer,
// apart from the quick way so as not to weigh on it.
[[gnu::noinline]] std::size_t scrivi_con_libreria(double x, char decimale,
                                                  std::span<char, lunghezza_numero_breve> b) {
    char* const ultimo =
        std::to_chars(b.data(), b.data() + b.size(), x, std::chars_format::fixed).ptr;
    if (decimale != '.') std::replace(b.data(), ultimo, '.', decimale);
    return static_cast<std::size_t>(ultimo - b.data());
}

} // namespace

std::size_t scrivi_fisso_breve(double x, char decimale, std::span<char, lunghezza_numero_breve> b) {
    const auto bit = std::bit_cast<std::uint64_t>(x);
    const auto campo = static_cast<int>((bit >> bit_mantissa) & 0x7ff);
    const std::uint64_t frazione = bit & ((std::uint64_t(1) << bit_mantissa) - 1);
    const int e = campo - scarto_esponente;
    if (campo == 0 || e < esponente_minimo || e >= 0) [[unlikely]]
        return scrivi_con_libreria(x, decimale, b);
    const std::uint64_t m = frazione | (std::uint64_t(1) << bit_mantissa);
    char* p = b.data();
    if (bit >> 63) *p++ = '-';
    // A whole number (no bit below the point) is its own shortest text: every neighbour is
    // another whole number. Most counts and flags of a table are.
    if ((m << (64 + e)) == 0) {
        const std::uint64_t n = m >> -e;
        const int cifre = numero_cifre(n);
        scrivi_cifre(n, cifre, p);
        return static_cast<std::size_t>(p + cifre - b.data());
    }
    const decimale_breve d = piu_breve(m, frazione == 0 && campo > 1, -e);
    // The whole part is the double's own (m shifted): the nearest decimal never carries into
    // it, since a whole number between the midpoints would have been the shortest.
    const std::uint64_t intera = e >= -bit_mantissa ? m >> -e : 0;
    // The whole part, the mark and the decimals (zeros in front), each group written ahead
    // and never read back, which would wait for the small writes to land. Each may write
    // past its end, into the 400 characters of the span: what comes after is written over
    // it, what lies after the text is not part of it.
    const int cifre_intere = numero_cifre(intera);
    scrivi_cifre(intera, cifre_intere, p);
    p += cifre_intere;
    if (d.decimali > 0) {
        *p++ = decimale;
        scrivi_cifre(intera == 0 ? d.cifre : d.cifre - intera * dieci_alla(d.decimali), d.decimali,
                     p);
        p += d.decimali;
    }
    return static_cast<std::size_t>(p - b.data());
}

} // namespace torre
