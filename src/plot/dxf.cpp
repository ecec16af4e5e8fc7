// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/dxf.h"

#include "numeric/testi_numerici.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/servizi.h"
#include "plot/decimali.h"
#include "plot/stato_grafico.h"

#include <cmath>
#include <cstdlib>

namespace torre {
namespace {

void riga(const std::string& r) {
    auto& s = stato_grafico;
    if (!s.dxf_aperto || s.errore_dxf) return;
    s.contenuto_dxf += r;
    s.contenuto_dxf += "\r\n";
}

void includi(double x, double y) {
    riquadro& r = stato_grafico.estensione_dxf;
    if (r.vuoto) {
        r = {x, y, x, y, false};
        return;
    }
    r.x_min = std::fmin(r.x_min, x);
    r.y_min = std::fmin(r.y_min, y);
    r.x_max = std::fmax(r.x_max, x);
    r.y_max = std::fmax(r.y_max, y);
}

// A point of the header: x and y rounded outward to the two decimals written (a value
// that already has two decimals, as a decimal, stays).
std::string punto_intestazione(const char* nome, double x, double y, bool minimo) {
    auto verso_fuori = [minimo](double v) {
        const double c = v * 100;
        const double fuori = minimo ? std::floor(c) : std::ceil(c);
        return testo_numero_dxf((quasi_intero(c) ? std::round(c) : fuori) / 100);
    };
    return std::string("  9\r\n") + nome + "\r\n 10\r\n" + verso_fuori(x) + "\r\n 20\r\n" +
           verso_fuori(y) + "\r\n 30\r\n0.0\r\n";
}

// The HEADER section: the version (R12, the entities' format), the code page of the texts
// (the degree sign is one Windows-1252 byte) and the extents, which a CAD program zooms
// to on opening. An empty drawing has the extents of the drawing area.
std::string intestazione() {
    const auto& s = stato_grafico;
    riquadro e = s.estensione_dxf;
    if (e.vuoto)
        e = {0, 0, static_cast<double>(s.larghezza_dispositivo),
             static_cast<double>(s.altezza_dispositivo), false};
    return "  0\r\nSECTION\r\n  2\r\nHEADER\r\n"
           "  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
           "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n" +
           punto_intestazione("$EXTMIN", e.x_min, e.y_min, true) +
           punto_intestazione("$EXTMAX", e.x_max, e.y_max, false) + "  0\r\nENDSEC\r\n";
}

// The lines every entity starts with: name, layer "0", colour, handle.
void testa_entita(const char* nome, std::uint16_t handle, std::uint16_t colore) {
    riga(nome);
    riga("  8");
    riga("0");
    colore_dxf(colore);
    riga("  5");
    riga(std::to_string(handle));
}

void punto(const char* codice_x, const char* codice_y, const char* codice_z, double x, double y) {
    riga(codice_x);
    numero_dxf(x);
    riga(codice_y);
    numero_dxf(y);
    riga(codice_z);
    riga("0.0");
}

// A text value may not break the one-value-per-line structure.
testo una_riga(testo t) {
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

} // namespace

std::string testo_numero_dxf(double v) {
    std::string r;
    // Halves away from zero; a value that rounds to zero is "0.00", never "-0.00".
    for (char c : testo_numero(arrotonda(v, 2), 7, 2))
        if (c != ' ') r += c;
    return r;
}

// The standard colour nearest to the screen colour of the index (colore_indice): a dark
// shade takes the number of its hue, as green 0,128,0 takes green. An index without a
// screen colour takes 7, black on a white sheet.
int numero_colore_dxf(std::uint16_t indice) {
    switch (indice) {
    case 1: // blue
        return 5;
    case 2: // green
        return 3;
    case 3: // aqua
        return 4;
    case 4: // red
    case 6: // maroon
        return 1;
    case 5: // fuchsia
        return 6;
    case 7: // gray
        return 8;
    case 12: // orange
        return 30;
    case 13: // violet
        return 190;
    case 14: // olive
        return 2;
    default: // black, and indices without a colour
        return 7;
    }
}

void numero_dxf(double v) {
    riga(testo_numero_dxf(v));
}

void colore_dxf(std::uint16_t indice) {
    riga(" 62");
    riga("     " + std::to_string(numero_colore_dxf(indice)));
}

void apri_dxf() {
    auto& s = stato_grafico;
    s.errore_dxf = false;
    s.contenuto_dxf.clear();
    s.estensione_dxf = {};
    // Handles need only be unique within a file: every export has the whole 16-bit range.
    s.contatore_entita = 0;
    s.dxf_aperto = false;
    if (!puo_creare_file(s.nome_file_dxf)) {
        s.errore_dxf = true;
        servizi_attivi().messaggio("ERRORE DI I/O su disco!");
        return;
    }
    s.dxf_aperto = true;
    for (const char* r : {"  0", "SECTION", "  2", "ENTITIES", "  0"}) riga(r);
}

void linea_dxf(std::uint16_t handle, std::uint16_t colore, double x1, double y1, double x2,
               double y2) {
    includi(x1, y1);
    includi(x2, y2);
    testa_entita("LINE", handle, colore);
    punto(" 10", " 20", " 30", x1, y1);
    punto(" 11", " 21", " 31", x2, y2);
    riga("  0");
}

void cerchio_dxf(std::uint16_t handle, std::uint16_t colore, double x, double y, double raggio) {
    const double r = std::fabs(raggio);
    includi(x - r, y - r);
    includi(x + r, y + r);
    testa_entita("CIRCLE", handle, colore);
    punto(" 10", " 20", " 30", x, y);
    riga(" 40");
    numero_dxf(raggio);
    riga("  0");
}

void testo_dxf(const testo& t, std::uint16_t handle, std::uint16_t colore, double x, double y) {
    const testo scritto = una_riga(testo_corto(t));
    // The text stands on its point, 8 high, and letters such as "p" hang a third of that
    // below it; a character is taken as wide as it is high, as the widest letters are.
    includi(x, y - 8.0 / 3);
    includi(x + 8.0 * static_cast<double>(scritto.size()), y + 8);
    testa_entita("TEXT", handle, colore);
    punto(" 10", " 20", " 30", x, y);
    riga(" 40");
    riga(testo_numero(8, 4, 1));
    riga("  1");
    riga(scritto);
    riga("  0");
}

void chiudi_dxf() {
    auto& s = stato_grafico;
    if (!s.dxf_aperto) return;
    // The last "  0" already opens the closing records.
    riga("ENDSEC");
    riga("  0");
    riga("EOF");
    std::string contenuto = intestazione() + s.contenuto_dxf;
    bool scrivi = !s.errore_dxf;
    abbandona_dxf();
    if (scrivi) scrivi_file_sicuro(s.nome_file_dxf, contenuto);
}

void abbandona_dxf() {
    auto& s = stato_grafico;
    s.dxf_aperto = false;
    s.contenuto_dxf.clear();
    s.contenuto_dxf.shrink_to_fit();
}

} // namespace torre
