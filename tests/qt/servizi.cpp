// SPDX-License-Identifier: GPL-3.0-or-later
// The platform services with Qt: dialogs, message boxes, printing, the start without display.
#include "prova_qt.h"

#include "numeric/errori.h"
#include "qt/conversioni.h"
#include "qt/stampa_qt.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace torre::prova {
namespace {

QString q(const char* utf8_testo) {
    return QString::fromUtf8(utf8_testo);
}

std::string contenuto(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int pagine_pdf(const std::string& pdf) {
    static const std::regex pagina("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pagina),
                                          std::sregex_iterator()));
}

// Sets an environment variable for one test.
class variabile_temporanea {
  public:
    variabile_temporanea(const char* nome, const std::string& valore) : n(nome) {
        if (const char* v = std::getenv(nome)) prima = v;
        if (valore.empty())
            ::unsetenv(nome);
        else
            ::setenv(nome, valore.c_str(), 1);
    }
    ~variabile_temporanea() {
        if (prima)
            ::setenv(n, prima->c_str(), 1);
        else
            ::unsetenv(n);
    }

  private:
    const char* n;
    std::optional<std::string> prima;
};

} // namespace

TEST(FiltriQt, BecomeQtFilters) {
    struct caso {
        const char* nome;
        const char* filtro;
        QStringList attesi;
    };
    const caso casi[] = {
        {"nessun filtro", "", {}},
        {"descrizione con il modello", "dati torre (*.tor)|*.tor", {q("dati torre (*.tor)")}},
        {"descrizione senza modello", "disegni|*.dxf", {q("disegni (*.dxf)")}},
        {"solo il modello", "*.dxf", {q("*.dxf")}},
        {"due coppie", "testo|*.txt|tutti|*.*", {q("testo (*.txt)"), q("tutti (*.*)")}},
        {"modelli separati da ;", "torri|*.tor;*.TOR", {q("torri (*.tor *.TOR)")}},
    };
    for (const auto& c : casi) EXPECT_EQ(filtri_qt(c.filtro), c.attesi) << c.nome;
}

TEST(ServiziQt, SaveDialogAddsTheExtensionAndDoesNotAskToOverwrite) {
    cartella_temporanea cartella;
    std::ofstream(cartella.percorso / "esistente.tor") << "x";
    servizi_qt s;
    dialogo_file d(dialogo_file::tipo::salva);
    d.filtro = "dati torre (*.tor)|*.tor";
    d.estensione_predefinita = "tor";
    d.titolo = latino("salva la torre già elaborata");

    struct caso {
        const char* nome;
        const char* scritto;
        std::optional<std::string> atteso;
    };
    const caso casi[] = {
        {"nome senza estensione", "nuova", "nuova.tor"},
        {"file esistente", "esistente.tor", "esistente.tor"},
        {"annullato", nullptr, std::nullopt},
    };
    for (const auto& c : casi) {
        quando_modale([&](QWidget* m) {
            auto* f = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), q("salva la torre già elaborata"));
            EXPECT_EQ(f->nameFilters(), QStringList{q("dati torre (*.tor)")});
            EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(f->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_TRUE(f->testOption(QFileDialog::DontUseNativeDialog));
            if (c.scritto == nullptr) {
                f->reject();
                return;
            }
            f->setDirectory(QString::fromStdString(cartella.percorso.string()));
            auto* nome = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nome, nullptr);
            nome->setText(q(c.scritto)); // as typed by the user
            QMetaObject::invokeMethod(f, "accept");
        });
        const auto scelto = s.scegli_file(d);
        if (c.atteso)
            EXPECT_EQ(scelto, (cartella.percorso / *c.atteso).string()) << c.nome;
        else
            EXPECT_FALSE(scelto) << c.nome;
    }
}

TEST(ServiziQt, OpenDialogChoosesAnExistingFile) {
    cartella_temporanea cartella;
    const auto percorso = cartella.percorso / "torre2.tor";
    std::ofstream(percorso) << "x";
    servizi_qt s;
    dialogo_file d(dialogo_file::tipo::apri);
    quando_modale([&](QWidget* m) {
        auto* f = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(f->windowTitle(), q("Apri"));
        scegli_nel_dialogo(f, QString::fromStdString(percorso.string()));
    });
    EXPECT_EQ(s.scegli_file(d), percorso.string());
}

