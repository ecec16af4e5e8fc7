// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as a citizen of the desktop: Italian dialogs, remembered settings,
// recent towers, a window that shrinks, diagrams saved as pictures, printed pages that say
// what they are, and the program's own arguments.
#include "prova_qt.h"

#include "app/stato.h"
#include "archivio/torre.h"
#include "plot/grafgen.h"
#include "qt/contesto_programma.h"
#include "qt/conversioni.h"
#include "qt/esporta_grafico.h"
#include "qt/impostazioni.h"
#include "qt/stampa_qt.h"
#include "qt/torri_recenti.h"
#include "qt/traduzioni.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace torre::prova {
namespace {

std::string contenuto(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a shell command; its standard output.
std::string uscita_di(const std::string& comando, int* stato = nullptr) {
    std::string testo;
    if (FILE* p = ::popen(comando.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
            testo.append(buffer, n);
        const int s = ::pclose(p);
        if (stato) *stato = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    return testo;
}

// The printed PDF as a grey picture (pdftoppm), `dpi` dots per inch.
QImage pagina_pdf(const std::filesystem::path& pdf, int dpi) {
    const auto base = pdf.parent_path() / "pagina";
    const std::string comando = "pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile -png '" +
                                pdf.string() + "' '" + base.string() + "'";
    EXPECT_EQ(std::system(comando.c_str()), 0);
    return QImage(QString::fromStdString(base.string() + ".png"));
}

// True when the band of `lato` pixels along the picture's edges is white.
bool bordi_bianchi(const QImage& img, int lato) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool bordo =
                x < lato || y < lato || x >= img.width() - lato || y >= img.height() - lato;
            if (bordo && qGray(img.pixel(x, y)) < 200) return false;
        }
    return true;
}

int pixel_scuri(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// The rows an olive text (the diagram's title colour, antialiased on white) covers, from
// its highest ink to its lowest; 0 when there is none.
int altezza_inchiostro_oliva(const QImage& img) {
    int alta = -1, bassa = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 12 || c.blue() + 40 > c.red()) continue;
            if (alta < 0) alta = y;
            bassa = y;
        }
    return alta < 0 ? 0 : bassa - alta + 1;
}

class ImpostazioniPulite : public ProgrammaQt {
  protected:
    void SetUp() override {
        QSettings().clear();
        ProgrammaQt::SetUp();
        servizi.contesto = contesto_programma;
    }
    void TearDown() override {
        ProgrammaQt::TearDown();
        QSettings().clear();
        ::unsetenv("TORRE_STAMPA_PDF");
    }
};

TEST(Traduzioni, ITestiDiQtSonoInItaliano) {
    ASSERT_TRUE(installa_traduzioni_qt(*QCoreApplication::instance()))
        << "mancano le traduzioni di Qt (qt6-translations-l10n)";
    QDialogButtonBox pulsanti(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annulla"));
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
              QStringLiteral("Salva"));
}

TEST_F(ImpostazioniPulite, LeTorriRecentiSonoDieciLaPiuRecentePrima) {
    for (int i = 1; i <= 12; ++i)
        impostazioni::aggiungi_torre_recente(QStringLiteral("/torri/t%1.tor").arg(i));
    impostazioni::aggiungi_torre_recente(QStringLiteral("/torri/altre/../t5.tor"));
    const QStringList r = impostazioni::torri_recenti();
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(r[0], QStringLiteral("/torri/t5.tor"));
    EXPECT_EQ(r[1], QStringLiteral("/torri/t12.tor"));
    EXPECT_EQ(r.count(QStringLiteral("/torri/t5.tor")), 1);
    EXPECT_FALSE(r.contains(QStringLiteral("/torri/t2.tor")));
}

TEST(ChiaveDialogo, UnTipoDiFileUnaCartella) {
    struct caso {
        const char* nome;
        dialogo_file::tipo genere;
        const char* filtro;
        const char* chiave;
    };
    const caso casi[] = {
        {"torre da aprire", dialogo_file::tipo::apri, "dati torre (*.tor)|*.tor", "apri_tor"},
        {"torre da salvare", dialogo_file::tipo::salva, "dati torre (*.tor)|*.tor", "salva_tor"},
        {"rapporto", dialogo_file::tipo::salva, "Documento RTF (*.rtf)|*.rtf", "salva_rtf"},
        {"disegno", dialogo_file::tipo::salva, "*.dxf", "salva_dxf"},
        {"senza filtro", dialogo_file::tipo::salva, "", "salva_file"},
    };
    for (const auto& c : casi) {
        dialogo_file d(c.genere);
        d.filtro = c.filtro;
        EXPECT_EQ(chiave_dialogo(d), QString::fromLatin1(c.chiave)) << c.nome;
    }
}

TEST_F(ImpostazioniPulite, IlDialogoSiRiapreNellUltimaCartellaAncheAlRiavvio) {
    cartella_temporanea altrove;
    const auto scelto = altrove.percorso / "b.tor";
    std::ofstream(scelto) << "x";
    dialogo_file d(dialogo_file::tipo::apri);
    d.filtro = "dati torre (*.tor)|*.tor";
    {
        servizi_qt prima;
        quando_modale([&](QWidget* m) {
            auto* f = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(f, nullptr);
            scegli_nel_dialogo(f, QString::fromStdString(scelto.string()));
        });
        EXPECT_EQ(prima.scegli_file(d), scelto.string());
    }
    servizi_qt dopo; // a later run
    QString aperta;
    quando_modale([&](QWidget* m) {
        auto* f = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(f, nullptr);
        aperta = f->directory().absolutePath();
        f->reject();
    });
    EXPECT_FALSE(dopo.scegli_file(d));
    EXPECT_EQ(aperta.toStdString(), altrove.percorso.string());
    // A chosen tower is also a recent one.
    EXPECT_EQ(impostazioni::torri_recenti().value(0).toStdString(), scelto.string());
}

TEST_F(ImpostazioniPulite, SelezionaTorreOffreLeTorriRecenti) {
    auto* pulsante = widget<QPushButton>(*Form2, Form2->BitBtn5);
    ASSERT_NE(pulsante, nullptr);
    std::vector<std::string> caricate;
    int sfogliate = 0;
    torri_recenti_menu recenti(
        pulsante, [&] { ++sfogliate; }, [&](const std::string& f) { caricate.push_back(f); });
    EXPECT_EQ(pulsante->menu(), nullptr); // nothing recent: the button browses at once

    const auto torre_b = cartella / "b.tor";
    std::ofstream(torre_b) << "Torre B\r\n10\r\n1.5\r\n-0.6\r\n";
    impostazioni::aggiungi_torre_recente(QStringLiteral("/sparita/x.tor"));
    impostazioni::aggiungi_torre_recente(QString::fromStdString(torre_b.string()));
    recenti.aggiorna();
    QMenu* menu = pulsante->menu();
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const auto voci = menu->actions();
    ASSERT_GE(voci.size(), 6); // browse, line, two towers, line, clear
    EXPECT_TRUE(voci[0]->text().contains(QStringLiteral("Sfoglia")));
    EXPECT_TRUE(voci[2]->text().startsWith(QStringLiteral("&1  b.tor")));
    EXPECT_FALSE(voci[3]->isEnabled()); // a file that has gone
    voci[2]->trigger();
    voci[0]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(caricate, std::vector<std::string>{torre_b.string()});
    EXPECT_EQ(sfogliate, 1);
}

TEST_F(ImpostazioniPulite, UnaFinestraRimpicciolitaTieneTuttiIPulsanti) {
    vista_finestra& v = vista(*Form2);
    v.show();
    for (const QSize dimensione : {QSize(1024, 768), QSize(700, 500)}) {
        v.resize(dimensione);
        QCoreApplication::processEvents();
        for (pulsante* b : {&Form2->BitBtn2, &Form2->BitBtn7, &Form2->BitBtn6}) {
            const QRect r = v.widget(*b)->geometry();
            EXPECT_TRUE(v.rect().contains(r)) << b->nome << " fuori dalla finestra "
                                              << dimensione.width() << "x" << dimensione.height();
            EXPECT_GT(r.height(), 20);
        }
    }
    EXPECT_LT(v.scala().height(), 1.0);
    EXPECT_GT(v.minimumSize().width(), 0);
    v.resize(1024, 768);
    v.hide();
}

// A rating in the real windows: while its diagram is shown, it is printed, saved as the
// three pictures, and closed.
TEST_F(ImpostazioniPulite, IlDiagrammaSiStampaInOrizzontaleESiSalvaComeImmagine) {
    ::setenv("TORRE_STAMPA_PDF", (cartella / "grafico.pdf").c_str(), 1);
    const std::filesystem::path immagini[] = {cartella / "d.png", cartella / "d.svg",
                                              cartella / "d.pdf"};
    std::ofstream(cartella / "d.pdf") << "vecchio";
    QString motivo_mancante;
    bool salvato_mancante = true;
    QImage schermata;
    QSize finestra;
    quando_modale([&](QWidget* m) {
        EXPECT_TRUE(esegui_comando([] { Form8->stampagrafico(); }));
        schermata = m->grab().toImage();
        finestra = m->size();
        for (const auto& f : immagini) {
            QString motivo;
            EXPECT_TRUE(salva_immagine(Form8->schermo, m->width(), altezza_immagine(m->height()),
                                       QString::fromStdString(f.string()), motivo,
                                       m->logicalDpiY()))
                << motivo.toStdString();
        }
        salvato_mancante = salva_immagine(
            Form8->schermo, 100, 100, QString::fromStdString((cartella / "no" / "x.png").string()),
            motivo_mancante);
        m->close();
    });
    esegui_comando([] { Form2->calcola(); });

    // The printed page: landscape, nothing within 6 mm of its edges, the title block.
    const QImage pagina = pagina_pdf(cartella / "grafico.pdf", 40);
    ASSERT_FALSE(pagina.isNull());
    EXPECT_GT(pagina.width(), pagina.height());
    EXPECT_TRUE(bordi_bianchi(pagina, 6 * 40 * 10 / 254));
    EXPECT_GT(pixel_scuri(pagina), 1000); // a drawing, not a blank page
    const std::string testo =
        uscita_di("pdftotext -layout '" + (cartella / "grafico.pdf").string() + "' -");
    EXPECT_NE(testo.find("torre: Torre controcorrente TC-12"), std::string::npos) << testo;
    EXPECT_NE(testo.find("temperatura di bulbo umido[°C] 24"), std::string::npos) << testo;
    EXPECT_NE(testo.find(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString()),
              std::string::npos);
    EXPECT_NE(uscita_di("pdfinfo '" + (cartella / "grafico.pdf").string() + "'")
                  .find("NTU — Torre controcorrente TC-12"),
              std::string::npos);

    // The pictures: what the screen shows.
    const QImage png(QString::fromStdString(immagini[0].string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), 2 * QSize(finestra.width(), altezza_immagine(finestra.height())));
    EXPECT_GT(pixel_scuri(png), 1000);
    // The title, under the plot area, is in the picture, and at twice the pixels its text is
    // twice as tall as on the screen: the picture keeps the screen's proportions.
    const int titolo_schermo = altezza_inchiostro_oliva(schermata);
    const int titolo_png = altezza_inchiostro_oliva(png);
    ASSERT_GT(titolo_schermo, 5);
    EXPECT_NEAR(titolo_png, 2 * titolo_schermo, 3) << titolo_schermo;
    const std::string svg = contenuto(immagini[1]);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("entalpia in funzione t acqua"), std::string::npos);
    EXPECT_EQ(contenuto(immagini[2]).rfind("%PDF", 0), 0u); // the old file replaced
    EXPECT_NE(uscita_di("pdftotext '" + immagini[2].string() + "' -").find("HW"),
              std::string::npos);
    EXPECT_FALSE(salvato_mancante);
    EXPECT_FALSE(motivo_mancante.isEmpty());
    EXPECT_EQ(formato_da_nome(QStringLiteral("a.SVG")), formato_immagine::svg);
    EXPECT_EQ(formato_da_nome(QStringLiteral("a")), formato_immagine::png);
}

