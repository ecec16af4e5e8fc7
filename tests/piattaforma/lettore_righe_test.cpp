// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/errori.h"
#include "piattaforma/lettore_righe.h"
#include "supporto/estrazione.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace torre {
namespace {

class LettoreRighe : public prova::programma_headless {
  protected:
    // Every line of the file, with the bytes read once they are all given. The lines put
    // one after another in a text that starts with something else must be the same lines,
    // each cut and ended by itself.
    static std::vector<std::string> tutte(const std::string& p, std::size_t lunghezza,
                                          std::uint64_t* letti = nullptr) {
        lettore_righe f(p, lunghezza);
        std::vector<std::string> righe;
        for (std::string r; f.prossima(r);) righe.push_back(r);
        if (letti) *letti = f.byte_letti();
        EXPECT_EQ(f.byte_letti(), f.byte_totali());

        lettore_righe g(p, lunghezza);
        std::string insieme = "prima\r";
        std::vector<std::string> accodate;
        for (std::size_t inizio = insieme.size(); g.aggiungi_prossima(insieme);
             inizio = insieme.size())
            accodate.push_back(insieme.substr(inizio));
        EXPECT_EQ(insieme.substr(0, 6), "prima\r");
        EXPECT_EQ(accodate, righe);
        EXPECT_EQ(g.byte_letti(), f.byte_letti());
        return righe;
    }
};

// A line longer than asked comes one character over, for the caller to tell it; a carriage
// return before the line feed is not part of the line and does not make it too long.
TEST_F(LettoreRighe, LinesComeWholeOrOneCharacterOverWhenTooLong) {
    const std::string contenuto =
        "abcde\r\nabcdef\nabcde\rx\n\n\r\nxy" + std::string(100000, 'z') + "\nfine";
    const auto p = scrivi_file("a.txt", contenuto);
    std::uint64_t letti = 0;
    EXPECT_EQ(tutte(p, 5, &letti),
              (std::vector<std::string>{"abcde", "abcdef", "abcde\r", "", "", "xyzzzz", "fine"}));
    EXPECT_EQ(letti, contenuto.size());
    EXPECT_EQ(conta_righe(p), 7u);
}

TEST_F(LettoreRighe, LinesAcrossTheBufferComeWholeAndAreCounted) {
    std::string contenuto;
    std::vector<std::string> attese;
    for (int i = 0; i < 30000; ++i) {
        attese.push_back("riga " + std::to_string(i) +
                         std::string(static_cast<std::size_t>(i % 13), '.'));
        contenuto += attese.back() + (i % 2 ? "\r\n" : "\n");
    }
    const auto p = scrivi_file("lunghe.txt", contenuto);
    EXPECT_EQ(tutte(p, 4096), attese);
    EXPECT_EQ(conta_righe(p), 30000u);
}

// Short lines of bytes that look like a line feed to a careless word search (one bit or one
// borrow away, the high bit set) end exactly where the line feeds are, wherever they fall in
// a word of eight.
TEST_F(LettoreRighe, LineFeedsFoundAmongBytesNearThem) {
    const char vicini[] = {'\n',   '\r',   '\t',   '\v', '\x8a', '\x0b', '\x09',
                           '\x00', '\x01', '\xff', 'a',  '\n',   '\n'};
    prova::estrazione e(10);
    std::string contenuto;
    for (int i = 0; i < 20000; ++i)
        contenuto += vicini[static_cast<std::size_t>(e.uniforme(0, sizeof vicini))];
    std::vector<std::string> attese;
    for (std::size_t inizio = 0; inizio < contenuto.size();) {
        const std::size_t fine = std::min(contenuto.find('\n', inizio), contenuto.size());
        std::string r = contenuto.substr(inizio, fine - inizio);
        if (!r.empty() && r.back() == '\r') r.pop_back();
        attese.push_back(r);
        inizio = fine + 1;
    }
    const auto p = scrivi_file("vicini.txt", contenuto);
    EXPECT_EQ(tutte(p, 4096), attese);
}

TEST_F(LettoreRighe, EmptyFilesAndALoneLineFeed) {
    struct caso {
        const char* contenuto;
        std::vector<std::string> righe;
    };
    const caso casi[] = {
        {"", {}}, {"\n", {""}}, {"a", {"a"}}, {"a\n", {"a"}}, {"\r\n\r\n", {"", ""}}};
    for (const caso& c : casi) {
        const auto p = scrivi_file("c.txt", c.contenuto);
        EXPECT_EQ(tutte(p, 10), c.righe) << c.contenuto;
        EXPECT_EQ(conta_righe(p), c.righe.size()) << c.contenuto;
    }
}

TEST_F(LettoreRighe, WhatIsNotARegularFileIsRefused) {
    const auto fifo = (cartella / "tubo.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& p : {fifo, std::string("/dev/zero"), cartella.string()}) {
        EXPECT_THROW(lettore_righe(p, 10), errore_file) << p;
        EXPECT_THROW(conta_righe(p), errore_file) << p;
    }
    EXPECT_THROW(conta_righe((cartella / "manca.csv").string()), errore_file);
}

} // namespace
} // namespace torre
