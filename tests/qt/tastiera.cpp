// SPDX-License-Identifier: GPL-3.0-or-later
// The windows from the keyboard and at any size: Return goes down the grid, Delete empties
// the database table's cells, a button with a menu runs only what is chosen, the rating's
// answer is in sight, a smaller window still shows every grid value.
#include "prova_qt.h"

#include "app/stato.h"
#include "qt/conversioni.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <vector>

namespace torre::prova {
namespace {

void premi(QWidget* w, int tasto, const QString& testo = {}) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &su);
}

// Types `testo` into the current cell as keys do, then Return.
void digita_e_invio(QTableWidget* t, const QString& testo) {
    premi(t, int(testo.front().unicode()), testo.left(1));
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : t->findChildren<QLineEdit*>())
        if (e->isVisibleTo(t)) editor = e;
    ASSERT_NE(editor, nullptr) << testo.toStdString();
    for (QChar c : testo.mid(1)) premi(editor, int(c.unicode()), QString(c));
    premi(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

TEST_F(ProgrammaQt, ReturnInTheGridGoesToTheNextRowsValue) {
    vista_finestra& v = vista(*Form2);
    v.show();
    QCoreApplication::processEvents();
    auto* t = widget<QTableWidget>(*Form2, Form2->StringGrid1);
    ASSERT_NE(t, nullptr);
    t->setCurrentCell(0, 1);
    digita_e_invio(t, QStringLiteral("25"));
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->currentColumn(), 1);
    digita_e_invio(t, QStringLiteral("7100"));
    EXPECT_EQ(Form2->StringGrid1.cella(1, 0), "25");
    EXPECT_EQ(Form2->StringGrid1.cella(1, 1), "7100");
    EXPECT_EQ(t->currentRow(), 2);
    // Return with nothing typed only moves; on the last row it stays.
    premi(t, Qt::Key_Return);
    EXPECT_EQ(t->currentRow(), 3);
    EXPECT_EQ(Form2->StringGrid1.cella(1, 2), "4950");
    t->setCurrentCell(5, 1);
    premi(t, Qt::Key_Return);
    EXPECT_EQ(t->currentRow(), 5);
    v.hide();
}

TEST_F(ProgrammaQt, DeleteEmptiesTheSelectedDatabaseCells) {
    Form3->inizia();
    Form3->StringGrid1.cella(1, 2) = "35";
    Form3->StringGrid1.cella(2, 2) = "28";
    vista(*Form3).aggiorna();
    auto* t = widget<QTableWidget>(*Form3, Form3->StringGrid1);
    ASSERT_NE(t, nullptr);
    t->setCurrentCell(2, 1);
    t->setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 2), true);
    premi(t, Qt::Key_Delete);
    EXPECT_EQ(Form3->StringGrid1.cella(1, 2), "");
    EXPECT_EQ(Form3->StringGrid1.cella(2, 2), "");
    // The header row is not the user's to empty.
    t->setCurrentCell(0, 1);
    premi(t, Qt::Key_Delete);
    EXPECT_FALSE(Form3->StringGrid1.cella(1, 0).empty());
    EXPECT_TRUE(servizi.errori.empty());
}

// The database table's header row stays in place when the rows scroll under it.
TEST_F(ProgrammaQt, DatabaseHeaderStaysWhileTheRowsScroll) {
    Form3->inizia();
    vista(*Form3).aggiorna();
    auto* t = widget<QTableWidget>(*Form3, Form3->StringGrid1);
    ASSERT_NE(t, nullptr);
    vista(*Form3).show();
    t->scrollToBottom();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t->horizontalHeader()->isVisible());
    for (int c = 0; c < t->columnCount(); ++c)
        EXPECT_EQ(t->horizontalHeaderItem(c)->text(), testo_qt(Form3->StringGrid1.cella(c, 0)));
    EXPECT_TRUE(t->isRowHidden(0)) << "the header is not also a row that scrolls away";
    EXPECT_GT(t->rowViewportPosition(t->rowCount() - 1), 0) << "the last row is in view";
    EXPECT_LT(t->rowViewportPosition(1), 0) << "the first data row scrolled away";
    vista(*Form3).hide();
}

