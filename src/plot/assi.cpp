// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/assi.h"

#include "numeric/aiuti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "piattaforma/tela.h"
#include "plot/decimali.h"
#include "plot/dispositivo.h"
#include "plot/etichette.h"
#include "plot/scala.h"
#include "plot/stato_grafico.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

constexpr double righe_sotto_asse_x = 4;
constexpr double caratteri_per_colonna = 9;
constexpr double tacca_minore_x = 0.6;
constexpr double tacca_minore_y = 0.75;

double scala(double estensione, double da, double a, const char* nome_asse) {
    double ampiezza = a - da;
    if (ampiezza == 0 || !std::isfinite(ampiezza))
        throw errore_aritmetico(testo("finestra del grafico di ampiezza nulla o non valida "
                                      "sull'asse ") +
                                nome_asse + ": da " + testo_breve(da) + " a " + testo_breve(a));
    return estensione / ampiezza;
}

// Number of steps of an axis.
int numero_passi(double ampiezza, double passo) {
    double q = ampiezza / passo;
    if (!std::isfinite(q) || q > 10000)
        throw errore_aritmetico("passo dell'asse non valido: " + testo_breve(passo));
    return static_cast<int>(parte_intera(q));
}

// A constant series gets the range from half to one and a half times its value; a series
// that is constantly 0, the range from -1 to 1.
void allarga_se_costante(double& basso, double& alto) {
    if (basso != alto) return;
    if (basso == 0) {
        basso = -1;
        alto = 1;
        return;
    }
    double a = 0.5 * basso;
    double b = 1.5 * alto;
    basso = std::fmin(a, b);
    alto = std::fmax(a, b);
}

} // namespace

void imposta_finestra(double x_min, double y_min, double x_max, double y_max) {
    auto& s = stato_grafico;
    s.modo_mondo = false;
    s.lunghezza_tacca = s.altezza_carattere;
    s.colonna_etichetta = caratteri_per_colonna * s.larghezza_carattere;
    s.origine_x = s.colonne_etichette * s.colonna_etichetta + s.margine_sinistro;
    s.origine_y = (righe_sotto_asse_x + s.righe_extra) * s.altezza_carattere + s.margine_inferiore;
    s.larghezza_grafico = s.larghezza_dispositivo - s.origine_x;
    s.altezza_grafico = s.altezza_dispositivo - s.origine_y - s.spazio_sopra;
    s.scala_x = scala(s.larghezza_grafico, x_min, x_max, "x");
    s.scala_y = scala(s.altezza_grafico, y_min, y_max, "y");
    s.x_min = x_min;
    s.x_max = x_max;
    s.y_min = y_min;
    s.y_max = y_max;
}

void assi(const testo& titolo_x, const testo& titolo_y, int colore, double x_min, double y_min,
          double x_max, double y_max) {
    auto& s = stato_grafico;
    s.titolo_x = tronca_testo(titolo_x, 10);
    s.titolo_y = tronca_testo(titolo_y, 10);
    s.posizione_asse_y = 1;
    allarga_se_costante(x_min, x_max);
    allarga_se_costante(y_min, y_max);
    scala_asse sx = scala_ottimale(x_min, x_max);
    scala_asse sy = scala_ottimale(y_min, y_max);
    s.passo_x = sx.passo;
    s.passo_y = sy.passo;
    imposta_finestra(sx.basso, sy.basso, sx.alto, sy.alto);
    imposta_colore(colore);
    disegna_assi();
}

void secondo_asse_y(int posizione, const testo& titolo_y, int colore, double y_min, double y_max) {
    auto& s = stato_grafico;
    s.posizione_asse_y = posizione;
    imposta_colore(colore);
    allarga_se_costante(y_min, y_max);
    scala_asse sy = scala_ottimale(y_min, y_max);
    s.passo_y = sy.passo;
    s.titolo_y = tronca_testo(titolo_y, 10);
    imposta_finestra(s.x_min, sy.basso, s.x_max, sy.alto);
    disegna_assi();
}

