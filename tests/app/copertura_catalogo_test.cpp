// SPDX-License-Identifier: GPL-3.0-or-later
// Every Italian text the sources hand to the user has its English in the catalogue, whether
// or not a test ever brings it to the screen: each string literal of src/ that holds Italian
// words is, line by line, either a text the catalogue translates whole, or a piece of a
// catalogue entry; the head of a line written in pieces starts an entry, and a label of the
// main window's report, cut to its column, gives a line the catalogue translates. Names that
// are an interface in both languages (options, JSON and CSV members, objects, files) hold no
// Italian words once their identifiers are set aside.
#include "numeric/lingua.h"
#include "supporto/italiano_catalogo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace torre {
namespace {

namespace fs = std::filesystem;

struct letterale {
    std::string file;
    int riga = 0;
    std::string testo; // UTF-8, escapes decoded, adjacent literals joined
    std::string prima; // the code just before it, on its line
    std::string dopo;  // the code just after it, on its line
};

// --- The literals of a C++ source -------------------------------------------------------

// The text of a quoted literal from its opening quote at `i`; `i` moves past the closing one.
std::string quotato(const std::string& s, std::size_t& i) {
    std::string r;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            r += s[i];
            continue;
        }
        const char c = s[++i];
        switch (c) {
        case 'n':
            r += '\n';
            break;
        case 't':
            r += '\t';
            break;
        case 'r':
            r += '\r';
            break;
        case 'x': {
            int v = 0;
            while (i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])))
                v = v * 16 + std::stoi(std::string(1, s[++i]), nullptr, 16);
            r += static_cast<char>(v);
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                int v = c - '0';
                for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7';
                     ++k)
                    v = v * 8 + (s[++i] - '0');
                r += static_cast<char>(v);
            } else {
                r += c; // \" \\ \' \?
            }
        }
    }
    ++i;
    return r;
}

// The text of a raw literal R"d( ... )d" from its R at `i`; `i` moves past it.
std::string grezzo(const std::string& s, std::size_t& i) {
    const std::size_t aperta = s.find('(', i);
    const std::string chiusura = ")" + s.substr(i + 2, aperta - i - 2) + "\"";
    const std::size_t fine = s.find(chiusura, aperta);
    const std::string r = s.substr(aperta + 1, fine - aperta - 1);
    i = fine + chiusura.size();
    return r;
}

bool identificatore(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The literals of the source text `s` of the file `nome`.
std::vector<letterale> letterali_di(const std::string& s, const std::string& nome) {
    std::vector<letterale> r;
    bool unibile = false; // only blanks and comments since the last literal: C++ joins them
    int riga = 1;
    std::size_t i = 0;
    const auto avanza_righe = [&](std::size_t da, std::size_t a) {
        riga += static_cast<int>(std::count(s.begin() + da, s.begin() + a, '\n'));
    };
    while (i < s.size()) {
        const std::size_t da = i;
        const char c = s[i];
        if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size());
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i) + 2;
        } else if (c == '#' && (i == 0 || s[s.find_last_not_of(" \t", i - 1)] == '\n')) {
            // A preprocessor line (an #include's path, a macro's default) with its
            // continuations.
            while (i < s.size() && !(s[i] == '\n' && s[i - 1] != '\\')) ++i;
            unibile = false;
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\') ++i;
            ++i;
            unibile = false;
        } else if (c == '"' || (c == 'R' && s.compare(i, 2, "R\"") == 0 &&
                                (i == 0 || !identificatore(s[i - 1])))) {
            const int inizio = riga;
            const std::size_t riga_da =
                s.rfind('\n', i) == std::string::npos ? 0 : s.rfind('\n', i) + 1;
            std::string prima = s.substr(riga_da, i - riga_da);
            std::string t = c == '"' ? quotato(s, i) : grezzo(s, i);
            if (unibile)
                r.back().testo += t;
            else
                r.push_back({nome, inizio, std::move(t), std::move(prima), {}});
            r.back().dopo = s.substr(i, std::min(s.find('\n', i), s.size()) - i);
            unibile = true;
        } else {
            if (std::isspace(static_cast<unsigned char>(c)) == 0) unibile = false;
            ++i;
        }
        avanza_righe(da, std::min(i, s.size()));
    }
    return r;
}

std::vector<letterale> letterali_dei_sorgenti() {
    std::vector<letterale> r;
    const fs::path radice = fs::path(TORRE_SORGENTI_PROVE) / ".." / "src";
    std::vector<fs::path> file;
    for (const auto& f : fs::recursive_directory_iterator(radice))
        if (f.path().extension() == ".cpp" || f.path().extension() == ".h")
            file.push_back(f.path());
    std::sort(file.begin(), file.end());
    for (const auto& f : file) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream testo;
        testo << in.rdbuf();
        auto l = letterali_di(testo.str(), fs::relative(f, radice).string());
        r.insert(r.end(), l.begin(), l.end());
    }
    return r;
}

