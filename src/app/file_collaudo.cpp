// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_collaudo.h"

#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <optional>
#include <vector>

namespace torre {
namespace {

constexpr char bom[] = {'\xEF', '\xBB', '\xBF'}; // UTF-8 byte-order mark
constexpr std::string_view bom_utf8(bom, sizeof bom);

std::string_view senza_blanchi(std::string_view t) {
    const auto inizio = t.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    return t.substr(inizio, t.find_last_not_of(" \t") - inizio + 1);
}

std::optional<std::size_t> voce(std::string_view chiave) {
    for (std::size_t i = 0; i < voci_collaudo; ++i)
        if (chiave == chiavi_collaudo[i]) return i;
    return std::nullopt;
}

testo citata(std::string_view riga) {
    return "\"" + testo_citato(testo(riga)) + "\"";
}

// The lines of the content, each without its line end. Only LF and CR LF end a line.
std::vector<std::string_view> righe_di(std::string_view c) {
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '\r' && (i + 1 == c.size() || c[i + 1] != '\n'))
            throw errore_dati("ha alla riga " + std::to_string(righe.size() + 1) +
                              " un ritorno carrello (CR) senza a capo (LF): sono ammessi solo i "
                              "fine riga LF e CR LF");
        if (c[i] != '\n') continue;
        const std::size_t fine = i > inizio && c[i - 1] == '\r' ? i - 1 : i;
        righe.push_back(c.substr(inizio, fine - inizio));
        inizio = i + 1;
    }
    if (inizio < c.size())
        throw errore_dati(latino("è troncato: l'ultima riga, ") + citata(c.substr(inizio)) +
                          ", non termina con un a capo");
    return righe;
}

bool ha_controlli(std::string_view t) {
    for (const char k : t)
        if (static_cast<unsigned char>(k) < 0x20 && k != '\t') return true;
    return false;
}

} // namespace

std::string testo_file_collaudo(const valori_collaudo& v) {
    std::string t;
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        if (ha_controlli(v[i]))
            throw errore_dati(testo("il valore di ") + chiavi_collaudo[i] +
                              latino(" contiene un a capo o un altro carattere di controllo: il "
                                     "file non si può scrivere"));
        t += std::string(chiavi_collaudo[i]) + "=" + v[i] + "\r\n";
    }
    return t;
}

valori_collaudo leggi_testo_collaudo(std::string_view contenuto) {
    const bool utf8 = contenuto.substr(0, bom_utf8.size()) == bom_utf8;
    if (utf8) contenuto.remove_prefix(bom_utf8.size());
    if (contenuto.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw errore_dati(latino("è vuoto: non contiene nessun dato di collaudo"));

    valori_collaudo valori;
    std::array<int, voci_collaudo> riga_di{}; // the line each key was found on, 0 if none
    const std::vector<std::string_view> righe = righe_di(contenuto);
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const std::string_view r = righe[n];
        const int numero = static_cast<int>(n) + 1;
        if (senza_blanchi(r).empty()) continue;
        const auto uguale = r.find('=');
        const auto i = uguale == std::string_view::npos ? std::nullopt
                                                        : voce(senza_blanchi(r.substr(0, uguale)));
        if (!i)
            throw errore_dati(latino("non è un file di collaudo: la riga ") +
                              std::to_string(numero) + " " + citata(r) +
                              " non ha la forma chiave=valore con una delle chiavi del collaudo");
        if (riga_di[*i] != 0)
            throw errore_dati(testo("ha la voce ") + chiavi_collaudo[*i] + " due volte (righe " +
                              std::to_string(riga_di[*i]) + " e " + std::to_string(numero) + ")");
        const std::string_view v = senza_blanchi(r.substr(uguale + 1));
        if (ha_controlli(v))
            throw errore_dati(testo("ha nel valore di ") + chiavi_collaudo[*i] + " (riga " +
                              std::to_string(numero) + ") un carattere di controllo");
        riga_di[*i] = numero;
        valori[*i] = utf8 ? latino(v) : testo(v);
    }

    testo mancanti;
    int quante = 0;
    for (std::size_t i = 0; i < voci_obbligatorie_collaudo; ++i)
        if (riga_di[i] == 0) mancanti += testo(quante++ ? ", " : "") + chiavi_collaudo[i];
    if (quante > 0)
        throw errore_dati(latino("è incompleto: ") +
                          (quante == 1 ? "manca la voce " : "mancano le voci ") + mancanti);
    return valori;
}

} // namespace torre
