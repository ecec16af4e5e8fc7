#include "app/acquisizione.h"
#include "app/curve_domanda.h"
#include "app/finestra_grafico.h"
#include "database/torre.h"
#include "numeric/testi_numerici.h"
#include "plot/grafica.h"
#include "plot/tabella.h"
#include "supporto/supporto.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace torre {
namespace {

class DiagrammaDomanda : public prova::programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        Form2->inizia();
        servizi.messaggi.clear();
        leggi_torre(scrivi_file("t.tor", prova::torre_a));
    }
    // Shows the diagram and, while it is shown, exports it to DXF.
    void mostra_ed_esporta() {
        servizi.durante_modale = [this](finestra_base& f) {
            if (&f != Form8) return;
            servizi.risposte.push_back((cartella / "domanda").string());
            Form8->faidxf();
        };
        ASSERT_TRUE(esegui_comando([] { mostra_domanda(); }));
        dxf = prova::righe_crlf(leggi_file((cartella / "domanda.DXF").string()));
    }
    static std::vector<std::string> testi_schermo() {
        std::vector<std::string> t;
        for (const auto& op : Form8->schermo.operazioni())
            if (auto* s = std::get_if<tela_registrata::testo_a>(&op)) t.push_back(s->t);
        return t;
    }
    // The TEXT entities of the DXF file with the y of their point.
    std::vector<std::pair<std::string, double>> testi_dxf() const {
        std::vector<std::pair<std::string, double>> v;
        std::string entita;
        double y = 0;
        for (std::size_t i = 0; i + 1 < dxf.size(); i += 2) {
            if (dxf[i] == "  0") entita = dxf[i + 1];
            if (entita != "TEXT") continue;
            if (dxf[i] == " 20") valore_numerico(dxf[i + 1], y);
            if (dxf[i] == "  1") v.emplace_back(dxf[i + 1], y);
        }
        return v;
    }
    std::vector<std::string> dxf;
};

// Eight approaches, eight curves told apart by colour on the screen and in a DXF drawing,
// none of them black as the tower's line.
TEST_F(DiagrammaDomanda, EveryApproachCurveHasAColourOfItsOwn) {
    std::vector<colore> schermo;
    std::set<int> numeri_dxf;
    for (std::size_t i = 0; i < std::size(approcci_domanda); ++i) {
        const auto c = colore_indice(colore_curva(i));
        ASSERT_TRUE(c) << i;
        EXPECT_NE(*c, (colore{0, 0, 0})) << i;
        EXPECT_EQ(std::count(schermo.begin(), schermo.end(), *c), 0) << i;
        schermo.push_back(*c);
        const int n = numero_colore_dxf(static_cast<std::uint16_t>(colore_curva(i)));
        EXPECT_NE(n, 7) << i;
        numeri_dxf.insert(n);
    }
    EXPECT_EQ(schermo.size(), std::size(approcci_domanda));
    EXPECT_EQ(numeri_dxf.size(), std::size(approcci_domanda));

    // In the drawing: every pen colour of the palette is taken.
    mostra_ed_esporta();
    std::vector<colore> penne;
    for (const auto& op : Form8->schermo.operazioni())
        if (auto* p = std::get_if<tela_registrata::colore_penna>(&op)) penne.push_back(p->c);
    for (const colore& c : schermo)
        EXPECT_NE(std::find(penne.begin(), penne.end(), c), penne.end())
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// Each crossing is listed (approach, L/G, KaV/L) in a table above the plot area, on the
// screen and in the DXF.
TEST_F(DiagrammaDomanda, CrossingsAreListedInATableAboveThePlot) {
    mostra_ed_esporta();
    const diagramma_domanda& d = domanda_corrente;
    const auto schermo = testi_schermo();
    const auto nel_dxf = testi_dxf();
    const auto& s = stato_grafico; // the DXF run's layout
    const double cima = s.origine_y + s.altezza_grafico;
    const auto trova = [&](const std::string& t) {
        return std::find_if(nel_dxf.begin(), nel_dxf.end(),
                            [&](const auto& e) { return e.first == t; });
    };
    int incroci = 0;
    for (const auto& c : d.curve) {
        if (!c.lg_incrocio) continue;
        ++incroci;
        for (const testo& valore :
             {testo_numero(*c.lg_incrocio, 0, 3), testo_numero(c.kavl_incrocio, 0, 3)}) {
            EXPECT_NE(std::find(schermo.begin(), schermo.end(), " " + valore), schermo.end())
                << valore;
            const auto e = trova(" " + valore);
            ASSERT_NE(e, nel_dxf.end()) << valore;
            EXPECT_GT(e->second, cima) << valore;
            EXPECT_LE(e->second, s.altezza_dispositivo) << valore;
        }
    }
    EXPECT_GE(incroci, 6);
    for (const char* intestazione : {" appr.", " L/G", " KaV/L"})
        EXPECT_NE(trova(intestazione), nel_dxf.end()) << intestazione;
}

TEST_F(DiagrammaDomanda, WithoutATowerNoTableAndTheWholeHeightForThePlot) {
    torre_corrente.nome.clear();
    mostra_ed_esporta();
    const auto t = testi_schermo();
    EXPECT_EQ(std::find(t.begin(), t.end(), " appr."), t.end());
    EXPECT_EQ(stato_grafico.spazio_sopra, 0);
    EXPECT_DOUBLE_EQ(stato_grafico.origine_y + stato_grafico.altezza_grafico,
                     stato_grafico.altezza_dispositivo);
}

} // namespace
} // namespace torre
