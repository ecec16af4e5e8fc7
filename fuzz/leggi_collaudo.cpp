// SPDX-License-Identifier: GPL-3.0-or-later
// The Collaudo window's data file on arbitrary content, read as "&Apri" reads it from a file
// in the program folder. Reading is all or nothing: when it is refused, the message names
// the file and every control of the window is as it was; when it is taken, every control
// holds the value of its key (a blank method or draft is the first, a curve point of blank
// cells is no point), the content (after a byte-order mark) ends with a line end and holds
// no carriage return that does not end a line, and what is read writes and reads back the
// same. Any values and curve cells without control characters (nor ";" in a cell, and a
// method and draft by name), written, read back blank-trimmed.
#include "app/collaudo.h"
#include "app/file_collaudo.h"
#include "numeric/errori.h"
#include "programma_fuzz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace torre;
using torre::fuzz::verifica;

// Every input the window holds: the grids' cells (and the curve table's size) and the
// choices.
std::vector<testo> celle() {
    std::vector<testo> c;
    for (const griglia* g : {&Form6->StringGrid1, &Form6->StringGrid3, &Form6->StringGrid2}) {
        c.push_back(std::to_string(g->righe()));
        for (int r = 1; r < g->righe(); ++r)
            for (int k = 1; k < g->colonne(); ++k) c.push_back(g->cella(k, r));
    }
    c.push_back(std::to_string(Form6->ComboBox1.indice));
    c.push_back(std::to_string(Form6->ComboBox2.indice));
    return c;
}

bool nome_ammesso(std::size_t i, const std::string& v) {
    if (i != voce_metodo && i != voce_tiraggio) return true;
    const auto& nomi = i == voce_metodo ? nomi_metodo : nomi_tiraggio;
    return v.empty() || v == nomi[0] || v == nomi[1];
}

// What the window keeps of a file read: the method and the draft by name, the curve
// points that have a value.
contenuto_collaudo come_finestra(contenuto_collaudo c) {
    for (std::size_t i : {voce_metodo, voce_tiraggio})
        if (c.valori[i].empty()) c.valori[i] = i == voce_metodo ? nomi_metodo[0] : nomi_tiraggio[0];
    std::erase_if(c.curve, [](const riga_curva_collaudo& p) { return p == riga_curva_collaudo{}; });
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

// The values cut from the content at line feeds, then the lines after them as curve
// points of four cells cut at tabs, for the writer's round trip.
contenuto_collaudo valori_da(const std::string& c) {
    contenuto_collaudo v;
    std::size_t da = 0;
    for (std::size_t i = 0; da <= c.size() && i < voci_collaudo + 8; ++i) {
        std::size_t a = c.find('\n', da);
        if (a == std::string::npos) a = c.size();
        const std::string riga = c.substr(da, a - da);
        da = a + 1;
        if (i < voci_collaudo) {
            v.valori[i] = riga;
            continue;
        }
        riga_curva_collaudo p;
        std::size_t k = 0, inizio = 0;
        for (; k < 3; ++k) {
            const std::size_t tab = riga.find('\t', inizio);
            if (tab == std::string::npos) break;
            p[k] = riga.substr(inizio, tab - inizio);
            inizio = tab + 1;
        }
        p[k] = riga.substr(inizio);
        v.curve.push_back(p);
    }
    return v;
}

void prova_scrittura(const std::string& contenuto) {
    const contenuto_collaudo v = valori_da(contenuto);
    bool rifiutabile = false;
    for (std::size_t i = 0; i < voci_collaudo; ++i)
        rifiutabile = rifiutabile || ha_controlli(v.valori[i]) || !nome_ammesso(i, v.valori[i]);
    for (const auto& p : v.curve)
        for (const testo& t : p)
            rifiutabile = rifiutabile || ha_controlli(t) || t.find(';') != testo::npos;
    std::string scritto;
    try {
        scritto = testo_file_collaudo(v.valori, v.curve);
    } catch (const errore_dati&) {
        verifica(rifiutabile, "scrittura rifiutata a torto");
        return;
    }
    verifica(!rifiutabile, "scritto un valore che la lettura rifiuta");
    const contenuto_collaudo riletto = leggi_file_collaudo(scritto);
    for (std::size_t i = 0; i < voci_collaudo; ++i)
        verifica(riletto.valori[i] == senza_blanchi(v.valori[i]), "valore cambiato dalla rilettura",
                 chiavi_collaudo[i]);
    verifica(riletto.curve.size() == v.curve.size(), "punti delle curve cambiati");
    for (std::size_t n = 0; n < v.curve.size(); ++n)
        for (std::size_t k = 0; k < 4; ++k)
            verifica(riletto.curve[n][k] == senza_blanchi(v.curve[n][k]),
                     "cella delle curve cambiata dalla rilettura", v.curve[n][k]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static servizi_headless& servizi = fuzz::avvia_headless();
    const std::string contenuto(reinterpret_cast<const char*>(dati), n);
    const std::string file = (fuzz::cartella_programma() / "prova.col").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contenuto;

    // Controls whose values differ from any a file could give them.
    for (griglia* g : {&Form6->StringGrid1, &Form6->StringGrid3, &Form6->StringGrid2}) {
        g->dimensiona(g->colonne(), g == &Form6->StringGrid2 ? 3 : g->righe());
        for (int r = 1; r < g->righe(); ++r)
            for (int k = 1; k < g->colonne(); ++k) g->cella(k, r) = "\n" + std::to_string(r);
    }
    Form6->ComboBox1.indice = Form6->ComboBox2.indice = 7;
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
        const contenuto_collaudo letti = come_finestra(leggi_file_collaudo(contenuto));
        const std::string riscritto = Form6->testo_file();
        verifica(riscritto == testo_file_collaudo(letti.valori, letti.curve),
                 "finestra diversa dal file");
        for (std::size_t i = 0; i < voci_collaudo; ++i)
            verifica(riscritto.find(std::string(chiavi_collaudo[i]) + "=" + letti.valori[i] +
                                    "\r\n") != std::string::npos,
                     "voce mancante nella finestra", chiavi_collaudo[i]);
        verifica(leggi_file_collaudo(riscritto) == letti, "rilettura diversa");
        verifica(Form6->StringGrid2.righe() >
                     static_cast<int>(std::max<std::size_t>(letti.curve.size(), 29)),
                 "tabella delle curve troppo corta");
    }
    prova_scrittura(contenuto);
    return 0;
}
