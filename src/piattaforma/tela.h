// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing surface of a window or of the printer, in canvas positions (column, row from the
// top-left corner). The plotting library draws through this interface only.
#include "piattaforma/controlli.h"

#include <string>
#include <variant>
#include <vector>

namespace torre {

class tela {
  public:
    virtual ~tela() = default;
    virtual void sposta_a(int x, int y) = 0;
    virtual void linea_a(int x, int y) = 0;
    // Ellipse inscribed in the box with corners (x1, y1) and (x2, y2).
    virtual void ellisse(int x1, int y1, int x2, int y2) = 0;
    // Text with its top-left corner at (x, y), in the current font.
    virtual void scrivi(int x, int y, const testo& t) = 0;
    virtual void font_nome(const testo& nome) = 0;
    virtual void font_dimensione(int punti) = 0;
    virtual void font_colore(colore c) = 0;
    virtual void penna_colore(colore c) = 0;
    virtual void penna_spessore(int spessore) = 0;
};

// A canvas that keeps what is drawn on it: the graph window's screen drawing is kept here
// and painted again whenever the window is exposed; tests read it as text lines.
class tela_registrata : public tela {
  public:
    struct sposta {
        int x = 0, y = 0;
    };
    struct linea {
        int x = 0, y = 0;
    };
    struct ellisse_box {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct testo_a {
        int x = 0, y = 0;
        testo t;
    };
    struct nome_font {
        testo nome;
    };
    struct dimensione_font {
        int punti = 0;
    };
    struct colore_font {
        colore c;
    };
    struct colore_penna {
        colore c;
    };
    struct spessore_penna {
        int spessore = 0;
    };
    using operazione = std::variant<sposta, linea, ellisse_box, testo_a, nome_font, dimensione_font,
                                    colore_font, colore_penna, spessore_penna>;

    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void scrivi(int x, int y, const testo& t) override;
    void font_nome(const testo& nome) override;
    void font_dimensione(int punti) override;
    void font_colore(colore c) override;
    void penna_colore(colore c) override;
    void penna_spessore(int spessore) override;

    void pulisci() { ops.clear(); }
    bool vuota() const { return ops.empty(); }
    const std::vector<operazione>& operazioni() const { return ops; }
    // Draws everything again on another canvas, in the same order.
    void riproduci(tela& destinazione) const;
    // One line per operation, e.g. "linea 10 20", "testo 5 6 |abc|", "penna 0 0 255".
    std::vector<std::string> righe() const;

  private:
    std::vector<operazione> ops;
};

} // namespace torre
