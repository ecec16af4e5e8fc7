// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminale.h"

#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace torre::cli {
namespace {

std::string esadecimale(unsigned valore, int cifre) {
    static const char* cifre_esa = "0123456789ABCDEF";
    std::string s;
    for (int i = cifre - 1; i >= 0; --i) s += cifre_esa[(valore >> (4 * i)) & 0xF];
    return s;
}

// Escapes what passes through it, a line (or a flush) at a time. A C1 control is two bytes
// in UTF-8, so a lead byte at the end of a piece waits for the next one.
class filtro_controlli : public std::streambuf {
  public:
    explicit filtro_controlli(std::streambuf* destinazione) : dest(destinazione) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pendente.append(s, static_cast<std::size_t>(n));
        if (pendente.find('\n') != std::string::npos && !svuota()) return 0;
        return n;
    }
    int sync() override { return svuota() && dest->pubsync() == 0 ? 0 : -1; }

  private:
    bool svuota() {
        const bool lead = !pendente.empty() && static_cast<unsigned char>(pendente.back()) == 0xC2;
        const std::string pronto = escapa_controlli(
            std::string_view(pendente).substr(0, pendente.size() - (lead ? 1 : 0)));
        pendente = lead ? "\xC2" : "";
        return dest->sputn(pronto.data(), static_cast<std::streamsize>(pronto.size())) ==
               static_cast<std::streamsize>(pronto.size());
    }

    std::streambuf* dest;
    std::string pendente; // not yet written
};

} // namespace

std::string escapa_controlli(std::string_view utf8_testo) {
    std::string uscita;
    for (std::size_t i = 0; i < utf8_testo.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8_testo[i]);
        const auto seguente =
            i + 1 < utf8_testo.size() ? static_cast<unsigned char>(utf8_testo[i + 1]) : 0;
        if (b == 0xC2 && seguente >= 0x80 && seguente <= 0x9F) {
            uscita += "\\u" + esadecimale(seguente, 4);
            ++i;
        } else if ((b < 0x20 && b != '\n') || b == 0x7F) {
            uscita += "\\x" + esadecimale(b, 2);
        } else {
            uscita += static_cast<char>(b);
        }
    }
    return uscita;
}

void proteggi_terminali() {
    // Never freed: the streams use them until their last flush at exit.
    if (::isatty(STDOUT_FILENO)) std::cout.rdbuf(new filtro_controlli(std::cout.rdbuf()));
    if (::isatty(STDERR_FILENO)) std::cerr.rdbuf(new filtro_controlli(std::cerr.rdbuf()));
}

} // namespace torre::cli
