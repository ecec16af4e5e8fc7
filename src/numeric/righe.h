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
    explicit divisore_righe(std::size_t righe_volute) : massimo(righe_volute) {}

    // Adds the next piece of content; what comes after the last line wanted is ignored.
    void aggiungi(std::string_view pezzo);
    // True once the lines wanted are complete.
    bool completo() const { return righe.size() >= massimo; }
    // The lines, the unfinished last one included.
    std::vector<std::string> termina();

  private:
    std::size_t massimo;
    std::vector<std::string> righe;
    std::string corrente;
};

// The first `massimo` lines of a whole content.
std::vector<std::string> dividi_righe(std::string_view contenuto, std::size_t massimo);

// The lines joined, each ended by CR LF.
std::string unisci_righe_crlf(const std::vector<std::string>& righe);

} // namespace torre