TEST(ServiziQt, MessagesAreWindowsWithOk) {
    servizi_qt s;
    struct caso {
        const char* nome;
        std::function<void()> mostra;
        QMessageBox::Icon icona;
    };
    const caso casi[] = {
        {"messaggio", [&] { s.messaggio(latino("il file :x.tor non esiste! è")); },
         QMessageBox::NoIcon},
        {"errore", [&] { s.errore_generale(latino("il file :x.tor non esiste! è")); },
         QMessageBox::Critical},
    };
    for (const auto& c : casi) {
        bool visto = false;
        quando_modale([&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr);
            visto = true;
            EXPECT_EQ(box->text(), q("il file :x.tor non esiste! è")) << c.nome;
            EXPECT_EQ(box->icon(), c.icona) << c.nome;
            EXPECT_EQ(box->windowTitle(), q("torre")) << c.nome;
            ASSERT_EQ(box->buttons().size(), 1) << c.nome;
            box->button(QMessageBox::Ok)->click();
        });
        c.mostra();
        EXPECT_TRUE(visto) << c.nome;
    }
}

TEST(ServiziQt, PrintsTheLinesToPdfOnSeveralPages) {
    cartella_temporanea cartella;
    const auto pdf = cartella.percorso / "stampa.pdf";
    variabile_temporanea v("TORRE_STAMPA_PDF", pdf.string());
    servizi_qt s;
    const carattere courier{"COURIER NEW", 12};

    s.stampa_righe({"una riga", latino("città")}, "", courier);
    const std::string breve = contenuto(pdf);
    ASSERT_EQ(breve.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pagine_pdf(breve), 1);

    std::vector<testo> molte(200, "riga del rapporto");
    molte.push_back(std::string(400, 'x')); // wider than the page
    s.stampa_righe(molte, "rapporto", courier);
    EXPECT_GE(pagine_pdf(contenuto(pdf)), 4);
}

TEST(ServiziQt, IlLavoroDiStampaDelGraficoEOrizzontaleConMarginiECartiglio) {
    cartella_temporanea cartella;
    const auto pdf = cartella.percorso / "grafico.pdf";
    variabile_temporanea v("TORRE_STAMPA_PDF", pdf.string());
    servizi_qt s;
    auto lavoro = s.inizia_stampa("grafico");
    // A4 landscape at 600 dots per inch, less 12 mm margins and the 28 + 4 mm title block.
    const int mm = 600 * 10 / 254;
    EXPECT_NEAR(lavoro->larghezza_pagina(), 7016 - 24 * mm, 3);
    EXPECT_NEAR(lavoro->altezza_pagina(), 4961 - (24 + 32) * mm, 3);
    lavoro->superficie().penna_spessore(5);
    lavoro->superficie().sposta_a(100, 100);
    lavoro->superficie().linea_a(4000, 3000);
    lavoro->superficie().scrivi(200, 200, latino("entalpia [kJ/kg] °C"));
    lavoro->termina();
    const std::string scritto = contenuto(pdf);
    EXPECT_EQ(scritto.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pagine_pdf(scritto), 1);
}

TEST(StampaQt, LaPaginaDelGraficoLasciaMarginiEPostoAlCartiglio) {
    const int mm = 10;
    const QRect pagina(0, 0, 2970, 2100);
    const auto g = disponi_pagina_grafico(pagina, mm);
    EXPECT_EQ(g.disegno.left(), 120);
    EXPECT_EQ(g.disegno.top(), 120);
    EXPECT_EQ(g.cartiglio.right(), 2970 - 121);
    EXPECT_EQ(g.cartiglio.bottom(), 2100 - 121);
    EXPECT_EQ(g.cartiglio.height(), 280);
    EXPECT_LT(g.disegno.bottom(), g.cartiglio.top() - 30);
    EXPECT_TRUE(pagina.contains(g.disegno) && pagina.contains(g.cartiglio));
}

TEST(ServiziQt, SenzaStampantePredefinitaLaStampaEUnErroreChiaro) {
    variabile_temporanea v("TORRE_STAMPA_PDF", "");
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "c'è una stampante predefinita";
    servizi_qt s;
    for (int caso = 0; caso < 2; ++caso) {
        try {
            if (caso == 0)
                s.stampa_righe({"x"}, "", carattere{});
            else
                s.inizia_stampa("");
            ADD_FAILURE() << "nessun errore, caso " << caso;
        } catch (const errore_programma& e) {
            // What went wrong, then what to do instead.
            const std::string t = utf8(e.what());
            EXPECT_EQ(t.rfind("nessuna stampante predefinita: impossibile stampare.\n", 0), 0u);
            EXPECT_NE(t.find(caso == 0 ? "RTF" : "DXF"), std::string::npos) << t;
        }
    }
}

TEST(Programma, WithoutDisplayExitsWithAClearMessage) {
    cartella_temporanea cartella;
    const auto uscita = cartella.percorso / "uscita.txt";
    const std::string comando = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(TORRE_PROGRAMMA_QT) + "' > '" + uscita.string() +
                                "' 2>&1";
    const int stato = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 1);
    EXPECT_EQ(contenuto(uscita).rfind("torre: nessun display disponibile", 0), 0u)
        << contenuto(uscita);
}

} // namespace torre::prova
