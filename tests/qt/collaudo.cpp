// The Collaudo diagram printed from the desktop program: its title block carries the design
// and test points of the evaluation, not the main window's grid.
#include "prova_qt.h"

#include "app/collaudo.h"
#include "database/torre.h"
#include "plot/grafgen.h"
#include "qt/contesto_programma.h"

#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace torre::prova {
namespace {

class CollaudoQt : public ProgrammaQt {
  protected:
    void SetUp() override {
        ProgrammaQt::SetUp();
        servizi.contesto = contesto_programma;
    }
    void TearDown() override {
        ::unsetenv("TORRE_STAMPA_PDF");
        ProgrammaQt::TearDown();
    }
};

TEST_F(CollaudoQt, IlDiagrammaStampatoPortaIDatiDelCollaudo) {
    const auto pdf = cartella / "collaudo.pdf";
    ::setenv("TORRE_STAMPA_PDF", pdf.c_str(), 1);
    Form6->inizia();
    quando_modale([&](QWidget* m) {
        EXPECT_TRUE(esegui_comando([] { Form8->stampagrafico(); }));
        m->close();
    });
    ASSERT_TRUE(esegui_comando([] { Form6->grafico(); }));
    ASSERT_TRUE(Form6->esito);

    const std::string testo = testo_pdf(pdf);
    EXPECT_NE(testo.find("progetto: acqua 100000 kg/h da 38 a 29"), std::string::npos) << testo;
    EXPECT_NE(testo.find("prova: acqua 100000 kg/h da 38 a 28.6"), std::string::npos) << testo;
    EXPECT_NE(testo.find("L/G progetto 1.3"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("temperatura di bulbo umido"), std::string::npos)
        << "the main grid's inputs are not the test's";
}

} // namespace
} // namespace torre::prova
