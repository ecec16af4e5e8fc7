// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text file of any length read a line at a time through a buffer of fixed size: the memory
// does not grow with the file. Lines end at line feeds; a carriage return before one is
// dropped.
#include <cstddef>
#include <cstdint>
#include <string>

namespace torre {

class lettore_righe {
  public:
    // Opens a regular file (a folder, a device or a FIFO is refused); lines longer than
    // `lunghezza` characters come cut to lunghezza + 1, so that the caller can tell them.
    // Throws errore_file.
    lettore_righe(const std::string& percorso, std::size_t lunghezza);
    ~lettore_righe();
    lettore_righe(const lettore_righe&) = delete;
    lettore_righe& operator=(const lettore_righe&) = delete;

    // The next line into `riga`; false at the end of the file. A read error is an errore_file.
    bool prossima(std::string& riga);
    // The same line put after what `righe` holds, which stays: many lines in one text.
    bool aggiungi_prossima(std::string& righe);
    // Bytes of the file up to the end of the last line given.
    std::uint64_t byte_letti() const { return letti; }
    // The file's size when it was opened.
    std::uint64_t byte_totali() const { return totali; }

  private:
    bool riempi();

    std::string percorso;
    std::size_t lunghezza;
    int fd = -1;
    std::string buffer;
    std::size_t inizio = 0, fine = 0; // what of the buffer is still to be given
    bool finito = false;
    std::uint64_t letti = 0, totali = 0;
};

// Opens a regular file for reading and gives its descriptor, for the caller to close. A
// folder, a device, a FIFO or a file that cannot be opened is an errore_file naming it.
int apri_file_regolare(const std::string& percorso);

// The number of lines of a regular file (line feeds, and a last line without one), counted
// without keeping them. Throws errore_file as lettore_righe does.
std::uint64_t conta_righe(const std::string& percorso);

} // namespace torre
