// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/testo.h"

#include <array>
#include <cstdint>

namespace torre {
namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the byte is unused).
constexpr std::array<char32_t, 32> tabella_80_9f = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codice_di(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = tabella_80_9f[b - 0x80];
        return c == 0 ? char32_t(b) : c;
    }
    return char32_t(b);
}

char byte_di(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < tabella_80_9f.size(); ++i)
        if (tabella_80_9f[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

void aggiungi_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

testo latino(std::string_view s) {
    testo out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int seguito = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
        if (seguito < 0 || i + static_cast<std::size_t>(seguito) >= s.size()) {
            out += '?'; // a stray byte: not UTF-8
            ++i;
            continue;
        }
        char32_t c = seguito == 0 ? b : (b & (0x3F >> seguito));
        bool valido = true;
        for (int k = 1; k <= seguito; ++k) {
            auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) valido = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // An overlong form ("\xC0\x8A" for a line feed) or a code past Unicode is not UTF-8:
        // decoding it would let a control character through every check made on the bytes.
        constexpr std::array<char32_t, 4> minimo = {0, 0x80, 0x800, 0x10000};
        if (!valido || c < minimo[static_cast<std::size_t>(seguito)] || c > 0x10FFFF) {
            out += '?';
            ++i;
            continue;
        }
        out += byte_di(c);
        i += static_cast<std::size_t>(seguito) + 1;
    }
    return out;
}

std::string utf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char ch : cp1252) aggiungi_utf8(out, codice_di(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace torre
