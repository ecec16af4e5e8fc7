// SPDX-License-Identifier: GPL-3.0-or-later
// The views show the windows' data, send the clicks to the handlers, write the user's
// typing back and show the other windows modally.
#include "prova_qt.h"

#include "app/stato.h"
#include "archivio/torre.h"
#include "numeric/errori.h"
#include "qt/conversioni.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <fstream>

namespace torre::prova {
namespace {

QString q(const char* utf8_testo) {
    return QString::fromUtf8(utf8_testo);
}

void premi(QWidget* w, int tasto, const QString& testo = {}) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &su);
}

// The cell editor open in the grid (closed ones are hidden until they are deleted).
QLineEdit* editore_aperto(QTableWidget* t) {
    for (QLineEdit* e : t->findChildren<QLineEdit*>())
        if (e->isVisibleTo(t)) return e;
    return nullptr;
}

// Types into the grid as a person does: a key starts editing the current cell.
QLineEdit* digita(QTableWidget* t, int colonna, int riga, const QString& testo) {
    t->setCurrentCell(riga, colonna);
    premi(t, testo.isEmpty() ? int(Qt::Key_Space) : int(testo.front().unicode()), testo.left(1));
    QLineEdit* editor = editore_aperto(t);
    if (editor == nullptr) return nullptr;
    editor->setText(testo); // the rest of the typing
    return editor;
}

} // namespace

TEST_F(ProgrammaQt, MainWindowShowsItsData) {
    vista_finestra& v = vista(*Form2);
    EXPECT_EQ(v.windowTitle(), q("Brumaro  giugno 2011"));

    // The buttons sit where the layout put them, with their captions and pictures.
    for (const pulsante* p : {&Form2->BitBtn2, &Form2->BitBtn1, &Form2->BitBtn3, &Form2->BitBtn4,
                              &Form2->BitBtn5, &Form2->BitBtn6, &Form2->BitBtn9, &Form2->BitBtn7}) {
        SCOPED_TRACE(p->nome);
        auto* b = widget<QPushButton>(*Form2, *p);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), QRect(p->g.left, p->g.top, p->g.width, p->g.height));
        EXPECT_EQ(b->text(), testo_qt(p->caption));
        EXPECT_TRUE(b->isVisibleTo(&v));
        EXPECT_EQ(b->icon().isNull(), p->immagine.empty());
        // The specified size, or smaller where the stand-in font would cut the caption.
        EXPECT_LE(QFontInfo(b->font()).pointSize(), p->font.dimensione);
    }
    EXPECT_EQ(widget<QPushButton>(*Form2, Form2->BitBtn5)->text(), q("S&eleziona torre"));

    // The grid: labels in a fixed grey column, defaults in the editable one.
    auto* t = widget<QTableWidget>(*Form2, Form2->StringGrid1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 6);
    ASSERT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->item(0, 0)->text(), q("temperatura di bulbo umido[°C]="));
    EXPECT_EQ(t->item(4, 0)->text(), q("temperatura bulbo secco aria ingresso [°C]="));
    const char* predefiniti[6] = {"24", "7000", "4950", "35", "29", "5.5"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(t->item(r, 1)->text(), q(predefiniti[r])) << "riga " << r;
        EXPECT_FALSE(t->item(r, 0)->flags() & Qt::ItemIsEditable) << "riga " << r;
        EXPECT_TRUE(t->item(r, 1)->flags() & Qt::ItemIsEditable) << "riga " << r;
    }
    EXPECT_NE(t->item(0, 0)->background(), t->item(0, 1)->background());
    EXPECT_EQ(t->columnWidth(0), Form2->StringGrid1.larghezza(0));
    EXPECT_EQ(t->columnWidth(1), Form2->StringGrid1.larghezza(1));
    EXPECT_EQ(t->rowHeight(3), Form2->StringGrid1.altezza_riga);
    EXPECT_EQ(t->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(t->horizontalHeader()->isHidden());
    EXPECT_TRUE(t->showGrid());
    EXPECT_EQ(QFontInfo(t->font()).family(), q("Liberation Mono"));

    auto* report = widget<QPlainTextEdit>(*Form2, Form2->RichEdit1);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isReadOnly());
    EXPECT_EQ(report->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(report->geometry().top(), Form2->RichEdit1.g.top);
    EXPECT_EQ(QFontInfo(report->font()).family(), q("Liberation Mono"));

    auto* etichetta_torre = widget<QLabel>(*Form2, Form2->Label1);
    ASSERT_NE(etichetta_torre, nullptr);
    EXPECT_EQ(etichetta_torre->text(), testo_qt(Form2->Label1.caption));
    EXPECT_EQ(etichetta_torre->geometry().topLeft(),
              QPoint(Form2->Label1.g.left, Form2->Label1.g.top));
    // A name wider than the label is shown whole.
    EXPECT_GE(etichetta_torre->width(), etichetta_torre->sizeHint().width());
}

