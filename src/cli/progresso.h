// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar of a run over a weather file, on standard error: drawn only when it is a
// terminal and the run has lasted more than a second. The file is read as a stream, so the
// number of its rows is not known before the end: the bar follows the bytes of the file
// rated so far, which the file's size bounds, and counts the rows.
#include <chrono>
#include <cstdint>

namespace torre::cli {

class barra_progresso {
  public:
    barra_progresso();
    ~barra_progresso(); // a bar left drawn gives its line back to the next message
    barra_progresso(const barra_progresso&) = delete;
    barra_progresso& operator=(const barra_progresso&) = delete;

    // Redraws the bar, at most ten times a second.
    void aggiorna(std::uint64_t byte_letti, std::uint64_t byte_totali, std::uint64_t righe);
    // Clears the bar's line before another message goes to standard error.
    void sospendi();
    // The end of the run: a bar drawn is drawn full, and the line ended.
    void termina();

  private:
    bool terminale;
    bool disegnata = false; // the bar is on the terminal's last line
    std::chrono::steady_clock::time_point inizio, ultimo_disegno;
    std::uint64_t totali = 0, righe_fatte = 0;
    void disegna(std::uint64_t letti);
};

} // namespace torre::cli
