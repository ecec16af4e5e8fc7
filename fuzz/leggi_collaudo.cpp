// SPDX-License-Identifier: GPL-3.0-or-later
// The Collaudo window's data file on arbitrary content, read as "&Apri" reads it from a file
// in the program folder. Reading is all or nothing: when it is refused, the message names
// the file and every cell of the grid is as it was; when it is taken, every cell holds the
// value of its key, the content (after a byte-order mark) ends with a line end and holds no
// carriage return that does not end a line, and what is read writes and reads back the same.
// Any fourteen values without control characters, written, read back blank-trimmed.
#include "app/collaudo.h"
#include "app/file_collaudo.h"
#include "numeric/errori.h"
#include "programma_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace torre;
using torre::fuzz::verifica;

std::vector<testo> celle() {
    std::vector<testo> c;
    const griglia& g = Form6->StringGrid1;
    for (int r = 1; r < g.righe(); ++r)
        for (int k = 1; k <= 2; ++k) c.push_back(g.cella(k, r));
    return c;
}

std::string senza_blanchi(const std::string& t) {
    const auto inizio = t.find_first_not_of(" \t");
    if (inizio == std::string::npos) return {};
    return t.substr(inizio, t.find_last_not_of(" \t") - inizio + 1);
}

bool ha_controlli(const std::string& t) {
    for (const char k : t)
        if (static_cast<unsigned char>(k) < 0x20 && k != '\t') return true;
    return false;
}

// Line ends as the format takes them: the content ends with LF, and every CR precedes an LF.
bool fine_riga_ammesse(std::string c) {
    if (c.rfind("\xEF\xBB\xBF", 0) == 0) c.erase(0, 3);
    if (c.empty() || c.back() != '\n') return false;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] == '\r' && c[i + 1] != '\n') return false;
    return true;
}

// The fourteen values cut from the content at line feeds, for the writer's round trip.
valori_collaudo valori_da(const std::string& c) {
    valori_collaudo v;
    std::size_t da = 0;
    for (std::size_t i = 0; i < voci_collaudo && da <= c.size(); ++i) {
        std::size_t a = c.find('\n', da);
        if (a == std::string::npos) a = c.size();
        v[i] = c.substr(da, a - da);
        da = a + 1;
    }
    return v;
}

void prova_scrittura(const std::string& contenuto) {
    const valori_collaudo v = valori_da(contenuto);
    bool controlli = false;
    for (const testo& t : v) controlli = controlli || ha_controlli(t);
    std::string scritto;
    try {
        scritto = testo_file_collaudo(v);
    } catch (const errore_dati&) {
        verifica(controlli, "scrittura rifiutata a torto");
        return;
    }
    verifica(!controlli, "scritto un valore con un carattere di controllo");
    const valori_collaudo riletto = leggi_testo_collaudo(scritto);
    for (std::size_t i = 0; i < voci_collaudo; ++i)
        verifica(riletto[i] == senza_blanchi(v[i]), "valore cambiato dalla rilettura",
                 chiavi_collaudo[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static servizi_headless& servizi = fuzz::avvia_headless();
    const std::string contenuto(reinterpret_cast<const char*>(dati), n);
    const std::string file = (fuzz::cartella_programma() / "prova.col").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contenuto;

    // A grid whose cells differ from any value a file could give them.
    for (int r = 1; r < Form6->StringGrid1.righe(); ++r)
        for (int k = 1; k <= 2; ++k) Form6->StringGrid1.cella(k, r) = "\n" + std::to_string(r);
    const std::vector<testo> prima = celle();

    const bool riuscito = fuzz::esegui(servizi, [&] { Form6->da_file(file); });
    if (!riuscito) {
        const testo& m = servizi.errori.back();
        verifica(m.rfind("il file " + file + " ", 0) == 0, "messaggio senza il file", m);
        verifica(m.size() < 400, "messaggio troppo lungo", m);
        verifica(celle() == prima, "griglia cambiata da un file rifiutato", m);
        servizi.errori.clear();
    } else {
        verifica(fine_riga_ammesse(contenuto), "preso un file con fine riga non ammessi");
        const valori_collaudo letti = leggi_testo_collaudo(contenuto);
        const std::string riscritto = Form6->testo_file();
        verifica(riscritto == testo_file_collaudo(letti), "griglia diversa dal file");
        for (std::size_t i = 0; i < voci_collaudo; ++i)
            verifica(riscritto.find(std::string(chiavi_collaudo[i]) + "=" + letti[i] + "\r\n") !=
                         std::string::npos,
                     "voce mancante nella griglia", chiavi_collaudo[i]);
        verifica(leggi_testo_collaudo(riscritto) == letti, "rilettura diversa");
    }
    prova_scrittura(contenuto);
    return 0;
}