TEST_F(ProgrammaQt, CancelledSelectTowerChangesNothing) {
    const testo etichetta_prima = Form2->Label1.caption;
    const double c_prima = torre_corrente.c;
    widget<QPushButton>(*Form2, Form2->BitBtn5)->click();
    ASSERT_EQ(servizi.filtri_chiesti.size(), 1u);
    EXPECT_EQ(servizi.filtri_chiesti[0], "dati torre (*.tor)|*.tor");
    EXPECT_EQ(Form2->Label1.caption, etichetta_prima);
    EXPECT_EQ(widget<QLabel>(*Form2, Form2->Label1)->text(), testo_qt(etichetta_prima));
    EXPECT_EQ(torre_corrente.c, c_prima);
    EXPECT_TRUE(servizi.errori.empty());
}

TEST_F(ProgrammaQt, ChosenTowerShowsItsNameInTheLabel) {
    std::string contenuto = leggi_file(cartella / "torre1.tor");
    contenuto.replace(0, contenuto.find("\r\n"), "Torre A");
    const auto percorso = cartella / "a.tor";
    std::ofstream(percorso, std::ios::binary) << contenuto;
    servizi.risposte.push_back(percorso.string());

    widget<QPushButton>(*Form2, Form2->BitBtn5)->click();
    EXPECT_TRUE(servizi.errori.empty());
    EXPECT_EQ(widget<QLabel>(*Form2, Form2->Label1)->text(), q("Torre selezionata:Torre A"));
}

TEST_F(ProgrammaQt, ACommandErrorGoesToTheGeneralReport) {
    Form2->BitBtn4.al_clic = [] { throw errore_file(latino("non si può scrivere là")); };
    widget<QPushButton>(*Form2, Form2->BitBtn4)->click();
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_EQ(servizi.errori[0], latino("non si può scrivere là"));
}

TEST_F(ProgrammaQt, AModalWindowReturnsWhenClosed) {
    // From its own button: "&Archivio" shows the database window, its first button closes it.
    bool vista_aperta = false;
    quando_modale([&](QWidget* m) {
        vista_aperta = m == &vista(*Form3);
        EXPECT_EQ(m->windowTitle(), testo_qt(Form3->caption));
        widget<QPushButton>(*Form3, Form3->BitBtn1)->click();
    });
    widget<QPushButton>(*Form2, Form2->BitBtn2)->click();
    EXPECT_TRUE(vista_aperta);
    EXPECT_FALSE(vista(*Form3).isVisible());
    EXPECT_TRUE(servizi.errori.empty());
    EXPECT_EQ(Form2->StringGrid1.cella(1, 1), "7000");

    // From the close box: the results window.
    bool chiusa = false;
    quando_modale([&](QWidget* m) {
        chiusa = m == &vista(*Form4);
        m->close();
    });
    Form4->mostra_modale();
    EXPECT_TRUE(chiusa);
    EXPECT_FALSE(vista(*Form4).isVisible());
}

