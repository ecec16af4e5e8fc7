// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window: layout, the screen drawing kept for exposures, printing, DXF export.
#include "app/finestra_grafico.h"
#include "banco.h"

#include "numeric/errori.h"

#include <filesystem>

namespace torre::prova {
namespace {

using righe = std::vector<std::string>;

// A whole diagram: frame, two y axes, two curves with markers, texts and a title.
void disegno_di_prova() {
    static vettore_curva x, y1, y2;
    for (int i = 1; i <= 5; ++i) {
        x[i] = 28 + 1.5 * i;
        y1[i] = 70 + 10 * i;
        y2[i] = 20 + 2 * i;
    }
    auto& s = stato_grafico;
    inizia_dispositivo();
    rettangolo(0, 0, s.larghezza_dispositivo, s.altezza_dispositivo);
    s.righe_extra = 0;
    s.colonne_etichette = 2;
    assi("T", "h", 0, 28, 70, 35, 130);
    curva(5, x, y1, true, true, 1, 0);
    secondo_asse_y(2, latino("THu[°C]"), 1, 20, 30);
    curva(5, x, y2, true, true, 3, 1);
    imposta_colore(0);
    simbolo(5, 30, 25);
    scrivi_testo(" HA", 31, 25);
    scrivi_titolo(latino("entalpia in funzione t acqua °C"));
}

class FinestraGrafico : public programma_headless {
  protected:
    void SetUp() override {
        programma_headless::SetUp();
        procedura_disegno = [this] {
            ++disegni;
            disegno_di_prova();
        };
    }
    bool premi(pulsante& p) { return esegui_comando(p.al_clic); }
    void scegli(const std::filesystem::path& p) { servizi.risposte.push_back(p.string()); }
    int file_nella_cartella() {
        int n = 0;
        for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(cartella)) ++n;
        return n;
    }

    int disegni = 0;
};

TEST_F(FinestraGrafico, AsItsFormDefinesIt) {
    TForm8& f = *Form8;
    EXPECT_EQ(f.caption, "  ");
    EXPECT_FALSE(f.bordo);
    EXPECT_EQ(f.sfondo, (colore{255, 255, 255}));
    EXPECT_EQ(f.font.nome, "Times New Roman");
    EXPECT_EQ(f.font.dimensione, 11);
    EXPECT_TRUE(f.font.pixel && f.font.grassetto && f.font.corsivo);

    struct caso {
        pulsante& p;
        const char* caption;
        geometria g;
        colore tinta;
        bool grassetto;
    } casi[] = {
        {f.Button1, "&continua", {208, 408, 145, 25}, {0, 0, 255}, false},
        {f.BitBtn2, "&STAMPA", {392, 408, 129, 25}, {0, 0, 0}, true},
        {f.BitBtn1, "&dxf", {96, 408, 81, 25}, {0, 0, 0}, true},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.p.caption, c.caption);
        EXPECT_EQ(c.p.g, c.g) << c.caption;
        EXPECT_EQ(c.p.font.nome, "Times New Roman") << c.caption;
        EXPECT_EQ(c.p.font.tinta, c.tinta) << c.caption;
        EXPECT_EQ(c.p.font.grassetto, c.grassetto) << c.caption;
        EXPECT_EQ(c.p.font.corsivo, c.grassetto) << c.caption;
    }
    EXPECT_EQ(f.Button1.font.dimensione, 16);
    EXPECT_EQ(f.BitBtn2.font.dimensione, 16);
    EXPECT_EQ(f.BitBtn1.font.dimensione, 11);
    EXPECT_EQ(f.BitBtn2.immagine, "stampa");
    EXPECT_EQ(f.controlli(), (std::vector<controllo*>{&f.Button1, &f.BitBtn2, &f.BitBtn1}));
    EXPECT_EQ(f.superficie(), &f.schermo);
    EXPECT_EQ(f.tasto_esc, &f.Button1);
}

TEST_F(FinestraGrafico, ActivationWithoutAProcedure) {
    procedura_disegno = nullptr;
    servizi.schermo_simulato = {1280, 1024};
    for (pulsante* p : {&Form8->Button1, &Form8->BitBtn2, &Form8->BitBtn1}) p->visibile = false;
    Form8->visualizza();
    EXPECT_EQ(servizi.finestre_modali, righe{"Form8"});
    EXPECT_EQ(Form8->g, (geometria{0, 0, 1280, 1024}));
    EXPECT_EQ(stato_grafico.larghezza_schermo, 1280);
    EXPECT_EQ(stato_grafico.altezza_schermo, 1024);
    for (pulsante* p : {&Form8->Button1, &Form8->BitBtn2, &Form8->BitBtn1}) {
        EXPECT_EQ(p->g.top, 971) << p->nome;
        EXPECT_TRUE(p->visibile) << p->nome;
    }
    EXPECT_EQ(Form8->schermo.righe(),
              (righe{"font TIMES NEW ROMAN", "dimensione 8", "spessore 2"}));
}

