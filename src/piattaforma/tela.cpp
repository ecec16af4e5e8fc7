// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/tela.h"

#include <type_traits>

namespace torre {
namespace {

template <class... F> struct visitatore : F... { using F::operator()...; };
template <class... F> visitatore(F...) -> visitatore<F...>;

std::string rgb(colore c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

} // namespace

void tela_registrata::sposta_a(int x, int y) {
    ops.emplace_back(sposta{x, y});
}
void tela_registrata::linea_a(int x, int y) {
    ops.emplace_back(linea{x, y});
}
void tela_registrata::ellisse(int x1, int y1, int x2, int y2) {
    ops.emplace_back(ellisse_box{x1, y1, x2, y2});
}
void tela_registrata::scrivi(int x, int y, const testo& t) {
    ops.emplace_back(testo_a{x, y, t});
}
void tela_registrata::font_nome(const testo& nome) {
    ops.emplace_back(nome_font{nome});
}
void tela_registrata::font_dimensione(int punti) {
    ops.emplace_back(dimensione_font{punti});
}
void tela_registrata::font_colore(colore c) {
    ops.emplace_back(colore_font{c});
}
void tela_registrata::penna_colore(colore c) {
    ops.emplace_back(colore_penna{c});
}
void tela_registrata::penna_spessore(int spessore) {
    ops.emplace_back(spessore_penna{spessore});
}

void tela_registrata::riproduci(tela& d) const {
    for (const auto& op : ops)
        std::visit(visitatore{
                       [&](const sposta& o) { d.sposta_a(o.x, o.y); },
                       [&](const linea& o) { d.linea_a(o.x, o.y); },
                       [&](const ellisse_box& o) { d.ellisse(o.x1, o.y1, o.x2, o.y2); },
                       [&](const testo_a& o) { d.scrivi(o.x, o.y, o.t); },
                       [&](const nome_font& o) { d.font_nome(o.nome); },
                       [&](const dimensione_font& o) { d.font_dimensione(o.punti); },
                       [&](const colore_font& o) { d.font_colore(o.c); },
                       [&](const colore_penna& o) { d.penna_colore(o.c); },
                       [&](const spessore_penna& o) { d.penna_spessore(o.spessore); },
                   },
                   op);
}

std::vector<std::string> tela_registrata::righe() const {
    std::vector<std::string> out;
    out.reserve(ops.size());
    auto xy = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    for (const auto& op : ops)
        out.push_back(std::visit(
            visitatore{
                [&](const sposta& o) { return "sposta " + xy(o.x, o.y); },
                [&](const linea& o) { return "linea " + xy(o.x, o.y); },
                [&](const ellisse_box& o) {
                    return "ellisse " + xy(o.x1, o.y1) + " " + xy(o.x2, o.y2);
                },
                [&](const testo_a& o) { return "testo " + xy(o.x, o.y) + " |" + o.t + "|"; },
                [&](const nome_font& o) { return "font " + o.nome; },
                [&](const dimensione_font& o) { return "dimensione " + std::to_string(o.punti); },
                [&](const colore_font& o) { return "colore_font " + rgb(o.c); },
                [&](const colore_penna& o) { return "penna " + rgb(o.c); },
                [&](const spessore_penna& o) { return "spessore " + std::to_string(o.spessore); },
            },
            op));
    return out;
}

} // namespace torre