TEST_F(ProgrammaQt, WhatIsTypedInTheGridReturnsToTheData) {
    auto* t = widget<QTableWidget>(*Form2, Form2->StringGrid1);
    ASSERT_NE(t, nullptr);

    // Confirmed with Enter.
    QLineEdit* editor = digita(t, 1, 0, q("26.5"));
    ASSERT_NE(editor, nullptr);
    premi(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    EXPECT_EQ(Form2->StringGrid1.cella(1, 0), "26.5");

    // Still open when a button is pressed: the command reads what was typed.
    editor = digita(t, 1, 3, q("40°"));
    ASSERT_NE(editor, nullptr);
    std::string letto;
    Form2->BitBtn4.al_clic = [&] { letto = Form2->StringGrid1.cella(1, 3); };
    widget<QPushButton>(*Form2, Form2->BitBtn4)->click();
    EXPECT_EQ(letto, "40\xB0");

    // The label column cannot be edited.
    t->setCurrentCell(2, 0);
    t->editItem(t->item(2, 0));
    EXPECT_EQ(editore_aperto(t), nullptr);
    EXPECT_EQ(Form2->StringGrid1.cella(0, 2), "portata massica aria    [kg/h]=");
}

// The database table takes typed numbers through the window's check: a comma is stored as
// a point, a bad text is refused with a message and the cell shows again what it held.
TEST_F(ProgrammaQt, TypedDatabaseCellsAreCheckedByTheWindow) {
    Form3->inizia();
    vista(*Form3).aggiorna();
    auto* t = widget<QTableWidget>(*Form3, Form3->StringGrid1);
    ASSERT_NE(t, nullptr);
    QLineEdit* editor = digita(t, 4, 1, q("12,5"));
    ASSERT_NE(editor, nullptr);
    premi(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form3->StringGrid1.cella(4, 1), "12.5");
    EXPECT_EQ(t->item(1, 4)->text(), q("12.5"));

    editor = digita(t, 4, 1, q("dodici"));
    ASSERT_NE(editor, nullptr);
    premi(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form3->StringGrid1.cella(4, 1), "12.5");
    EXPECT_EQ(t->item(1, 4)->text(), q("12.5"));
    ASSERT_EQ(servizi.errori.size(), 1u);
    EXPECT_NE(servizi.errori[0].find("dodici"), std::string::npos);
}

TEST_F(ProgrammaQt, TextTypedInABoxReturnsToTheData) {
    auto* e = widget<QLineEdit>(*Form3, Form3->Edit1);
    ASSERT_NE(e, nullptr);
    e->clear();
    for (QChar c : q("Torre è")) premi(e, c.toUpper().unicode(), QString(c));
    EXPECT_EQ(Form3->Edit1.text, latino("Torre è"));
}

TEST_F(ProgrammaQt, ResultsAreaFollowsTheLines) {
    auto* report = widget<QPlainTextEdit>(*Form2, Form2->RichEdit1);
    ASSERT_NE(report, nullptr);
    struct passo {
        const char* nome;
        std::function<void(area_testo&)> cambia;
        const char* atteso;
    };
    const passo passi[] = {
        {"prime righe",
         [](area_testo& a) {
             a.aggiungi("riga 1");
             a.aggiungi(latino("35 °C"));
         },
         "riga 1\n35 °C"},
        {"righe vuote aggiunte",
         [](area_testo& a) {
             a.aggiungi("");
             a.aggiungi("x");
         },
         "riga 1\n35 °C\n\nx"},
        {"ripulita e riscritta",
         [](area_testo& a) {
             a.pulisci();
             a.aggiungi("nuova");
         },
         "nuova"},
        {"ripulita e lasciata vuota", [](area_testo& a) { a.pulisci(); }, ""},
        {"vuota al primo rigo",
         [](area_testo& a) {
             a.aggiungi("");
             a.aggiungi("dopo");
         },
         "\ndopo"},
    };
    for (const auto& p : passi) {
        p.cambia(Form2->RichEdit1);
        servizi.aggiorna_tutte();
        EXPECT_EQ(report->toPlainText(), q(p.atteso)) << p.nome;
    }
}

TEST_F(ProgrammaQt, ExitClosesTheMainWindow) {
    vista_finestra& v = vista(*Form2);
    v.show();
    int finite = 0;
    QObject::connect(&v, &QDialog::finished, [&] { ++finite; });
    widget<QPushButton>(*Form2, Form2->BitBtn3)->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(finite, 1);
}

TEST(FontQt, TheWindowsFontFamiliesHaveASubstitute) {
    struct caso {
        const char* nome;
        const char* atteso;
    };
    const caso casi[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"COURIER NEW", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"TIMES NEW ROMAN", "Liberation Serif"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(QFontInfo(font_qt(carattere{c.nome, 12})).family(), q(c.atteso)) << c.nome;

    carattere pixel{"Times New Roman", 16, true, true, true};
    const QFont f = font_qt(pixel);
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
}

} // namespace torre::prova

namespace torre::prova {

TEST_F(ProgrammaQt, EveryButtonPictureHasItsIcon) {
    for (finestra_base* f : std::initializer_list<finestra_base*>{Form8, Form3, Form4})
        EXPECT_TRUE(esegui_comando([f] { f->inizia(); })) << f->nome();
    servizi.aggiorna_tutte();
    for (finestra_base* f : std::initializer_list<finestra_base*>{Form2, Form8, Form3, Form4})
        for (controllo* c : f->controlli())
            if (auto* p = dynamic_cast<pulsante*>(c); p && !p->immagine.empty()) {
                auto* b = widget<QPushButton>(*f, *p);
                ASSERT_NE(b, nullptr);
                EXPECT_FALSE(b->icon().isNull())
                    << f->nome() << "." << p->nome << " \"" << p->immagine << "\"";
            }
}

} // namespace torre::prova

namespace torre::prova {
namespace {

// At start-up the keyboard is in the grid's first value cell: digits typed at once go into
// it, and arrow keys move among the cells instead of pressing buttons.
TEST_F(ProgrammaQt, StartUpFocusIsInTheFirstValueCell) {
    vista_finestra& v = vista(*Form2);
    v.show();
    QCoreApplication::processEvents();
    auto* t = widget<QTableWidget>(*Form2, Form2->StringGrid1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(v.focusWidget(), t);
    EXPECT_EQ(t->currentRow(), 0);
    EXPECT_EQ(t->currentColumn(), 1);
    v.hide();
}

// Esc in the graph window is "continua": the modal window closes and the command goes on.
TEST_F(ProgrammaQt, EscapeInTheGraphWindowContinues) {
    procedura_disegno = nullptr;
    bool grafico = false;
    quando_modale([&](QWidget* m) {
        grafico = m == &vista(*Form8);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m, &esc);
    });
    Form8->visualizza();
    EXPECT_TRUE(grafico);
    EXPECT_FALSE(vista(*Form8).isVisible());
    EXPECT_TRUE(Form8->chiusa_con_esc) << "a series reads it to stop";
    // Its buttons have accelerators.
    for (const pulsante* p : {&Form8->Button1, &Form8->BitBtn2, &Form8->BitBtn1})
        EXPECT_TRUE(widget<QPushButton>(*Form8, *p)->text().startsWith('&')) << p->nome;
}

// The main report area scrolls, a new report shows its head, and lines added after it (the
// step tables of a series) leave the view where it was.
TEST_F(ProgrammaQt, ANewReportShowsItsHeadAndLaterLinesDoNotBuryIt) {
    vista_finestra& v = vista(*Form2);
    v.show();
    auto* report = widget<QPlainTextEdit>(*Form2, Form2->RichEdit1);
    ASSERT_NE(report, nullptr);
    EXPECT_NE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    auto& area = Form2->RichEdit1;
    area.pulisci();
    for (int i = 0; i < 100; ++i) area.aggiungi("riga " + std::to_string(i));
    servizi.aggiorna_tutte();
    QCoreApplication::processEvents();
    ASSERT_GT(report->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(report->verticalScrollBar()->value(), 0);
    for (int i = 0; i < 60 * 12; ++i) area.aggiungi("passo " + std::to_string(i));
    servizi.aggiorna_tutte();
    QCoreApplication::processEvents();
    EXPECT_EQ(report->verticalScrollBar()->value(), 0);
    EXPECT_EQ(report->document()->blockCount(), 100 + 60 * 12);
    v.hide();
}

} // namespace
} // namespace torre::prova
