#include "qt/servizi_qt.h"

#include "numeric/errori.h"
#include "piattaforma/finestra.h"
#include "qt/conversioni.h"
#include "qt/tela_qt.h"
#include "qt/vista_finestra.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace torre {
namespace {

testo stampa_non_avviata() {
    return "impossibile avviare la stampa";
}

// One print document: a canvas over the whole page, in printer dots.
class lavoro_qt : public lavoro_stampa {
  public:
    explicit lavoro_qt(std::unique_ptr<QPrinter> s) : stampante(std::move(s)) {
        stampante->setFullPage(true);
        if (!pittore.begin(stampante.get())) throw errore_programma(stampa_non_avviata());
        canvas = std::make_unique<tela_qt>(pittore);
    }
    ~lavoro_qt() override {
        // A drawing that failed half-way is not sent to the printer.
        if (pittore.isActive()) {
            stampante->abort();
            pittore.end();
        }
    }
    tela& superficie() override { return *canvas; }
    int larghezza_pagina() const override { return stampante->width(); }
    int altezza_pagina() const override { return stampante->height(); }
    void termina() override {
        if (pittore.isActive() && !pittore.end())
            throw errore_programma(latino("errore di stampa: il documento non è stato completato"));
    }

  private:
    std::unique_ptr<QPrinter> stampante;
    QPainter pittore;
    std::unique_ptr<tela_qt> canvas;
};

} // namespace

QStringList filtri_qt(const testo& filtro) {
    QStringList parti = testo_qt(filtro).split(QLatin1Char('|'));
    QStringList filtri;
    if (filtro.empty()) return filtri;
    for (qsizetype i = 0; i < parti.size(); i += 2) {
        const QString descrizione = parti[i].trimmed();
        // A lone pattern with no description stands for itself.
        QString modelli = i + 1 < parti.size() ? parti[i + 1].trimmed() : descrizione;
        modelli.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (modelli.isEmpty()) continue;
        const QString tra_parentesi = QLatin1Char('(') + modelli + QLatin1Char(')');
        if (descrizione.endsWith(tra_parentesi))
            filtri << descrizione;
        else if (descrizione.isEmpty() || descrizione == modelli)
            filtri << modelli;
        else
            filtri << descrizione + QLatin1Char(' ') + tra_parentesi;
    }
    return filtri;
}

std::unique_ptr<QPrinter> crea_stampante(const testo& titolo) {
    std::unique_ptr<QPrinter> s;
    // TORRE_STAMPA_PDF=<path>: everything printed goes to that PDF file (A4, 600 dots per
    // inch; each document replaces the file) instead of the default printer. The tests and
    // the runs on machines without a printer use it.
    const QString pdf = qEnvironmentVariable("TORRE_STAMPA_PDF");
    if (!pdf.isEmpty()) {
        s = std::make_unique<QPrinter>(QPrinter::HighResolution);
        s->setOutputFormat(QPrinter::PdfFormat);
        s->setOutputFileName(pdf);
        s->setResolution(600);
        s->setPageSize(QPageSize(QPageSize::A4));
    } else {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            throw errore_programma("nessuna stampante predefinita: impossibile stampare");
        s = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    }
    s->setDocName(testo_qt(titolo));
    return s;
}

servizi_qt::servizi_qt() = default;

servizi_qt::~servizi_qt() {
    distruggi_viste();
}

void servizi_qt::crea_viste(finestra_base& p, const std::vector<finestra_base*>& altre) {
    distruggi_viste();
    auto clic = [this](pulsante& b) { esegui_clic(b); };
    principale = std::make_unique<vista_finestra>(p, clic);
    viste.push_back(principale.get());
    for (finestra_base* f : altre) viste.push_back(new vista_finestra(*f, clic, principale.get()));
}

void servizi_qt::distruggi_viste() {
    viste.clear();
    principale.reset(); // the other views are its children
}

vista_finestra* servizi_qt::vista(const finestra_base& f) const {
    for (vista_finestra* v : viste)
        if (&v->finestra() == &f) return v;
    return nullptr;
}

void servizi_qt::aggiorna_tutte() {
    for (vista_finestra* v : viste) v->aggiorna();
}

