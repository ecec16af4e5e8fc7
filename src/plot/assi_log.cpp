// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/assi_log.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "plot/assi.h"
#include "plot/curva.h"
#include "plot/dispositivo.h"
#include "plot/stato_grafico.h"

#include <cmath>
#include <string>

namespace torre {
namespace {

constexpr double minori[] = {2.0, 5.0}; // minor ticks within a decade
constexpr double tacca_minore = 0.6;    // minor tick, as a part of a major one

// Device position of a world logarithm; the axes draw in device units.
double su_x(double l) {
    const auto& s = stato_grafico;
    return (l - s.x_min) * s.scala_x + s.origine_x;
}
double su_y(double l) {
    const auto& s = stato_grafico;
    return (l - s.y_min) * s.scala_y + s.origine_y;
}

int esponente(double v, bool in_alto) {
    const double l = std::log10(v);
    // Binary noise of an exact decade does not open the next one.
    const double r = std::round(l);
    if (std::fabs(l - r) < 1e-9) return static_cast<int>(r);
    return static_cast<int>(in_alto ? std::ceil(l) : std::floor(l));
}

void asse_x_log(const decadi& d) {
    auto& s = stato_grafico;
    const double cw = s.larghezza_carattere, ch = s.altezza_carattere;
    const double t = s.lunghezza_tacca, oy = s.origine_y;
    const double xe = s.origine_x + s.larghezza_grafico;
    segmento(s.origine_x, oy, xe, oy);
    const double riga = oy - t - 1.25 * ch;
    for (int e = d.bassa; e <= d.alta; ++e) {
        const double xd = su_x(e);
        segmento(xd, oy, xd, oy - t);
        const testo et = etichetta_decade(e);
        scrivi_testo(et, xd - (static_cast<double>(et.size()) / 2 + 1) * cw, riga);
        if (e == d.alta) break;
        for (double k : minori) {
            const double xm = su_x(e + std::log10(k));
            segmento(xm, oy, xm, oy - tacca_minore * t);
        }
    }
    scrivi_testo(s.titolo_x, xe - (static_cast<double>(s.titolo_x.size()) + 2) * cw,
                 riga - 1.5 * ch);
}

void asse_y_log(const decadi& d) {
    auto& s = stato_grafico;
    const double cw = s.larghezza_carattere;
    const double t = s.lunghezza_tacca, xa = s.origine_x;
    const bool dxf = s.dispositivo_corrente == dispositivo_dxf;
    segmento(xa, s.origine_y, xa, s.origine_y + s.altezza_grafico);
    const double rialzo = dxf ? -0.4 * cw : 0.6 * cw; // text centred on its tick
    for (int e = d.bassa; e <= d.alta; ++e) {
        const double yd = su_y(e);
        segmento(xa, yd, xa - t, yd);
        const testo et = etichetta_decade(e);
        scrivi_testo(et, xa - t - (static_cast<double>(et.size()) + 2) * cw, yd + rialzo);
        if (e == d.alta) break;
        for (double k : minori) {
            const double ym = su_y(e + std::log10(k));
            segmento(xa, ym, xa - tacca_minore * t, ym);
        }
    }
    // Right of the axis top, clear of the top decade's label.
    scrivi_testo(s.titolo_y, xa + cw, s.origine_y + s.altezza_grafico - (dxf ? 1.5 : 0.5) * cw);
}

} // namespace

decadi decadi_di(double minimo, double massimo, const char* nome_asse) {
    if (!(minimo > 0) || !(massimo > 0) || !std::isfinite(massimo))
        throw errore_aritmetico(testo("asse logaritmico ") + nome_asse +
                                ": servono valori positivi, da " + testo_numero(minimo, 0, 4) +
                                " a " + testo_numero(massimo, 0, 4));
    decadi d{esponente(std::fmin(minimo, massimo), false),
             esponente(std::fmax(minimo, massimo), true)};
    if (d.alta == d.bassa) ++d.alta;
    return d;
}

testo etichetta_decade(int esponente) {
    return testo_numero(std::pow(10.0, esponente), 0, esponente < 0 ? -esponente : 0);
}

void assi_logaritmici(const testo& titolo_x, const testo& titolo_y, int colore, double x_min,
                      double y_min, double x_max, double y_max) {
    auto& s = stato_grafico;
    s.titolo_x = titolo_x;
    s.titolo_y = titolo_y;
    s.posizione_asse_y = 1;
    const decadi dx = decadi_di(x_min, x_max, "x");
    const decadi dy = decadi_di(y_min, y_max, "y");
    imposta_finestra(dx.bassa, dy.bassa, dx.alta, dy.alta);
    imposta_colore(colore);
    asse_x_log(dx);
    asse_y_log(dy);
}

void curva_logaritmica(int n, const vettore_curva& x, const vettore_curva& y, bool unisci,
                       bool simboli, int tipo_simbolo, int colore) {
    if (n > vettore_curva::ultimo)
        throw errore_indice("una curva ha al massimo 900 punti: richiesti " + std::to_string(n));
    vettore_curva lx, ly;
    for (int i = 1; i <= n; ++i) {
        if (!(x[i] > 0) || !(y[i] > 0))
            throw errore_aritmetico(
                latino("asse logaritmico: un punto della curva non è positivo"));
        lx[i] = std::log10(x[i]);
        ly[i] = std::log10(y[i]);
    }
    curva(n, lx, ly, unisci, simboli, tipo_simbolo, colore);
}

} // namespace torre