TEST_F(FinestraGrafico, ShowDrawsOnlyOnTheScreen) {
    stato_grafico.dispositivo_corrente = dispositivo_stampante;
    Form8->visualizza();
    EXPECT_TRUE(servizi.finestre_modali.empty());
    EXPECT_EQ(disegni, 0);
}

TEST_F(FinestraGrafico, DrawingStaysOnScreenAndIsRedoneFromTheStart) {
    Form8->visualizza();
    EXPECT_EQ(disegni, 1);
    EXPECT_FALSE(stato_grafico.modo_mondo);
    righe prima = Form8->schermo.righe();
    ASSERT_GT(prima.size(), 100u);
    EXPECT_EQ(prima[3], "dimensione 8");
    EXPECT_EQ(prima[4], "spessore 3");
    // The frame of the drawing area: 1014 x 688, the buttons below it.
    EXPECT_EQ(prima[5], "sposta 0 688");
    EXPECT_EQ(prima[6], "linea 1014 688");

    Form8->ridisegna(); // a resize: the same picture, not a second one on top
    EXPECT_EQ(disegni, 2);
    EXPECT_EQ(Form8->schermo.righe(), prima);
    Form8->visualizza();
    EXPECT_EQ(Form8->schermo.righe(), prima);
}

TEST_F(FinestraGrafico, ContinueCloses) {
    servizi.durante_modale = [this](finestra_base&) { premi(Form8->Button1); };
    Form8->visualizza();
    EXPECT_EQ(servizi.finestre_chiuse, righe{"Form8"});
}

TEST_F(FinestraGrafico, PrintsOnePageOnNinetyPercent) {
    Form8->visualizza();
    righe schermo = Form8->schermo.righe();
    ASSERT_TRUE(premi(Form8->BitBtn2));
    ASSERT_EQ(servizi.pagine_stampate.size(), 1u);
    const auto& pagina = servizi.pagine_stampate[0];
    EXPECT_EQ(pagina.titolo, "");
    righe r = pagina.disegno.righe();
    // Pen 5, font 10, then the frame of 4464 x 6314 dots (90 % of 4960 x 7016).
    EXPECT_EQ(righe(r.begin(), r.begin() + 4),
              (righe{"spessore 5", "dimensione 10", "sposta 0 6314", "linea 4464 6314"}));
    EXPECT_EQ(r[4], "linea 4464 0");
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
    EXPECT_EQ(stato_grafico.tela_stampante, nullptr);
    EXPECT_EQ(Form8->schermo.righe(), schermo); // the screen is not redrawn

    ASSERT_TRUE(premi(Form8->BitBtn2));
    ASSERT_EQ(servizi.pagine_stampate.size(), 2u);
    EXPECT_EQ(servizi.pagine_stampate[1].disegno.righe(), r);
}

TEST_F(FinestraGrafico, FailedPrintReturnsToTheScreen) {
    servizi.stampante_presente = false;
    EXPECT_FALSE(premi(Form8->BitBtn2));
    EXPECT_EQ(servizi.errori.size(), 1u);
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);

    servizi.stampante_presente = true;
    procedura_disegno = [] {
        inizia_dispositivo();
        segmento(0, 0, 1, 1);
        throw errore_dati("guasto nel disegno");
    };
    EXPECT_FALSE(premi(Form8->BitBtn2));
    EXPECT_EQ(servizi.errori.back(), "guasto nel disegno");
    EXPECT_TRUE(servizi.pagine_stampate.empty()); // the broken page is not printed
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
    EXPECT_EQ(stato_grafico.tela_stampante, nullptr);
}

TEST_F(FinestraGrafico, DxfFileName) {
    struct caso {
        const char* scelto;
        const char* scritto;
    } casi[] = {
        {"/d/disegno", "/d/disegno.DXF"},
        {"/d/disegno.dxf", "/d/disegno.dxf"},
        {"/d/disegno.DxF", "/d/disegno.DxF"},
        {"/d/disegno.txt", "/d/disegno.txt.DXF"},
        {"dxf", "dxf.DXF"},
        {".dxf", ".dxf"},
        {"", ".DXF"},
    };
    for (const auto& c : casi) EXPECT_EQ(nome_con_estensione_dxf(c.scelto), c.scritto) << c.scelto;
    std::string lungo = "/" + std::string(200, 'a') + ".dxf";
    EXPECT_EQ(nome_con_estensione_dxf(lungo), lungo);
}