// --- Italian words ---------------------------------------------------------------------

bool italiano(const std::string& t) {
    return !prova::italiane_in(t).empty();
}

// --- Coverage ---------------------------------------------------------------------------

bool lettera(unsigned char c) {
    return std::isalpha(c) != 0 || c >= 0x80;
}

// Whether `pezzo` occurs in a catalogue entry's Italian with a word boundary (or the entry's
// end, or a placeholder) on each side: a part of a line written in pieces.
bool parte_di_una_voce(const std::string& pezzo) {
    for (const auto& v : catalogo_inglese()) {
        const std::string_view k = v.italiano;
        for (std::size_t p = k.find(pezzo); p != std::string_view::npos; p = k.find(pezzo, p + 1)) {
            const std::size_t dopo = p + pezzo.size();
            const bool inizio_libero = p == 0 || !lettera(static_cast<unsigned char>(k[p - 1])) ||
                                       !lettera(static_cast<unsigned char>(pezzo.front()));
            const bool fine_libera = dopo == k.size() ||
                                     !lettera(static_cast<unsigned char>(k[dopo])) ||
                                     !lettera(static_cast<unsigned char>(pezzo.back()));
            if (inizio_libero && fine_libera) return true;
        }
    }
    return false;
}

std::string senza_bordi(const std::string& t) {
    const std::size_t a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

// The first `n` characters of a UTF-8 text, padded with blanks to `n`.
std::string in_colonne(const std::string& t, std::size_t n) {
    std::string r;
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < t.size() && caratteri < n; ++caratteri) {
        std::size_t l = 1;
        while (i + l < t.size() && (static_cast<unsigned char>(t[i + l]) & 0xC0) == 0x80) ++l;
        r += t.substr(i, l);
        i += l;
    }
    return r + std::string(n - caratteri, ' ');
}

// Whether the catalogue translates a text whole into one with no Italian word left.
bool tradotta(const std::string& t) {
    const std::string inglese = tradotto_utf8(t);
    return inglese != t && !italiano(inglese);
}

// A line of a literal is covered when the catalogue translates it whole, or when it is a
// piece of an entry (blanks aside), or a message of its own after the punctuation that joins
// it to the line's head (": non è un file regolare"). A file dialog's filter goes piece by
// piece.
bool coperta(const std::string& riga) {
    const std::string r = senza_bordi(riga);
    if (r.empty() || !italiano(r) || tradotta(r)) return true;
    std::istringstream pezzi(r);
    for (std::string pezzo; std::getline(pezzi, pezzo, '|');) {
        const std::string p = senza_bordi(pezzo);
        if (!italiano(p) || tradotta(p) || parte_di_una_voce(p)) continue;
        const std::size_t messaggio = p.find_first_not_of(" \t:;,.");
        if (messaggio == std::string::npos || !tradotta(p.substr(messaggio))) return false;
    }
    return true;
}

// A label of the main window's report lines, which shows it cut or padded to 30 characters
// before "=" and the value.
bool etichetta_di_riga_valore(const letterale& l) {
    static const std::regex chiamata(R"(riga_valore\((latino\()?$)");
    return std::regex_search(l.prima, chiamata);
}

// The head of a line written in pieces: the first text of an expression (after "(", "=",
// "return", ...) that goes on with "+". An entry of the catalogue starts with it.
bool testa_di_una_riga(const letterale& l) {
    static const std::regex involucro(R"((latino|testo|std::string)\($)");
    static const std::regex prima(R"(([(={,]|\breturn|\bthrow)\s*$)");
    static const std::regex dopo(R"(^\)?\s*\+)");
    return std::regex_search(std::regex_replace(l.prima, involucro, ""), prima) &&
           std::regex_search(l.dopo, dopo);
}

// Pieces that a function or a variable keeps to put inside longer lines, not at their start.
bool pezzo_interno(const letterale& l) {
    static const std::set<std::pair<std::string, std::string>> pezzi = {
        {"app/file_curve.cpp", "alla riga "},
        {"model/ammissibili.cpp", "; la portata deve essere maggiore di 0 e al massimo "},
        {"qt/sito_qt.cpp", "da "},
    };
    return pezzi.count({l.file, l.testo}) != 0;
}

bool inizio_di_una_voce(const std::string& testa) {
    for (const auto& v : catalogo_inglese())
        if (v.italiano.substr(0, testa.size()) == testa) return true;
    return false;
}

// Italian literals that are names, the same in both languages: the icons, by the names the
// buttons give them (qt/icone.cpp, whose literals are those names alone), and the name of
// Italian as the language menu shows it to everyone.
bool nome_in_entrambe(const letterale& l, const std::set<std::string>& icone) {
    return l.file == "qt/icone.cpp" || icone.count(l.testo) != 0 ||
           (l.file == "qt/scelta_lingua.cpp" && l.testo == "Italiano");
}

