// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of a text file's content: split at line feeds, a carriage return before one dropped,
// a last line without its line feed kept. The content may come in pieces.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torre {

class divisore_righe {
  public:
    // The first `righe_volute` lines, each cut to `lunghezza` characters: the rest of a longer
    // line is skipped without being stored.
    explicit divisore_righe(std::size_t righe_volute, std::size_t lunghezza = std::string::npos)
        : massimo(righe_volute), lunghezza_massima(lunghezza) {}

    // Adds the next piece of content; what comes after the last line wanted is ignored.
    void aggiungi(std::string_view pezzo);
    // True once the lines wanted are complete.
    bool completo() const { return righe.size() >= massimo; }
    // The lines, the unfinished last one included.
    std::vector<std::string> termina();

  private:
    void chiudi_riga();

    std::size_t massimo;
    std::size_t lunghezza_massima;
    std::vector<std::string> righe;
    std::string corrente;
};

// The first `massimo` lines of a whole content, each cut to `lunghezza` characters.
std::vector<std::string> dividi_righe(std::string_view contenuto, std::size_t massimo,
                                      std::size_t lunghezza = std::string::npos);

// The lines joined, each ended by CR LF.
std::string unisci_righe_crlf(const std::vector<std::string>& righe);

} // namespace torre
