// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/errori.h"
#include "piattaforma/automazione.h"
#include "piattaforma/estensione.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/rtf.h"
#include "piattaforma/servizi.h"
#include "piattaforma/tela.h"
#include "supporto/supporto.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torre {
namespace {

TEST(Testi, Windows1252SingleByteAndBack) {
    const testo t = latino("umidità [°C]");
    EXPECT_EQ(t.size(), 12u); // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(t[6]), 0xE0);
    EXPECT_EQ(static_cast<unsigned char>(t[9]), 0xB0);
    EXPECT_EQ(utf8(t), "umidità [°C]");
    EXPECT_EQ(utf8(latino("€ “x”")), "€ “x”");
    EXPECT_EQ(latino("\xff\xfe ok"), "?? ok"); // not UTF-8: no crash, marked
    // Overlong forms never decode to the character they disguise.
    EXPECT_EQ(latino("a\xC0\x8A"
                     "b"),
              "a??b");
    EXPECT_EQ(latino("\xE0\x80\x8D"), "???");
    EXPECT_EQ(latino("\xF0\x80\x80\x8A"), "????");
}

TEST(Rtf, FixedPitchFontAndEscapedCharacters) {
    const std::string r = testo_rtf({latino("umidità [°C]"), "a{b}\\c", ""});
    EXPECT_EQ(r.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(r.find("\\fmodern"), std::string::npos);
    EXPECT_NE(r.find("Courier New"), std::string::npos);
    EXPECT_NE(r.find("umidit\\'e0 [\\'b0C]\\par"), std::string::npos);
    EXPECT_NE(r.find("a\\{b\\}\\\\c\\par"), std::string::npos);
    EXPECT_EQ(r.back(), '\n');
    // An A4 page, so that a word processor does not open it on Letter paper.
    EXPECT_NE(r.find("\\paperw11906\\paperh16838"), std::string::npos);
}

TEST(Estensione, AddedOnlyToANameWithoutOne) {
    struct caso {
        const char* nome;
        const char* atteso;
    };
    const caso casi[] = {
        {"relazione", "relazione.rtf"},
        {"/tmp/a.b/relazione", "/tmp/a.b/relazione.rtf"},
        {"relazione.rtf", "relazione.rtf"},
        {"relazione.RTF", "relazione.RTF"},
        {"relazione.txt", "relazione.txt"},
        {"cartella/", "cartella/"},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(con_estensione(c.nome, "rtf"), c.atteso) << c.nome;
    EXPECT_EQ(con_estensione("x", ""), "x");
}

class FileSicuri : public prova::programma_headless {};

TEST_F(FileSicuri, ReadsLinesWithOrWithoutCarriageReturn) {
    auto p = scrivi_file("a.txt", "uno\r\ndue\ntre\r\n\r\nquattro");
    EXPECT_EQ(leggi_righe(p, 10, 100),
              (std::vector<std::string>{"uno", "due", "tre", "", "quattro"}));
    EXPECT_EQ(leggi_righe(p, 2, 100), (std::vector<std::string>{"uno", "due"}));
}

// Lines longer than asked are cut, the rest skipped; a carriage return at the cut is not
// taken for part of the line.
TEST_F(FileSicuri, LongLinesAreCut) {
    const auto p =
        scrivi_file("a.txt", "abcdefgh\r\nabcde\r\nabcd\r\nabcdef\nxy" + std::string(100000, 'z'));
    EXPECT_EQ(leggi_righe(p, 10, 5),
              (std::vector<std::string>{"abcde", "abcde", "abcd", "abcde", "xyzzz"}));
}

// Only regular files are read: a FIFO would wait for a writer forever, a device may never
// end.
TEST_F(FileSicuri, WhatIsNotARegularFileIsRefused) {
    const auto fifo = (cartella / "tubo.tor").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& p : {fifo, std::string("/dev/zero")}) {
        try {
            leggi_righe(p, 204, 4096);
            FAIL() << p;
        } catch (const errore_file& e) {
            EXPECT_NE(std::string(e.what()).find(p + latino(": non è un file regolare")),
                      std::string::npos)
                << e.what();
        }
    }
}

// Saving through a symbolic link replaces the link's target and keeps the link; a dangling
// link creates its target.
TEST_F(FileSicuri, SavingThroughALinkReplacesItsTarget) {
    std::filesystem::create_directory(cartella / "dati");
    const auto bersaglio = scrivi_file("dati/torre.tor", "vecchio");
    std::filesystem::create_symlink("dati/torre.tor", cartella / "collegamento.tor");
    const auto collegamento = (cartella / "collegamento.tor").string();
    scrivi_file_sicuro(collegamento, "nuovo");
    EXPECT_TRUE(std::filesystem::is_symlink(collegamento));
    EXPECT_EQ(leggi_file(bersaglio), "nuovo");

    std::filesystem::create_symlink(cartella / "dati" / "nuova.tor", cartella / "pendente.tor");
    scrivi_file_sicuro((cartella / "pendente.tor").string(), "creata");
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "pendente.tor"));
    EXPECT_EQ(leggi_file((cartella / "dati" / "nuova.tor").string()), "creata");
    EXPECT_TRUE(puo_creare_file(collegamento));
}

