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

// Whether the method's or the draft's value is one of its names (blank: the first).
bool nome_ammesso(std::size_t i, std::string_view v) {
    if (v.empty() || (i != voce_metodo && i != voce_tiraggio)) return true;
    const auto& nomi = i == voce_metodo ? nomi_metodo : nomi_tiraggio;
    return v == nomi[0] || v == nomi[1];
}

testo nomi_di(std::size_t i) {
    const auto& nomi = i == voce_metodo ? nomi_metodo : nomi_tiraggio;
    return testo(nomi[0]) + " o " + nomi[1];
}

// The four cells of a line "curva=…", blank-trimmed.
riga_curva_collaudo celle_curva(std::string_view v, int numero) {
    riga_curva_collaudo celle;
    std::size_t n = 0, da = 0;
    for (;;) {
        const auto a = v.find(';', da);
        if (n < celle.size())
            celle[n] = testo(senza_blanchi(v.substr(da, a == std::string_view::npos ? a : a - da)));
        ++n;
        if (a == std::string_view::npos) break;
        da = a + 1;
    }
    if (n != celle.size())
        throw errore_dati("ha alla riga " + std::to_string(numero) + " un punto delle curve con " +
                          std::to_string(n) +
                          " valori: ne servono quattro, portata;range;tbu;fredda");
    return celle;
}

} // namespace

std::string testo_file_collaudo(const valori_collaudo& v,
                                const std::vector<riga_curva_collaudo>& curve) {
    std::string t;
    for (std::size_t i = 0; i < voci_collaudo; ++i) {
        if (ha_controlli(v[i]))
            throw errore_dati(testo("il valore di ") + chiavi_collaudo[i] +
                              latino(" contiene un a capo o un altro carattere di controllo: il "
                                     "file non si può scrivere"));
        if (!nome_ammesso(i, v[i]))
            throw errore_dati(testo("il valore di ") + chiavi_collaudo[i] + " deve essere " +
                              nomi_di(i) + latino(": il file non si può scrivere"));
        t += std::string(chiavi_collaudo[i]) + "=" + v[i] + "\r\n";
    }
    for (std::size_t n = 0; n < curve.size(); ++n) {
        std::string riga;
        for (std::size_t k = 0; k < curve[n].size(); ++k) {
            const testo& c = curve[n][k];
            if (ha_controlli(c) || c.find(';') != testo::npos)
                throw errore_dati("il punto " + std::to_string(n + 1) +
                                  latino(" delle curve contiene \";\", un a capo o un altro "
                                         "carattere di controllo: il file non si può scrivere"));
            riga += (k == 0 ? "" : ";") + std::string(senza_blanchi(c));
        }
        t += std::string(chiave_curva) + "=" + riga + "\r\n";
    }
    return t;
}

valori_collaudo leggi_testo_collaudo(std::string_view contenuto) {
    return leggi_file_collaudo(contenuto).valori;
}

contenuto_collaudo leggi_file_collaudo(std::string_view contenuto) {
    const bool utf8 = contenuto.substr(0, bom_utf8.size()) == bom_utf8;
    if (utf8) contenuto.remove_prefix(bom_utf8.size());
    if (contenuto.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw errore_dati(latino("è vuoto: non contiene nessun dato di collaudo"));

    contenuto_collaudo letto;
    valori_collaudo& valori = letto.valori;
    std::array<int, voci_collaudo> riga_di{}; // the line each key was found on, 0 if none
    const std::vector<std::string_view> righe = righe_di(contenuto);
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const std::string_view r = righe[n];
        const int numero = static_cast<int>(n) + 1;
        if (senza_blanchi(r).empty()) continue;
        const auto uguale = r.find('=');
        if (uguale != std::string_view::npos &&
            senza_blanchi(r.substr(0, uguale)) == chiave_curva) {
            const std::string_view v = senza_blanchi(r.substr(uguale + 1));
            if (ha_controlli(v))
                throw errore_dati("ha nel punto delle curve alla riga " + std::to_string(numero) +
                                  " un carattere di controllo");
            riga_curva_collaudo celle = celle_curva(v, numero);
            if (utf8)
                for (testo& c : celle) c = latino(c);
            letto.curve.push_back(celle);
            continue;
        }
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
        if (!nome_ammesso(*i, v))
            throw errore_dati(testo("ha nel valore di ") + chiavi_collaudo[*i] + " (riga " +
                              std::to_string(numero) + ") " + citata(v) + ": deve essere " +
                              nomi_di(*i));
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
    return letto;
}

} // namespace torre