TEST_F(ImpostazioniPulite, IlRapportoStampatoHaIntestazioneENumeriDiPagina) {
    ::setenv("TORRE_STAMPA_PDF", (cartella / "rapporto.pdf").c_str(), 1);
    vista(*Form2).show(); // the printing window
    for (int i = 0; i < 80; ++i) Form2->RichEdit1.aggiungi("riga " + std::to_string(i));
    ASSERT_TRUE(esegui_comando([] { Form2->vai_stampa(); }));
    const auto pdf = (cartella / "rapporto.pdf").string();
    const std::string testo = uscita_di("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(testo.find("Brumaro giugno 2011 — torre: Torre controcorrente TC-12"),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("pagina 1 di 2"), std::string::npos) << testo;
    EXPECT_NE(testo.find("pagina 2 di 2"), std::string::npos);
    // The inputs the report was made with head every page: the tower file and the grid.
    EXPECT_NE(testo.find("file della torre: " + (cartella / "torre1.tor").string()),
              std::string::npos)
        << testo;
    const auto a_pagina_2 = testo.find("pagina 1 di 2");
    for (const char* dato : {"temperatura di bulbo umido[°C] 24", "Range [°C] 5.5"}) {
        EXPECT_NE(testo.find(dato), std::string::npos) << dato;
        EXPECT_NE(testo.find(dato, a_pagina_2), std::string::npos) << dato << " a pagina 2";
    }
    EXPECT_NE(testo.find("riga 79"), std::string::npos);
    const std::string informazioni = uscita_di("pdfinfo '" + pdf + "'");
    EXPECT_NE(informazioni.find("Brumaro giugno 2011 — Torre controcorrente TC-12"),
              std::string::npos)
        << informazioni;
}

TEST(Programma, AiutoEVersioneSenzaFinestraEUsoErratoInUnaRiga) {
    struct caso {
        const char* argomenti;
        int stato;
        const char* inizio;
    };
    const caso casi[] = {
        {"--help", 0, "uso: torre [FILE.tor]"},
        {"--version", 0, "torre 1"},
        {"--pippo", 2, "torre: opzione sconosciuta: --pippo\nPer l'aiuto: torre --help\n"},
        {"a.tor b.tor", 2, "torre: un solo file della torre alla volta: b.tor"},
    };
    for (const auto& c : casi) {
        int stato = -1;
        const std::string uscita =
            uscita_di("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          std::string(TORRE_PROGRAMMA_QT) + "' " + c.argomenti + " 2>&1",
                      &stato);
        EXPECT_EQ(stato, c.stato) << c.argomenti;
        EXPECT_EQ(uscita.rfind(c.inizio, 0), 0u) << c.argomenti << ": " << uscita;
    }
}

} // namespace
} // namespace torre::prova