class CoperturaCatalogo : public ::testing::Test {
  protected:
    void SetUp() override { imposta_lingua(lingua::inglese); }
    void TearDown() override { imposta_lingua(lingua::italiano); }
};

// The reader of literals sees what the compiler sees: escapes decoded, adjacent literals as
// one, raw literals, and nothing of comments, character literals or preprocessor lines.
TEST_F(CoperturaCatalogo, TheSourcesLiteralsAreReadAsTheCompilerReadsThem) {
    const auto l = letterali_di("#include \"app/stato.h\"\n"
                                "// \"in a comment\"\n"
                                "/* \"in another\" */ char c = '\"';\n"
                                "auto a = \"riga \\\"%1\\\"\\n\" /* joined */ \"saltata\";\n"
                                "auto b = R\"x(grezzo \"con\" )\" virgolette)x\";\n"
                                "int n = 1'000; auto d = latino(\"\\xC3\\xA8 \\303\\250\");\n",
                                "prova.cpp");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].testo, "riga \"%1\"\nsaltata");
    EXPECT_EQ(l[0].riga, 4);
    EXPECT_EQ(l[0].prima, "auto a = ");
    EXPECT_EQ(l[1].testo, "grezzo \"con\" )\" virgolette");
    EXPECT_EQ(l[2].testo, "\xC3\xA8 \xC3\xA8");
    EXPECT_EQ(l[2].riga, 6);
}

// What covers a line: an entry whole, a piece of one with a word's boundary on each side, a
// message of its own after its joining punctuation, the pieces of a filter; a name in both
// languages holds no Italian at all.
TEST_F(CoperturaCatalogo, ALineIsCoveredByAnEntryWholeOrByAPieceOfOne) {
    const struct {
        const char* riga;
        bool coperta;
    } casi[] = {
        {"Anno meteo: esercizio della torre", true},
        {"riga ", true},
        {" saltata: ", true},
        {": non \xC3\xA8 un file regolare", true},
        {"Documento RTF (*.rtf)|*.rtf", true},
        {"--potenza-ventilatori", true},
        {"portata_acqua_kg_h", true},
        {"una frase che il catalogo non ha", false},
        {"Documento della torre (*.rtf)|*.rtf", false},
        {"ore sopr", false},
        {": la torre non va", false},
    };
    for (const auto& c : casi) EXPECT_EQ(coperta(c.riga), c.coperta) << c.riga;
}

// The head of a line in pieces is the first text of its expression, followed by "+".
TEST_F(CoperturaCatalogo, AHeadIsTheFirstTextOfAnExpressionThatGoesOn) {
    const struct {
        const char* prima;
        const char* dopo;
        bool testa;
    } casi[] = {
        {"        throw errore_dati(", " + x);", true},
        {"    return ", " + t;", true},
        {"    const testo a = latino(", ") + b;", true},
        {"    riga_elaborazione(", " +", true},
        {"                      ", " + t);", false},
        {"    d += x + latino(", ") + y;", false},
        {"    f(", ");", false},
        {"    return ", ";", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testa_di_una_riga({"f.cpp", 1, "x", c.prima, c.dopo}), c.testa)
            << c.prima << "\"x\"" << c.dopo;
}

TEST_F(CoperturaCatalogo, EveryItalianLiteralOfTheSourcesHasItsEnglish) {
    ASSERT_GT(prova::parole_italiane().size(), 500u);
    const auto tutti = letterali_dei_sorgenti();
    ASSERT_GT(tutti.size(), 2000u);
    std::set<std::string> icone;
    for (const auto& l : tutti)
        if (l.file == "qt/icone.cpp") icone.insert(l.testo);
    ASSERT_TRUE(icone.count("archivio")) << "the icons' names are no longer in qt/icone.cpp";
    for (const auto& l : tutti) {
        if (!italiano(l.testo) || nome_in_entrambe(l, icone)) continue;
        if (etichetta_di_riga_valore(l)) {
            const std::string riga = in_colonne(l.testo, 30) + "=   1.00";
            EXPECT_FALSE(italiano(tradotto_utf8(riga)))
                << l.file << ":" << l.riga << ": no English for the report line \"" << riga << "\"";
            continue;
        }
        if (testa_di_una_riga(l) && !pezzo_interno(l) && l.testo.find('\n') == std::string::npos) {
            EXPECT_TRUE(tradotta(l.testo) || inizio_di_una_voce(l.testo))
                << l.file << ":" << l.riga << ": no entry starts with \"" << l.testo << "\"";
            continue;
        }
        // A text of several lines may be an entry whole (a help text), else line by line.
        if (l.testo.find('\n') != std::string::npos && !italiano(tradotto_utf8(l.testo))) continue;
        std::istringstream righe(l.testo);
        for (std::string riga; std::getline(righe, riga);)
            EXPECT_TRUE(coperta(riga))
                << l.file << ":" << l.riga << ": no English for \"" << riga << "\"";
    }
}

} // namespace
} // namespace torre