TEST_F(FinestraGrafico, ExportsDxf) {
    Form8->visualizza();
    righe schermo = Form8->schermo.righe();
    scegli(cartella / "disegno");
    ASSERT_TRUE(premi(Form8->BitBtn1));
    ASSERT_EQ(servizi.dialoghi.size(), 1u);
    EXPECT_EQ(Form8->SaveDialog1.filtro, "*.dxf");
    EXPECT_EQ(servizi.titoli_dialoghi, righe{"salva come dxf"});
    std::string primo = (cartella / "disegno.DXF").string();
    righe r = righe_crlf(leggi_file(primo));
    EXPECT_EQ(righe(r.begin(), r.begin() + 4), (righe{"  0", "SECTION", "  2", "HEADER"}));
    EXPECT_EQ(righe(r.end() - 3, r.end()), (righe{"ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
    EXPECT_EQ(Form8->schermo.righe(), schermo);
    EXPECT_TRUE(servizi.messaggi.empty());

    // Again, over a name typed with the extension: the same file, handles from 1 again.
    scegli(cartella / "altro.dxf");
    ASSERT_TRUE(premi(Form8->BitBtn1));
    std::string secondo = (cartella / "altro.dxf").string();
    EXPECT_EQ(leggi_file(secondo), leggi_file(primo));
    EXPECT_EQ(file_nella_cartella(), 2);
}

TEST_F(FinestraGrafico, ALongSessionKeepsExporting) {
    Form8->visualizza();
    scegli(cartella / "primo");
    ASSERT_TRUE(premi(Form8->BitBtn1));
    // The handle counter where some 175 exports of series diagrams leave it.
    stato_grafico.contatore_entita = 65535;
    for (const char* nome : {"dopo", "ancora"}) {
        scegli(cartella / nome);
        ASSERT_TRUE(premi(Form8->BitBtn1)) << nome;
        EXPECT_EQ(leggi_file((cartella / (std::string(nome) + ".DXF")).string()),
                  leggi_file((cartella / "primo.DXF").string()))
            << nome;
    }
    EXPECT_TRUE(servizi.errori.empty());
}

TEST_F(FinestraGrafico, CancelledDialogWritesNothing) {
    Form8->visualizza();
    righe schermo = Form8->schermo.righe();
    servizi.risposte.push_back(std::nullopt);
    ASSERT_TRUE(premi(Form8->BitBtn1));
    EXPECT_EQ(file_nella_cartella(), 0);
    EXPECT_EQ(disegni, 1);
    EXPECT_EQ(stato_grafico.contatore_entita, 0);
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
    EXPECT_EQ(Form8->schermo.righe(), schermo);
}

TEST_F(FinestraGrafico, FileThatCannotBeCreated) {
    scegli(cartella / "manca" / "disegno");
    EXPECT_TRUE(premi(Form8->BitBtn1)); // ends normally, after the message
    EXPECT_EQ(servizi.messaggi, std::vector<testo>{"ERRORE DI I/O su disco!"});
    EXPECT_TRUE(servizi.errori.empty());
    EXPECT_EQ(disegni, 1);
    EXPECT_EQ(file_nella_cartella(), 0);
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
}

TEST_F(FinestraGrafico, FailedDrawingLeavesThePreviousFile) {
    std::string vecchio = scrivi_file("vecchio.DXF", "contenuto di prima");
    procedura_disegno = [] {
        inizia_dispositivo();
        segmento(0, 0, 1, 1);
        stato_grafico.contatore_entita = 65535;
        segmento(0, 0, 1, 1); // one entity too many
    };
    scegli(cartella / "vecchio");
    EXPECT_FALSE(premi(Form8->BitBtn1));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("65535"), testo::npos);
    EXPECT_EQ(leggi_file(vecchio), "contenuto di prima");
    EXPECT_EQ(file_nella_cartella(), 1);
    EXPECT_EQ(stato_grafico.dispositivo_corrente, dispositivo_schermo);
    EXPECT_FALSE(stato_grafico.dxf_aperto);
}

TEST_F(FinestraGrafico, ARealDxfReaderOpensTheFile) {
    if (!ezdxf_disponibile()) GTEST_SKIP() << "python3 con ezdxf non disponibile";
    scegli(cartella / "letto");
    ASSERT_TRUE(premi(Form8->BitBtn1));
    const auto dxf = cartella / "letto.DXF";

    int linee = 0, cerchi = 0, testi = 0;
    righe r = righe_crlf(leggi_file(dxf.string()));
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i] != "  0") continue;
        linee += r[i + 1] == "LINE";
        cerchi += r[i + 1] == "CIRCLE";
        testi += r[i + 1] == "TEXT";
    }
    ASSERT_GT(cerchi, 0);
    const lettura_dxf letto = leggi_con_ezdxf(dxf);
    EXPECT_EQ(letto.errori_audit, 0);
    EXPECT_EQ(letto.linee, linee);
    EXPECT_EQ(letto.cerchi, cerchi);
    EXPECT_EQ(letto.testi, testi);
    // The degree sign read back.
    EXPECT_NE(std::find(letto.testi_letti.begin(), letto.testi_letti.end(), " THu[°C]"),
              letto.testi_letti.end());
}

} // namespace
} // namespace torre::prova