// A file the user may not write is not replaced, even though its folder would allow it; a
// file that is replaced keeps its permissions. As root, the check runs as another user.
TEST_F(FileSicuri, FileTheUserMayNotWriteIsRefused) {
    std::filesystem::permissions(cartella, std::filesystem::perms::all);
    const auto p = scrivi_file("sola_lettura.tor", "vecchio");
    std::filesystem::permissions(p, std::filesystem::perms::owner_read |
                                        std::filesystem::perms::group_read |
                                        std::filesystem::perms::others_read);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        if (puo_creare_file(p)) std::_Exit(3);
        try {
            scrivi_file_sicuro(p, "nuovo");
        } catch (const errore_file& e) {
            std::_Exit(std::string(e.what()).find("permesso negato") != std::string::npos ? 0 : 4);
        }
        std::_Exit(1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(leggi_file(p), "vecchio");

    const auto q = scrivi_file("privato.tor", "vecchio");
    std::filesystem::permissions(q, std::filesystem::perms::owner_read |
                                        std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
    scrivi_file_sicuro(q, "nuovo");
    EXPECT_EQ(std::filesystem::status(q).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// A name near the system's limit (255 bytes) can be saved: the temporary file beside it has a
// short name of its own.
TEST_F(FileSicuri, NameNearTheLimitCanBeSaved) {
    const auto p = (cartella / (std::string(251, 'n') + ".tor")).string();
    scrivi_file_sicuro(p, "contenuto");
    EXPECT_EQ(leggi_file(p), "contenuto");
}

TEST_F(FileSicuri, FailedWriteLeavesTheOldFileWhole) {
    if (::geteuid() == 0) {
        // root ignores permissions: a folder in place of the file still makes the write fail
        auto cartella_bersaglio = cartella / "bersaglio";
        std::filesystem::create_directory(cartella_bersaglio);
        EXPECT_THROW(scrivi_file_sicuro(cartella_bersaglio.string(), "x"), errore_file);
        EXPECT_TRUE(std::filesystem::is_directory(cartella_bersaglio));
    }
    auto p = scrivi_file("vecchio.txt", "contenuto vecchio");
    EXPECT_THROW(scrivi_file_sicuro((cartella / "manca" / "x.txt").string(), "x"), errore_file);
    scrivi_file_sicuro(p, "nuovo\r\n");
    EXPECT_EQ(leggi_file(p), "nuovo\r\n");
    // No temporary file is left beside the target.
    int file = 0;
    for (auto& e : std::filesystem::directory_iterator(cartella)) file += e.is_regular_file();
    EXPECT_EQ(file, 1);
}

// The target is replaced whole, by a new file: another name for the old one (a hard link)
// keeps the old content, as a write in place would not.
TEST_F(FileSicuri, TargetIsReplacedByANewFileNotRewritten) {
    const auto p = scrivi_file("vecchio.txt", "contenuto vecchio");
    std::filesystem::create_hard_link(p, cartella / "alias.txt");
    scrivi_file_sicuro(p, "nuovo");
    EXPECT_EQ(leggi_file(p), "nuovo");
    EXPECT_EQ(leggi_file((cartella / "alias.txt").string()), "contenuto vecchio");
}

// A write that fails half-way (here the file-size limit stops it after 4 bytes) leaves the old
// content in place and no temporary file behind. Run in a child, where the limit lives.
TEST_F(FileSicuri, WriteFailingHalfWayKeepsTheOldContent) {
    const std::string vecchio(100, 'v');
    const auto p = scrivi_file("vecchio.txt", vecchio);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead
        const rlimit limite{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            scrivi_file_sicuro(p, std::string(1000, 'n'));
        } catch (const errore_file&) {
            std::_Exit(0);
        }
        std::_Exit(1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "la scrittura troncata non ha dato errore";
    EXPECT_EQ(leggi_file(p), vecchio);
    int file = 0;
    for (auto& e : std::filesystem::directory_iterator(cartella)) file += e.is_regular_file();
    EXPECT_EQ(file, 1);
}

TEST_F(FileSicuri, ErrorNamesTheFileAndTheReason) {
    try {
        leggi_righe((cartella / "nessuno.tor").string(), 5, 100);
        FAIL() << "nessun errore";
    } catch (const errore_file& e) {
        EXPECT_NE(std::string(e.what()).find("nessuno.tor"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("inesistente"), std::string::npos);
    }
    try {
        leggi_righe(cartella.string(), 5, 100);
        FAIL() << "nessun errore";
    } catch (const errore_file& e) {
        EXPECT_NE(std::string(e.what()).find(latino("è una cartella")), std::string::npos);
    }
}

TEST_F(FileSicuri, RtfOpensInARealReader) {
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf assente";
    auto p = (cartella / "rapporto.rtf").string();
    scrivi_rtf(p, {latino("temperatura aria uscita[°C]   =   33.9"), latino("umidità")});
    auto out = (cartella / "out.txt").string();
    ASSERT_EQ(std::system(("unrtf --text " + p + " > " + out + " 2>/dev/null").c_str()), 0);
    // unrtf writes Latin-1 and folds runs of blanks into one.
    std::string testo_letto;
    for (char c : leggi_file(out))
        if (c != ' ' || testo_letto.empty() || testo_letto.back() != ' ') testo_letto += c;
    EXPECT_NE(testo_letto.find(latino("temperatura aria uscita[°C] = 33.9\n")), std::string::npos);
    EXPECT_NE(testo_letto.find(latino("umidità\n")), std::string::npos);
}

class Automazione : public prova::programma_headless {};

TEST_F(Automazione, BrowserObjectOpensTheAddress) {
    auto b = crea_oggetto_automazione("InternetExplorer.Application");
    b->imposta_proprieta("Visible", true);
    b->chiama("Navigate", "https://example.org/");
    EXPECT_EQ(servizi.indirizzi_aperti, (std::vector<std::string>{"https://example.org/"}));
}

TEST_F(Automazione, UnknownObjectEndsTheCommandThroughTheErrorReport) {
    bool finito = esegui_comando([] { crea_oggetto_automazione("Word.Application"); });
    EXPECT_FALSE(finito);
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("Word.Application"), std::string::npos);
}

TEST(TelaRegistrata, RecordsAndReplaysInOrder) {
    tela_registrata a;
    a.penna_colore({0, 0, 255});
    a.sposta_a(1, 2);
    a.linea_a(3, 4);
    a.ellisse(0, 0, 5, 5);
    a.scrivi(7, 8, " T");
    tela_registrata b;
    a.riproduci(b);
    const std::vector<std::string> attese = {"penna 0 0 255", "sposta 1 2", "linea 3 4",
                                             "ellisse 0 0 5 5", "testo 7 8 | T|"};
    EXPECT_EQ(a.righe(), attese);
    EXPECT_EQ(b.righe(), attese);
}

} // namespace
} // namespace torre
