// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the plotting library: current device, extents, character cell, world
// window and scales, coordinate mode, current point, colour, axes and the DXF file.
// One drawing at a time; the current point and colour carry over, entity handles start
// again with each DXF file.
#include "numeric/testo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace torre {

class tela;

// An axis-parallel box in device units; empty until a first point goes in.
struct riquadro {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    bool vuoto = true;
};

inline constexpr std::uint8_t dispositivo_schermo = 0;
inline constexpr std::uint8_t dispositivo_stampante = 1;
inline constexpr std::uint8_t dispositivo_dxf = 5;

struct stato_plot {
    // Device layer.
    std::uint8_t dispositivo_corrente = dispositivo_schermo;
    std::uint16_t larghezza_schermo = 0, altezza_schermo = 0;
    std::uint16_t larghezza_dispositivo = 0, altezza_dispositivo = 0;
    double margine_sinistro = 0, margine_inferiore = 0;
    double larghezza_carattere = 0, altezza_carattere = 0;
    double origine_x = 0, origine_y = 0;
    double larghezza_grafico = 0, altezza_grafico = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    double scala_x = 0, scala_y = 0;
    bool modo_mondo = false;
    bool modo_lunghezza = false;
    double ultima_x = 0, ultima_y = 0;
    std::uint16_t indice_colore = 1;
    std::uint16_t contatore_entita = 0; // handle of the last entity of the DXF file

    // Axes.
    std::uint8_t colonne_etichette = 0;
    std::uint8_t righe_extra = 0;
    double spazio_sopra = 0; // device units kept free above the plot area, for a table
    double passo_x = 0, passo_y = 0;
    testo titolo_x, titolo_y;
    int posizione_asse_y = 1;
    double lunghezza_tacca = 0;
    double colonna_etichetta = 0;

    // DXF file. Its lines are gathered in memory between apri_dxf and chiudi_dxf and
    // written in one go, so that a failure never leaves half a drawing on disk.
    std::string nome_file_dxf;
    bool errore_dxf = false;
    bool dxf_aperto = false;
    std::string contenuto_dxf;
    // What the entities written so far cover, for the extents of the header.
    riquadro estensione_dxf;

    // Canvases of the screen and printer devices, set by the graph window for a run.
    tela* tela_schermo = nullptr;
    tela* tela_stampante = nullptr;
    // Page of the print job in progress, in printer dots.
    int larghezza_pagina = 0, altezza_pagina = 0;
};

extern stato_plot stato_grafico;

// Device coordinates while the guard lives: texts placed by the window's edges. The caller's
// mode comes back after it, even when the drawing fails.
class in_coordinate_dispositivo {
  public:
    in_coordinate_dispositivo() : modo(stato_grafico.modo_mondo) {
        stato_grafico.modo_mondo = false;
    }
    ~in_coordinate_dispositivo() { stato_grafico.modo_mondo = modo; }
    in_coordinate_dispositivo(const in_coordinate_dispositivo&) = delete;
    in_coordinate_dispositivo& operator=(const in_coordinate_dispositivo&) = delete;

  private:
    bool modo;
};

} // namespace torre