void servizi_qt::esegui_clic(pulsante& p) {
    for (vista_finestra* v : viste) v->conferma_modifiche();
    if (p.al_clic) esegui_comando(p.al_clic);
    aggiorna_tutte();
}

QWidget* servizi_qt::genitore_dialoghi() const {
    if (QWidget* modale = QApplication::activeModalWidget()) return modale;
    if (principale && principale->isVisible()) return principale.get();
    return nullptr;
}

void servizi_qt::messaggio(const testo& t) {
    aggiorna_tutte();
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), testo_qt(t),
                    QMessageBox::Ok, genitore_dialoghi());
    box.exec();
}

void servizi_qt::errore_generale(const testo& t) {
    aggiorna_tutte();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), testo_qt(t),
                    QMessageBox::Ok, genitore_dialoghi());
    box.exec();
}

std::optional<std::string> servizi_qt::scegli_file(const dialogo_file& d) {
    aggiorna_tutte();
    const bool apri = d.genere == dialogo_file::tipo::apri;
    QFileDialog dialogo(genitore_dialoghi());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program's save dialogs replace an existing file without asking.
    if (!apri) dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setWindowTitle(d.titolo.empty() ? QString::fromUtf8(apri ? "Apri" : "Salva con nome")
                                            : testo_qt(d.titolo));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
    dialogo.setLabelText(QFileDialog::Accept,
                         apri ? QStringLiteral("Apri") : QStringLiteral("Salva"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    const QStringList filtri = filtri_qt(d.filtro);
    if (!filtri.isEmpty()) dialogo.setNameFilters(filtri);
    if (!d.estensione_predefinita.empty())
        dialogo.setDefaultSuffix(testo_qt(d.estensione_predefinita));
    if (!ultima_cartella.isEmpty()) dialogo.setDirectory(ultima_cartella);

    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    const QString scelto = dialogo.selectedFiles().constFirst();
    ultima_cartella = QFileInfo(scelto).absolutePath();
    return QFile::encodeName(scelto).toStdString();
}

void servizi_qt::esegui_modale(finestra_base& f) {
    vista_finestra* v = vista(f);
    if (v == nullptr) throw errore_programma("la finestra " + f.nome() + " non ha una vista");
    if (v->isVisible()) return; // already shown: a window is modal once
    aggiorna_tutte();
    v->applica_geometria();
    v->exec();
}

void servizi_qt::chiudi(finestra_base& f) {
    if (vista_finestra* v = vista(f)) v->close();
}

dimensioni servizi_qt::schermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr) throw errore_programma("nessuno schermo disponibile");
    const QSize d = s->geometry().size();
    return {d.width(), d.height()};
}

void servizi_qt::stampa_righe(const std::vector<testo>& righe, const testo& titolo,
                              const carattere& font) {
    auto stampante = crea_stampante(titolo);
    stampante->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(stampante.get())) throw errore_programma(stampa_non_avviata());
    const QFont f = font_qt(font); // points: Qt scales them to the printer's dots
    p.setFont(f);
    const QFontMetrics m(f, stampante.get());
    const int altezza = stampante->height();
    const int passo = std::max(1, m.lineSpacing());
    // Lines wider than the page go on as the report area wraps them.
    const qsizetype colonne =
        std::max(1, stampante->width() / std::max(1, m.horizontalAdvance(QLatin1Char('M'))));
    int y = 0;
    for (const testo& riga : righe) {
        QString resto = testo_qt(riga);
        do {
            if (y > 0 && y + passo > altezza) {
                if (!stampante->newPage())
                    throw errore_programma("errore di stampa: nuova pagina non riuscita");
                y = 0;
            }
            p.drawText(0, y + m.ascent(), resto.left(colonne));
            resto.remove(0, colonne);
            y += passo;
        } while (!resto.isEmpty());
    }
    if (!p.end())
        throw errore_programma(latino("errore di stampa: il documento non è stato completato"));
}

std::unique_ptr<lavoro_stampa> servizi_qt::inizia_stampa(const testo& titolo) {
    return std::make_unique<lavoro_qt>(crea_stampante(titolo));
}

void servizi_qt::apri_indirizzo(const std::string& indirizzo) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(indirizzo))))
        throw errore_programma("impossibile aprire il browser per " + indirizzo);
}

} // namespace torre