// Once a menu is on the button ("S&eleziona torre" with recent towers), Alt+E or a click
// opens the menu and nothing else: the file dialog comes only from its "Sfoglia" entry.
TEST_F(ProgrammaQt, AButtonWithAMenuRunsOnlyWhatIsChosen) {
    auto* b = widget<QPushButton>(*Form2, Form2->BitBtn5);
    ASSERT_NE(b, nullptr);
    int premuto = 0;
    Form2->BitBtn5.al_clic = [&] { ++premuto; };
    b->click();
    EXPECT_EQ(premuto, 1) << "without a menu the button runs its command";
    QMenu menu;
    b->setMenu(&menu);
    QTimer::singleShot(50, &menu, [&menu] { menu.close(); });
    b->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(premuto, 1);
    b->setMenu(nullptr);
}

// Every button shows its one-line description when the pointer rests on it.
TEST_F(ProgrammaQt, ButtonsShowTheirTooltip) {
    for (const finestra_base* f :
         std::initializer_list<const finestra_base*>{Form2, Form3, Form4, Form8})
        for (const controllo* c : f->controlli())
            if (auto* p = dynamic_cast<const pulsante*>(c)) {
                auto* b = widget<QPushButton>(*f, *p);
                ASSERT_NE(b, nullptr);
                EXPECT_FALSE(b->toolTip().isEmpty()) << p->nome;
            }
    EXPECT_TRUE(widget<QPushButton>(*Form2, Form2->BitBtn12)->toolTip().contains("Ctrl+P"));
}

// After "Calcola" the report shows its answer, from the L/G line to the last line, on a
// 1280x720 screen's work area with the window maximized.
TEST_F(ProgrammaQt, TheRatingsAnswerIsInSight) {
    vista_finestra& v = vista(*Form2);
    v.show();
    v.resize(1280, 720 - 30);
    QCoreApplication::processEvents();
    quando_modale([](QWidget* m) { m->close(); }); // the enthalpy diagram
    servizi.esegui_clic(Form2->BitBtn1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(servizi.errori.empty());
    auto* report = widget<QPlainTextEdit>(*Form2, Form2->RichEdit1);
    ASSERT_NE(report, nullptr);
    const auto prima = Form2->RichEdit1.riga_risposta();
    ASSERT_TRUE(prima.has_value());
    const int ultima = report->document()->blockCount() - 1;
    ASSERT_GT(ultima, int(*prima));
    ASSERT_GT(report->verticalScrollBar()->maximum(), 0) << "the report fits: nothing to show";
    const QRect vista_report = report->viewport()->rect();
    for (int riga : {int(*prima), ultima}) {
        QTextCursor c(report->document()->findBlockByNumber(riga));
        EXPECT_TRUE(vista_report.contains(report->cursorRect(c)))
            << "riga " << riga << ": " << c.block().text().toStdString();
    }
    v.hide();
}

// A window made smaller than its layout shrinks its grid's columns and rows with it: every
// value stays inside the grid, and the grid inside the window.
TEST_F(ProgrammaQt, ASmallerWindowShowsEveryGridValue) {
    vista_finestra& v = vista(*Form2);
    v.show();
    auto* t = widget<QTableWidget>(*Form2, Form2->StringGrid1);
    ASSERT_NE(t, nullptr);
    const QSize piena = v.size();
    // Fractions of the layout's size, and the usual screens' windows un-maximized.
    std::vector<QSize> dimensioni = {QSize(1200, 800), QSize(1024, 768 - 30)};
    for (const double f : {0.9, 0.75, 0.62})
        dimensioni.emplace_back(int(piena.width() * f), int(piena.height() * f));
    for (const QSize d : dimensioni) {
        v.resize(d);
        QCoreApplication::processEvents();
        SCOPED_TRACE(v.width());
        EXPECT_TRUE(v.rect().contains(t->geometry()));
        for (int r = 0; r < 6; ++r) {
            const QRect cella = t->visualRect(t->model()->index(r, 1));
            EXPECT_TRUE(t->viewport()->rect().contains(cella)) << "riga " << r;
            EXPECT_GE(cella.height(), QFontMetrics(t->font()).height()) << "riga " << r;
        }
    }
    v.resize(piena);
    v.hide();
}

} // namespace
} // namespace torre::prova