void disegna_assi() {
    if (stato_grafico.posizione_asse_y == 1) asse_x();
    asse_y();
}

void asse_x() {
    auto& s = stato_grafico;
    const double cw = s.larghezza_carattere, ch = s.altezza_carattere;
    const double t = s.lunghezza_tacca, oy = s.origine_y;
    const double lunghezza = static_cast<double>(s.titolo_x.size());
    const int n = numero_passi(s.x_max - s.x_min, s.passo_x);

    const double xe = s.origine_x + s.larghezza_grafico;
    segmento(s.origine_x, oy, xe, oy);
    segmento(xe, oy, xe - 1.5 * cw, oy - cw);
    segmento(xe - 1.5 * cw, oy - cw, xe - 1.5 * cw, oy + cw);
    segmento(xe - 1.5 * cw, oy + cw, xe, oy);

    const double riga_etichette = oy - t - 1.25 * ch;
    for (int i = 0; i <= n; ++i) {
        double valore = s.x_min + i * s.passo_x;
        double xd = s.origine_x + i * s.passo_x * s.scala_x;
        if (i % 2 == 1) {
            segmento(xd, oy, xd, oy - tacca_minore_x * t);
        } else if (i < n) {
            segmento(xd, oy, xd, oy - t);
            // No label where it would run into the axis title.
            if (xd <= s.larghezza_dispositivo - (lunghezza + 5) * cw)
                scrivi_testo(formatta_etichetta(asse::x, valore), xd - cw, riga_etichette);
        }
    }
    scrivi_testo(s.titolo_x, s.larghezza_dispositivo - (lunghezza + 2) * cw, riga_etichette);
}

void asse_y() {
    auto& s = stato_grafico;
    const double cw = s.larghezza_carattere, ch = s.altezza_carattere;
    const double t = s.lunghezza_tacca, oy = s.origine_y;
    const bool dxf = s.dispositivo_corrente == dispositivo_dxf;
    const double xa = s.origine_x - (s.posizione_asse_y - 1) * s.colonna_etichetta;
    const double ye = oy + s.altezza_grafico;
    const int m = numero_passi(s.y_max - s.y_min, s.passo_y);

    segmento(xa, oy, xa, ye);
    segmento(xa, ye, xa - cw, ye - cw);
    segmento(xa - cw, ye - cw, xa + cw, ye - cw);
    segmento(xa + cw, ye - cw, xa, ye);

    // A DXF text stands on its reference point, a canvas text hangs from it.
    double xl = xa - 7 * cw - t - (dxf ? cw : 0);
    if (xl < 0) xl = 0;
    const double rialzo = dxf ? 0 : 1.05 * cw;
    for (int j = 0; j <= m; ++j) {
        double valore = s.y_min + j * s.passo_y;
        double yd = oy + j * s.passo_y * s.scala_y;
        if (j % 2 == 1) {
            segmento(xa, yd, xa - tacca_minore_y * t, yd);
        } else if (j < m) {
            segmento(xa, yd, xa - t, yd);
            scrivi_testo(formatta_etichetta(asse::y, valore).substr(1), xl, yd + rialzo);
        }
    }
    scrivi_testo(s.titolo_y, xa - 7 * cw - t - 1.5 * cw, s.altezza_dispositivo - 1.5 * ch);
}

void scrivi_titolo(const testo& t) {
    auto& s = stato_grafico;
    const in_coordinate_dispositivo in_dispositivo;
    if (tela* c = tela_dispositivo()) {
        bool stampante = s.dispositivo_corrente == dispositivo_stampante;
        c->font_dimensione(stampante ? 18 : 12);
        c->font_colore(*colore_indice(stampante ? 4 : 14));
    }
    scrivi_testo(t, tronca_coordinata(s.margine_sinistro),
                 tronca_coordinata(s.origine_y - 4 * s.altezza_carattere));
}

} // namespace torre
