// Tower file reader on arbitrary file content. The reading is compared with the file's
// layout worked out independently here (lines split at line feeds with one carriage return
// dropped, lines 1 to 4 cut to 130 characters, missing lines empty); then what was read is
// written and read again, which must give back the same name, C, m, air flow and cells.
#include "database/torre.h"
#include "numeric/testi_numerici.h"
#include "programma_fuzz.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace torre;
using torre::fuzz::verifica;

// The file's lines as the format defines them, whole.
std::vector<std::string> righe_attese(const std::string& contenuto) {
    std::vector<std::string> righe;
    std::string corrente;
    for (char ch : contenuto) {
        if (ch != '\n') {
            corrente += ch;
            continue;
        }
        if (!corrente.empty() && corrente.back() == '\r') corrente.pop_back();
        righe.push_back(corrente);
        corrente.clear();
    }
    if (!corrente.empty() && corrente.back() == '\r') corrente.pop_back();
    righe.push_back(corrente);
    righe.resize(righe_file_torre);
    return righe;
}

struct fotografia {
    testo nome, aria;
    double c, m;
    std::vector<testo> celle;
};

fotografia fotografa() {
    fotografia f{torre_corrente.nome, Form3->Edit2.text, torre_corrente.c, torre_corrente.m, {}};
    for (int r = 1; r <= 50; ++r)
        for (int k = 1; k <= 4; ++k) f.celle.push_back(Form3->StringGrid1.cella(k, r));
    return f;
}

std::string scrivi(const std::string& nome, const std::string& contenuto) {
    const std::string percorso = (fuzz::cartella_programma() / nome).string();
    std::ofstream(percorso, std::ios::binary | std::ios::trunc) << contenuto;
    return percorso;
}

// C or m after reading: the line's value when it is a number, otherwise the previous one.
double atteso(const std::string& riga, double prima) {
    double v = prima;
    valore_numerico(testo_corto(riga), v);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string contenuto(reinterpret_cast<const char*>(dati), n);
    servizi_headless& servizi = fuzz::avvia_headless();
    // Start from a tower that differs from anything a file line can give.
    torre_corrente.c = 0.123456789;
    torre_corrente.m = -0.987654321;

    const std::string file = scrivi("ingresso.tor", contenuto);
    verifica(fuzz::esegui(servizi, [&] { leggi_torre(file); }),
             "lettura di un file leggibile fallita",
             servizi.errori.empty() ? "" : servizi.errori.back());

    const std::vector<std::string> righe = righe_attese(contenuto);
    const fotografia letta = fotografa();
    verifica(letta.nome == testo_corto(righe[0]), "nome diverso dalla riga 1");
    verifica(Form2->Label1.caption == letta.nome && Form3->Edit1.text == letta.nome,
             "nome non copiato nell'etichetta o nella casella");
    verifica(letta.aria == testo_corto(righe[1]), "portata aria diversa dalla riga 2");
    verifica(letta.c == atteso(righe[2], 0.123456789), "C diverso dalla riga 3");
    verifica(letta.m == atteso(righe[3], -0.987654321), "m diverso dalla riga 4");
    verifica(std::isfinite(letta.c) && std::isfinite(letta.m), "C o m non finito");
    verifica(Form3->Label3.caption == testo_costanti(testo_corto(righe[2]), testo_corto(righe[3])),
             "etichetta delle costanti diversa dalle righe 3 e 4");
    for (std::size_t i = 0; i < letta.celle.size(); ++i)
        verifica(letta.celle[i] == righe[4 + i], "cella diversa dalla sua riga",
                 std::to_string(5 + i));

    // The writer refuses a carriage return left inside a text, and a C or m too large for the
    // 130 characters that reading keeps of its line.
    bool rifiutato = fisso(letta.c, 10, 4).size() > lunghezza_testo_corto ||
                     fisso(letta.m, 10, 4).size() > lunghezza_testo_corto ||
                     letta.nome.find('\r') != testo::npos || letta.aria.find('\r') != testo::npos;
    for (const testo& cella : letta.celle) rifiutato = rifiutato || cella.find('\r') != testo::npos;
    const std::string copia = (fuzz::cartella_programma() / "copia.tor").string();
    const bool scritto = fuzz::esegui(servizi, [&] { scrivi_torre(copia); });
    verifica(scritto != rifiutato, "scrittura riuscita o rifiutata a torto",
             servizi.errori.empty() ? "" : servizi.errori.back());
    if (!scritto) return 0;

    torre_corrente.c = 0;
    torre_corrente.m = 0;
    verifica(fuzz::esegui(servizi, [&] { leggi_torre(copia); }), "rilettura fallita");
    const fotografia riletta = fotografa();
    verifica(riletta.nome == letta.nome, "nome cambiato dalla rilettura");
    verifica(riletta.aria == letta.aria, "portata aria cambiata dalla rilettura");
    verifica(riletta.celle == letta.celle, "celle cambiate dalla rilettura");
    // C and m are written with four decimals.
    for (auto [prima, dopo] : {std::pair{letta.c, riletta.c}, std::pair{letta.m, riletta.m}}) {
        double scritta = 0;
        verifica(valore_numerico(fisso(prima, 10, 4), scritta) && dopo == scritta,
                 "C o m riletto diverso dal valore scritto", fisso(prima, 10, 4));
        verifica(std::fabs(dopo - prima) <= 5e-5 * (1 + 1e-9) + std::fabs(prima) * 1e-15,
                 "C o m cambiato oltre il quarto decimale", fisso(prima, 10, 4));
    }
    return 0;
}
