// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ASCII DXF writer: a HEADER section (version R12, code page Windows-1252, extents) and an
// ENTITIES section of LINE, CIRCLE and TEXT entities, one group code line and one value
// line at a time, lines ended by CR LF. The file named by
// stato_grafico.nome_file_dxf is checked at apri_dxf and written whole at chiudi_dxf.
#include "numeric/testo.h"

#include <cstdint>
#include <string>

namespace torre {

// Checks that the file can be created and starts the section; when it cannot, shows
// "ERRORE DI I/O su disco!" and nothing is written in this run (errore_dxf).
void apri_dxf();

void linea_dxf(std::uint16_t handle, std::uint16_t colore, double x1, double y1, double x2,
               double y2);
void cerchio_dxf(std::uint16_t handle, std::uint16_t colore, double x, double y, double raggio);
// A TEXT entity of height 8.
void testo_dxf(const testo& t, std::uint16_t handle, std::uint16_t colore, double x, double y);

// One value line: the number with two decimals, no blanks ("-3.00", "0.00", "123456.78").
void numero_dxf(double v);
// The colour group: " 62" and the standard colour number nearest to the index's screen
// colour (black 7, blue 5, green 3, aqua 4, red 1, fuchsia 6, gray 8, orange 30,
// violet 190).
void colore_dxf(std::uint16_t indice);

// Ends the section and the file, puts the header in front and writes it, replacing an
// older file only once the new one is complete. Nothing happens when no file is open.
void chiudi_dxf();
// Drops what a failed run gathered, leaving any older file as it was.
void abbandona_dxf();

// The texts the lines are made of.
std::string testo_numero_dxf(double v);
int numero_colore_dxf(std::uint16_t indice);

} // namespace torre
