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
    struct sposta { int x, y; };
    struct linea { int x, y; };
    struct ellisse_box { int x1, y1, x2, y2; };
    struct testo_a { int x, y; testo t; };
    struct nome_font { testo nome; };
    struct dimensione_font { int punti; };
    struct colore_font { colore c; };
    struct colore_penna { colore c; };
    struct spessore_penna { int spessore; };
    using operazione = std::variant<sposta, linea, ellisse_box, testo_a, nome_font,
                                    dimensione_font, colore_font, colore_penna, spessore_penna>;

    void sposta_a(int x, int y) override { ops.push_back(sposta{x, y}); }
    void linea_a(int x, int y) override { ops.push_back(linea{x, y}); }
    void ellisse(int x1, int y1, int x2, int y2) override {
        ops.push_back(ellisse_box{x1, y1, x2, y2});
    }
    void scrivi(int x, int y, const testo& t) override { ops.push_back(testo_a{x, y, t}); }
    void font_nome(const testo& nome) override { ops.push_back(nome_font{nome}); }
    void font_dimensione(int punti) override { ops.push_back(dimensione_font{punti}); }
    void font_colore(colore c) override { ops.push_back(colore_font{c}); }
    void penna_colore(colore c) override { ops.push_back(colore_penna{c}); }
    void penna_spessore(int spessore) override { ops.push_back(spessore_penna{spessore}); }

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
