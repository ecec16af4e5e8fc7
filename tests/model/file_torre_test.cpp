// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_torre.h"
#include "numeric/errori.h"

#include <gtest/gtest.h>
#include <string>

namespace torre {
namespace {

std::string righe_crlf(std::initializer_list<std::string> righe) {
    std::string s;
    for (const auto& r : righe) s += r + "\r\n";
    return s;
}

TEST(FileTorreTesto, ReadsHeaderAndCellsAndWritesThemBackWhole) {
    std::string contenuto =
        righe_crlf({"Torre A", "10", "    1.2500", "   -0.5000", "35", "", "", "10"});
    const file_torre f = leggi_testo_torre(contenuto);
    EXPECT_EQ(f.nome, "Torre A");
    EXPECT_EQ(f.aria, "10");
    EXPECT_EQ(f.c, "    1.2500");
    EXPECT_EQ(f.m, "   -0.5000");
    EXPECT_EQ(f.celle[0][0], "35");
    EXPECT_EQ(f.celle[0][3], "10");
    EXPECT_EQ(f.celle[49][3], ""); // missing lines read as empty

    const std::string scritto = testo_file_torre(f);
    std::size_t righe = 0;
    for (std::size_t p = 0; (p = scritto.find("\r\n", p)) != std::string::npos; p += 2) ++righe;
    EXPECT_EQ(righe, 204u);
    EXPECT_EQ(scritto.substr(0, contenuto.size()), contenuto);
    EXPECT_EQ(leggi_testo_torre(scritto).celle, f.celle);
}

// Line feeds alone split lines too; header lines keep 130 characters, table lines 4096 (more
// than any number needs); bytes of any value pass through; lines after the 204th are not read.
TEST(FileTorreTesto, LinesAsTheFormatDefinesThem) {
    const std::string lungo(300, 'N'), cella_lunga(5000, 'x');
    const file_torre f =
        leggi_testo_torre(lungo + "\n" + std::string(200, '9') + "\r\n1\n2\n" + cella_lunga + "\n");
    EXPECT_EQ(f.nome, std::string(130, 'N'));
    EXPECT_EQ(f.aria.size(), 130u);
    EXPECT_EQ(f.c, "1");
    EXPECT_EQ(f.celle[0][0], cella_lunga.substr(0, 4096));

    std::string binario;
    for (int i = 0; i < 2048; ++i) binario += static_cast<char>((i * 37) & 0xFF);
    EXPECT_NO_THROW(leggi_testo_torre(binario));

    std::string troppe;
    for (int i = 1; i <= 210; ++i) troppe += std::to_string(i) + "\n";
    EXPECT_EQ(leggi_testo_torre(troppe).celle[49][3], "204");
}

TEST(FileTorreTesto, WriterRefusesWhatWouldNotReadBack) {
    file_torre a_capo{"due\nrighe", "10", "1", "1", {}};
    EXPECT_THROW(testo_file_torre(a_capo), errore_dati);
    file_torre cella{"T", "10", "1", "1", {}};
    cella.celle[3][2] = "a\rb";
    EXPECT_THROW(testo_file_torre(cella), errore_dati);
    file_torre c_lungo{"T", "10", std::string(131, '1'), "1", {}};
    EXPECT_THROW(testo_file_torre(c_lungo), errore_dati);
    c_lungo.c.pop_back(); // 130 characters: read back whole
    EXPECT_EQ(leggi_testo_torre(testo_file_torre(c_lungo)).c, c_lungo.c);
}

} // namespace
} // namespace torre
