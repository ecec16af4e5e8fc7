// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer: exact lines, colour numbers, handles, closing records and file safety.
#include "banco.h"

#include "numeric/errori.h"
#include "numeric/righe.h"
#include "piattaforma/file_testo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace torre::prova {
namespace {

using linee = std::vector<std::string>;

using Dxf = banco_grafico;

TEST_F(Dxf, ASmallDrawingLineByLine) {
    std::string percorso = su_dxf("piccolo.dxf");
    imposta_colore(4);
    sposta(3, 3); // moves only: no entity
    segmento(0, 0, 10, 5);
    cerchio(100, 50.5, 3.25);
    scrivi_testo(latino("#T°C"), -3, 0);
    chiudi_dxf();

    std::vector<std::string> attese = {
        // HEADER: R12, Windows-1252, and the extents: from the text's point (-3, 0), a
        // third of its height lower, to the circle's right and top (100 + 3.25, 50.5 + 3.25)
        "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
        "$DWGCODEPAGE", "  3", "ANSI_1252", "  9", "$EXTMIN", " 10", "-3.00", " 20", "-2.67", " 30",
        "0.0", "  9", "$EXTMAX", " 10", "103.25", " 20", "53.75", " 30", "0.0", "  0", "ENDSEC",
        // ENTITIES
        "  0", "SECTION", "  2", "ENTITIES", "  0",
        // LINE
        "LINE", "  8", "0", " 62", "     1", "  5", "1", " 10", "0.00", " 20", "0.00", " 30", "0.0",
        " 11", "10.00", " 21", "5.00", " 31", "0.0", "  0",
        // CIRCLE
        "CIRCLE", "  8", "0", " 62", "     1", "  5", "2", " 10", "100.00", " 20", "50.50", " 30",
        "0.0", " 40", "3.25", "  0",
        // TEXT: the "#" dropped, one blank in front, the degree sign as one byte
        "TEXT", "  8", "0", " 62", "     1", "  5", "3", " 10", "-3.00", " 20", "0.00", " 30",
        "0.0", " 40", " 8.0", "  1",
        " T\xB0"
        "C",
        "  0",
        // closing records
        "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(leggi_file(percorso), unisci_righe_crlf(attese));
    EXPECT_FALSE(stato_grafico.dxf_aperto);
}

// The values of a header variable: the lines after its name up to the next "  9" or "  0".
std::vector<std::string> variabile(const std::vector<std::string>& r, const std::string& nome) {
    std::vector<std::string> v;
    auto i = std::find(r.begin(), r.end(), nome);
    for (++i; i < r.end() && *i != "  9" && *i != "  0"; ++i) v.push_back(*i);
    return v;
}

TEST_F(Dxf, ExtentsInTheHeader) {
    // Nothing drawn: the drawing area.
    std::string vuoto = su_dxf("vuoto.dxf");
    chiudi_dxf();
    auto r = righe_file(vuoto);
    EXPECT_EQ(variabile(r, "$EXTMIN"), (linee{" 10", "0.00", " 20", "0.00", " 30", "0.0"}));
    EXPECT_EQ(variabile(r, "$EXTMAX"), (linee{" 10", "500.00", " 20", "300.00", " 30", "0.0"}));

    // Rounded outward to the written decimals; a line beyond the area counts, and a
    // text of 3 characters (the blank in front included) reaches 24 to its right.
    std::string disegno = su_dxf("disegno.dxf");
    segmento(-0.001, 10, 600.001, 20);
    scrivi_testo("ab", 590, 400.004);
    chiudi_dxf();
    r = righe_file(disegno);
    EXPECT_EQ(variabile(r, "$EXTMIN"), (linee{" 10", "-0.01", " 20", "10.00", " 30", "0.0"}));
    EXPECT_EQ(variabile(r, "$EXTMAX"), (linee{" 10", "614.00", " 20", "408.01", " 30", "0.0"}));

    // A new export starts a new box.
    std::string piccolo = su_dxf("piccolo.dxf");
    segmento(1, 2, 3, 4);
    chiudi_dxf();
    r = righe_file(piccolo);
    EXPECT_EQ(variabile(r, "$EXTMIN"), (linee{" 10", "1.00", " 20", "2.00", " 30", "0.0"}));
    EXPECT_EQ(variabile(r, "$EXTMAX"), (linee{" 10", "3.00", " 20", "4.00", " 30", "0.0"}));
}

TEST_F(Dxf, NumbersWithTwoDecimalsNoBlanks) {
    struct caso {
        const char* nome;
        double v;
        const char* atteso;
    } casi[] = {
        {"intero negativo", -3, "-3.00"},
        {"zero", 0, "0.00"},
        {"arrotondato", 12.3456, "12.35"},
        {"sei cifre intere non tagliate", 123456.789, "123456.79"},
        {"negativo che arrotonda a zero", -0.001, "0.00"},
        {"campo pieno", -1234.5, "-1234.50"},
        {"mezzo: lontano dallo zero", 0.125, "0.13"},
        {"mezzo negativo: lontano dallo zero", -0.125, "-0.13"},
        {"mezzo che il binario tiene sotto", 2.675, "2.68"},
        {"appena sotto il mezzo", 2.6749, "2.67"},
        {"negativo che arrotonda a meno un centesimo", -0.005, "-0.01"},
    };
    for (const auto& c : casi) EXPECT_EQ(testo_numero_dxf(c.v), c.atteso) << c.nome;
    EXPECT_THROW(testo_numero_dxf(std::nan("")), errore_aritmetico);
    EXPECT_THROW(testo_numero_dxf(INFINITY), errore_aritmetico);
}

TEST_F(Dxf, StandardColourNearestTheScreenOne) {
    struct caso {
        const char* nome;
        std::uint16_t indice;
        int numero;
    } casi[] = {
        {"nero", 0, 7},          {"blu", 1, 5},           {"verde", 2, 3},
        {"acqua", 3, 4},         {"rosso", 4, 1},         {"fucsia", 5, 6},
        {"marrone", 6, 1},       {"grigio", 7, 8},        {"oliva", 14, 2},
        {"arancio", 12, 30},     {"viola", 13, 190},      {"senza colore", 8, 7},
        {"senza colore", 11, 7}, {"senza colore", 15, 7}, {"senza colore", 16, 7},
    };
    for (const auto& c : casi) EXPECT_EQ(numero_colore_dxf(c.indice), c.numero) << c.nome;
    // The two curves of a series diagram, black and blue, can be told apart.
    EXPECT_NE(numero_colore_dxf(0), numero_colore_dxf(1));
}

// A drawing of n lines into a new export, read back as lines.
std::vector<std::string> handles(const std::vector<std::string>& righe) {
    std::vector<std::string> h;
    for (std::size_t i = 0; i + 1 < righe.size(); ++i)
        if (righe[i] == "  5") h.push_back(righe[i + 1]);
    return h;
}

TEST_F(Dxf, EachFileNumbersItsEntitiesFromOne) {
    std::string primo = su_dxf("primo.dxf");
    rettangolo(0, 0, 10, 5);
    chiudi_dxf();
    su_schermo(); // a screen drawing in between adds no handle
    segmento(0, 0, 1, 1);
    std::string secondo = su_dxf("secondo.dxf");
    segmento(0, 0, 1, 1);
    cerchio(5, 5, 1);
    chiudi_dxf();

    EXPECT_EQ(handles(righe_file(primo)), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(handles(righe_file(secondo)), (std::vector<std::string>{"1", "2"}));

    // A long session: the counter where some 175 exports of series diagrams leave it.
    stato_grafico.contatore_entita = 65535;
    std::string dopo = su_dxf("dopo.dxf");
    segmento(0, 0, 1, 1);
    chiudi_dxf();
    EXPECT_EQ(handles(righe_file(dopo)), (std::vector<std::string>{"1"}));
}

TEST_F(Dxf, Over65535EntitiesInAFileIsAnErrorNotAWrap) {
    su_dxf("tante.dxf");
    stato_grafico.contatore_entita = 65534;
    segmento(0, 0, 1, 1);
    EXPECT_EQ(stato_grafico.contatore_entita, 65535);
    EXPECT_THROW(segmento(0, 0, 2, 2), errore_aritmetico);
    EXPECT_THROW(scrivi_testo("x", 0, 0), errore_aritmetico);
    EXPECT_EQ(stato_grafico.contatore_entita, 65535);
}

TEST_F(Dxf, FileThatCannotBeCreatedGivesAMessageAndNoWrite) {
    std::filesystem::create_directory(cartella / "cartella.dxf");
    for (const char* nome : {"manca/disegno.dxf", "cartella.dxf"}) {
        servizi.messaggi.clear();
        std::string percorso = su_dxf(nome);
        EXPECT_TRUE(stato_grafico.errore_dxf) << nome;
        EXPECT_EQ(servizi.messaggi, std::vector<testo>{"ERRORE DI I/O su disco!"}) << nome;
        segmento(0, 0, 1, 1); // the run goes on, writing nothing
        EXPECT_NO_THROW(chiudi_dxf()) << nome;
        EXPECT_FALSE(std::filesystem::is_regular_file(percorso)) << nome;
    }
    // The next export starts afresh.
    std::string buono = su_dxf("buono.dxf");
    EXPECT_FALSE(stato_grafico.errore_dxf);
    chiudi_dxf();
    EXPECT_EQ(righe_file(buono).front(), "  0");
}

TEST_F(Dxf, WriteErrorAtClosing) {
    std::string percorso = su_dxf("sparito.dxf");
    segmento(0, 0, 1, 1);
    // The target became a folder after the check: the write fails as a file error.
    std::filesystem::create_directory(percorso);
    EXPECT_THROW(chiudi_dxf(), errore_file);
    EXPECT_FALSE(stato_grafico.dxf_aperto);
    EXPECT_TRUE(stato_grafico.contenuto_dxf.empty());
}

TEST_F(Dxf, TextStaysOnOneLineAndAtMost130Characters) {
    std::string percorso = su_dxf("testi.dxf");
    scrivi_testo("a\r\nb", 0, 0);
    scrivi_testo(std::string(200, 'x'), 0, 0);
    chiudi_dxf();
    auto righe = righe_entita(percorso);
    std::vector<std::string> testi;
    for (std::size_t i = 0; i + 1 < righe.size(); ++i)
        if (righe[i] == "  1") testi.push_back(righe[i + 1]);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0], " a  b");
    EXPECT_EQ(testi[1], " " + std::string(129, 'x'));
}

} // namespace
} // namespace torre::prova
