// SPDX-License-Identifier: GPL-3.0-or-later
// The Collaudo window in the desktop program: the printed diagram's title block carries the
// design and test points of the evaluation, not the main window's grid; the report shows its
// answer; the method list and the pasted curves reach the window's data.
#include "prova_qt.h"

#include "app/collaudo.h"
#include "archivio/torre.h"
#include "plot/grafgen.h"
#include "qt/contesto_programma.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace torre::prova {
namespace {

class CollaudoQt : public ProgrammaQtStampa {};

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

// After "Calcola" the report shows the capability and the verdict without scrolling.
TEST_F(CollaudoQt, CapabilityAndVerdictAreInSight) {
    Form6->inizia();
    vista_finestra& v = vista(*Form6);
    v.show();
    QCoreApplication::processEvents();
    servizi.esegui_clic(Form6->BitBtn1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(servizi.errori.empty());
    auto* report = widget<QPlainTextEdit>(*Form6, Form6->RichEdit1);
    ASSERT_NE(report, nullptr);
    const int ultima = report->document()->blockCount() - 1;
    ASSERT_GT(report->verticalScrollBar()->maximum(), 0) << "the report fits: nothing to show";
    const QRect vista_report = report->viewport()->rect();
    for (int riga : {ultima - 1, ultima}) {
        QTextCursor c(report->document()->findBlockByNumber(riga));
        EXPECT_TRUE(vista_report.contains(report->cursorRect(c)))
            << "riga " << riga << ": " << c.block().text().toStdString();
    }
    v.hide();
}

} // namespace
} // namespace torre::prova

namespace torre::prova {
namespace {

// The method list writes the choice back into the window's data, and Ctrl+V on the curve
// table pastes the clipboard's spreadsheet lines from the current cell on.
TEST_F(CollaudoQt, MethodListAndPastedCurvesReachTheWindow) {
    Form6->inizia();
    vista_finestra& v = vista(*Form6);
    v.show();
    QCoreApplication::processEvents();
    auto* lista = widget<QComboBox>(*Form6, Form6->ComboBox1);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 2);
    lista->setCurrentIndex(1);
    EXPECT_EQ(Form6->ComboBox1.indice, 1);

    auto* tabella = widget<QTableWidget>(*Form6, Form6->StringGrid2);
    ASSERT_NE(tabella, nullptr);
    tabella->setFocus();
    tabella->setCurrentCell(2, col_portata);
    QApplication::clipboard()->setText(QStringLiteral("portata\trange\ttbu\tfredda\n"
                                                      "100000\t9\t24\t28,5\n"));
    QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(tabella, &incolla);
    QCoreApplication::processEvents();
    ASSERT_TRUE(servizi.errori.empty()) << servizi.errori.front();
    EXPECT_EQ(Form6->StringGrid2.cella(col_portata, 2), "100000");
    EXPECT_EQ(Form6->StringGrid2.cella(col_fredda, 2), "28.5");
    EXPECT_EQ(tabella->item(2, col_fredda)->text(), QStringLiteral("28.5"));
    v.hide();
}

} // namespace
} // namespace torre::prova
