#include "qt/esporta_grafico.h"

#include "piattaforma/tela.h"
#include "qt/impostazioni.h"
#include "qt/tela_qt.h"
#include "qt/vista_finestra.h"

#include <QBuffer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>

namespace torre {
namespace {

// Pictures are drawn at twice the screen's resolution: sharp when pasted into a document.
constexpr int scala_png = 2;

void disegna(QPainter& p, const tela_registrata& disegno, int larghezza, int altezza) {
    p.fillRect(QRect(0, 0, larghezza, altezza), Qt::white);
    tela_qt t(p);
    disegno.riproduci(t);
}

bool scrivi(QSaveFile& f, formato_immagine formato, const tela_registrata& disegno, int w, int h) {
    switch (formato) {
    case formato_immagine::png: {
        QImage immagine(w * scala_png, h * scala_png, QImage::Format_RGB32);
        immagine.setDotsPerMeterX(96 * scala_png * 10000 / 254);
        immagine.setDotsPerMeterY(96 * scala_png * 10000 / 254);
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scala_png, scala_png);
        disegna(p, disegno, w, h);
        p.end();
        return immagine.save(&f, "PNG");
    }
    case formato_immagine::svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&f);
        svg.setSize(QSize(w, h));
        svg.setViewBox(QRect(0, 0, w, h));
        svg.setTitle(QStringLiteral("diagramma di torre"));
        QPainter p;
        if (!p.begin(&svg)) return false;
        disegna(p, disegno, w, h);
        return p.end();
    }
    case formato_immagine::pdf: {
        // One page the size of the drawing, at the screen's 96 dots per inch.
        QPdfWriter pdf(&f);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(w, h) * 25.4 / 96, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("torre"));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        disegna(p, disegno, w, h);
        return p.end();
    }
    }
    return false;
}

} // namespace

formato_immagine formato_da_nome(const QString& nome) {
    const QString estensione = QFileInfo(nome).suffix().toLower();
    if (estensione == QStringLiteral("svg")) return formato_immagine::svg;
    if (estensione == QStringLiteral("pdf")) return formato_immagine::pdf;
    return formato_immagine::png;
}

bool salva_immagine(const tela_registrata& disegno, int larghezza, int altezza, const QString& file,
                    QString& motivo) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        motivo = f.errorString();
        return false;
    }
    if (!scrivi(f, formato_da_nome(file), disegno, std::max(1, larghezza), std::max(1, altezza)) ||
        !f.commit()) {
        motivo =
            f.errorString().isEmpty() ? QStringLiteral("scrittura non riuscita") : f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

namespace {

// Keeps the button beside "STAMPA" wherever the view places it.
class segui_stampa : public QObject {
  public:
    segui_stampa(QWidget* pulsante_stampa, QPushButton* pulsante_immagine)
        : QObject(pulsante_immagine), stampa(pulsante_stampa), immagine(pulsante_immagine) {
        stampa->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show ||
            e->type() == QEvent::Hide) {
            const QRect r = stampa->geometry();
            immagine->setGeometry(r.right() + 31, r.top(), r.width(), r.height());
            immagine->setFont(stampa->font());
            immagine->setVisible(stampa->isVisibleTo(stampa->parentWidget()));
        }
        return false;
    }

  private:
    QWidget* stampa;
    QPushButton* immagine;
};

void chiedi_e_salva(vista_finestra* vista) {
    const tela_registrata* disegno = vista->finestra().superficie();
    if (disegno == nullptr) return;
    QFileDialog dialogo(vista, QStringLiteral("salva il diagramma come immagine"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({QStringLiteral("Immagine PNG (*.png)"),
                            QStringLiteral("Disegno SVG (*.svg)"),
                            QStringLiteral("Documento PDF (*.pdf)")});
    dialogo.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                     [&dialogo](const QString& f) {
                         dialogo.setDefaultSuffix(
                             f.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0));
                     });
    const QString cartella = impostazioni::ultima_cartella(QStringLiteral("salva_immagine"));
    if (!cartella.isEmpty() && QFileInfo(cartella).isDir()) dialogo.setDirectory(cartella);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const QString file = dialogo.selectedFiles().constFirst();
    impostazioni::ricorda_cartella(QStringLiteral("salva_immagine"), file);
    // The drawing ends where the buttons begin, 80 pixels above the bottom.
    QString motivo;
    if (!salva_immagine(*disegno, vista->width(), std::max(1, vista->height() - 80), file, motivo))
        QMessageBox::critical(
            vista, QStringLiteral("torre"),
            QStringLiteral("impossibile scrivere il file %1: %2").arg(file, motivo));
}

} // namespace

void aggiungi_pulsante_immagine(QWidget* vista_grafico, QWidget* pulsante_stampa) {
    auto* vista = static_cast<vista_finestra*>(vista_grafico);
    auto* b = new QPushButton(QStringLiteral("&immagine"), vista_grafico);
    b->setObjectName(QStringLiteral("immagine"));
    b->setAutoDefault(false);
    b->setToolTip(QStringLiteral("Salva il diagramma come immagine PNG, SVG o PDF"));
    new segui_stampa(pulsante_stampa, b);
    QObject::connect(b, &QPushButton::clicked, vista, [vista] { chiedi_e_salva(vista); });
}

} // namespace torre
