// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/uscita_anno.h"

#include "app/stato.h"
#include "cli/documenti.h"
#include "numeric/errori.h"
#include "piattaforma/errori_file.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

namespace torre::cli {
namespace {

// The columns of an hour; the file's line and the two flags are whole numbers.
constexpr std::array<const char*, 19> colonne_ora = {"riga",
                                                     "t_bulbo_umido_C",
                                                     "t_bulbo_secco_C",
                                                     "umidita_relativa_percento",
                                                     "portata_acqua_kg_h",
                                                     "portata_aria_kg_h",
                                                     "t_ingresso_acqua_C",
                                                     "pressione_kPa",
                                                     "range_C",
                                                     "t_uscita_acqua_C",
                                                     "t_aria_uscita_C",
                                                     "potenzialita_kW",
                                                     "rapporto_LG",
                                                     "NTU_torre",
                                                     "range_limitato_saturazione",
                                                     "LG_fuori_campo_punti",
                                                     "evaporazione_kg_h",
                                                     "spurgo_kg_h",
                                                     "reintegro_kg_h"};
// As the plant runs the tower, the hours add these.
constexpr std::array<const char*, 6> colonne_esercizio = {
    "mese", "calore_kW", "frazione_aria", "potenza_ventilatori_kW", "sopra_setpoint", "gelo"};
constexpr std::size_t colonne_tutte = colonne_ora.size() + colonne_esercizio.size();

const char* nome_colonna(std::size_t k) {
    return k < colonne_ora.size() ? colonne_ora[k] : colonne_esercizio[k - colonne_ora.size()];
}

bool intera(std::size_t k) {
    return k == 0 || k == 14 || k == 15 || k == 19 || k == 23 || k == 24;
}

// A value the run did not reach: no number (null in JSON, an empty CSV cell).
constexpr double nessun_numero = std::numeric_limits<double>::quiet_NaN();
double se_dato(const std::optional<double>& x) {
    return x.value_or(nessun_numero);
}

// An hour's values in the order of the columns, the plant's last; no number (se_dato) for
// what the file did not give, as for any value that is not finite.
std::array<double, colonne_tutte> valori_ora(const ora_meteo& o, const ora_valutata& v) {
    const ingresso_verifica& g = o.ingresso;
    const esito_verifica& x = v.esito;
    return {static_cast<double>(o.riga),
            g.tbu,
            se_dato(o.tbs),
            se_dato(o.ur),
            g.acqua,
            g.aria,
            v.thin,
            g.pressione / 1000,
            x.range,
            x.thu,
            x.t_aria_uscita,
            x.potenza_kw,
            x.lg,
            x.ntu,
            x.limitato ? 1.0 : 0.0,
            x.fuori_campo ? 1.0 : 0.0,
            x.acqua.evaporazione,
            x.acqua.spurgo,
            x.acqua.reintegro,
            static_cast<double>(o.mese),
            v.calore_kw,
            v.frazione_aria,
            se_dato(v.potenza_ventilatori),
            v.sopra_setpoint ? 1.0 : 0.0,
            v.gelo ? 1.0 : 0.0};
}

// How many columns an hour has: the plant's too when it was so rated.
std::size_t colonne(bool esercizio) {
    return esercizio ? colonne_tutte : colonne_ora.size();
}

// What the plant's hours of a period add up to, after its hours and outlet water.
void aggiungi_somme(record& c, const somme_esercizio& s, bool con_ventilatori) {
    c.push_back({"ore_sopra_setpoint", static_cast<double>(s.ore_sopra_setpoint)});
    c.push_back({"ore_gelo", static_cast<double>(s.ore_gelo)});
    c.push_back({"energia_MWh", s.energia_mwh});
    c.push_back(
        {"energia_ventilatori_MWh", con_ventilatori ? s.energia_ventilatori_mwh : std::nan("")});
    c.push_back({"evaporazione_m3", s.evaporazione_m3});
    c.push_back({"deriva_m3", s.deriva_m3});
    c.push_back({"spurgo_m3", s.spurgo_m3});
    c.push_back({"reintegro_m3", s.reintegro_m3});
    c.push_back({"reintegro_m3_MWh", se_dato(s.acqua_per_mwh())});
}

// The months, each as the run's summary names its sums.
std::vector<record> righe_mesi(const riepilogo_anno& r) {
    std::vector<record> righe;
    for (std::size_t k = 0; k < r.mesi.size(); ++k) {
        const somme_esercizio& s = r.mesi[k];
        record c = {{"mese", static_cast<double>(k + 1)},
                    {"ore", static_cast<double>(s.ore)},
                    {"t_uscita_acqua_minima_C", se_dato(s.thu_minima)},
                    {"t_uscita_acqua_media_C", se_dato(s.thu_media())},
                    {"t_uscita_acqua_massima_C", se_dato(s.thu_massima)}};
        aggiungi_somme(c, s, r.con_ventilatori);
        righe.push_back(c);
    }
    return righe;
}

record campi_riepilogo(const riepilogo_anno& r, const pressione_meteo& p) {
    record c = {{"ore", static_cast<double>(r.ore)},
                {"righe_scartate", static_cast<double>(r.scartate)},
                {"t_uscita_acqua_minima_C", se_dato(r.thu_minima)},
                {"t_uscita_acqua_media_C", se_dato(r.thu_media())},
                {"t_uscita_acqua_massima_C", se_dato(r.thu_massima)}};
    if (r.limite) {
        c.push_back({"limite_C", *r.limite});
        c.push_back({"ore_sopra_limite", static_cast<double>(r.ore_sopra_limite)});
    }
    if (r.esercizio) {
        aggiungi_somme(c, r.anno, r.con_ventilatori);
    } else {
        c.push_back({"energia_MWh", r.energia_mwh});
        c.push_back({"evaporazione_m3", r.evaporazione_m3});
        c.push_back({"spurgo_m3", r.spurgo_m3});
        c.push_back({"reintegro_m3", r.reintegro_m3});
    }
    if (p.epw) {
        // The hours without a station pressure, and what stood in for it: the pressure of
        // the file's elevation, or the site's when the file gives no valid elevation.
        c.push_back(
            {"ore_senza_pressione_stazione", static_cast<double>(r.ore_pressione_sostitutiva)});
        c.push_back({"pressione_sostitutiva_kPa", p.sostitutiva / 1000});
        c.push_back({"altitudine_m", se_dato(p.altitudine)});
    }
    return c;
}

// Counts and whole numbers are written as such in JSON, not as 4.0.
documento_json con_interi(documento_json o, std::initializer_list<const char*> nomi) {
    for (const char* n : nomi)
        if (o.contains(n) && o[n].is_number_float())
            o[n] = static_cast<long long>(o[n].get<double>());
    return o;
}

std::string json(const documento_json& d) {
    // Texts from files may hold bytes that are not UTF-8 once converted: replaced, not fatal.
    return d.dump(-1, ' ', false, documento_json::error_handler_t::replace);
}

// A number as JSON writes it: the fewest digits that read back as the same double, with a
// fraction so that it reads back as a double; null when it is not finite.
void aggiungi_numero_json(std::string& s, double x) {
    if (!std::isfinite(x)) {
        s += "null";
        return;
    }
    char buffer[32];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    const std::string_view t(buffer, static_cast<std::size_t>(fine - buffer));
    s += t;
    if (t.find_first_of(".e") == std::string_view::npos) s += ".0";
}

class uscita_csv : public uscita_anno {
  public:
    uscita_csv(std::ostream& o, formato f, bool m)
        : out(o), separatore(f == formato::csv_it ? ';' : ','),
          decimale(f == formato::csv_it ? ',' : '.'), mesi(m) {}

    void aggiungi(const blocco_anno& b) override {
        if (mesi) return; // the months in place of the hours, at the end
        for (std::size_t i = 0; i < b.esiti.size(); ++i) {
            if (!b.esiti[i].valutata) continue;
            // The header with the first hour: a file with no hour rated prints no row.
            if (!intestata) {
                const std::string t = intestazione(b.esercizio);
                scrittura.aggiungi(t.data(), t.size());
                intestata = true;
            }
            const auto valori = valori_ora(b.ore[i], b.esiti[i]);
            const std::size_t n = colonne(b.esercizio);
            char* p = scrittura.spazio(n * (lunghezza_numero_csv + 1) + 1);
            // Each value with the separator after it, the last one's the end of the row.
            for (std::size_t k = 0; k < n; ++k) {
                p = ultimi[k].copia(p, valori[k], decimale); // nothing when not finite
                *p++ = separatore;
            }
            p[-1] = '\n';
            scrittura.fatto(p);
        }
        scrittura.svuota(); // each block on its way before the next is read
    }

    void termina(const riepilogo_anno* r, const pressione_meteo& p,
                 const servizi_headless&) override {
        if (!r) return; // no summary of a run that failed
        if (mesi) {
            tabella t;
            for (const record& m : righe_mesi(*r)) t.aggiungi(m);
            out << testo_csv(t, separatore, decimale);
        }
        tabella riepilogo;
        for (const campo& c : campi_riepilogo(*r, p))
            riepilogo.aggiungi({{"voce", c.nome}, {"valore", c.v}});
        out << '\n' << testo_csv(riepilogo, separatore, decimale);
    }

  private:
    std::string intestazione(bool esercizio) const {
        tabella t; // the columns of the hours, with no rows
        for (std::size_t k = 0; k < colonne(esercizio); ++k) t.colonne.push_back(nome_colonna(k));
        return testo_csv(t, separatore, decimale);
    }

    // A column's last number and its text: the flows, the hot water, the pressure, L/G and
    // the NTU of a fixed inlet are the same hour after hour, and their text is written once.
    // A text is kept only when its value comes again: reading back what was just written
    // waits for the writes to land, a cost not worth paying for the values of every hour.
    struct ultimo_numero {
        // At first no number, as for a value the run did not reach, whose text is empty.
        std::uint64_t bit = std::bit_cast<std::uint64_t>(nessun_numero);
        std::size_t lunghezza = 0;
        bool tenuto = true; // the text of `bit` is in `testo`
        std::array<char, lunghezza_numero_csv> testo{};

        // The text of x at `p`, which has room for any; after it.
        char* copia(char* p, double x, char marca) {
            const auto b = std::bit_cast<std::uint64_t>(x);
            if (b == bit && tenuto) {
                // Nearly every text is shorter than a copy of a fixed size, which costs less.
                if (lunghezza <= copia_breve)
                    std::memcpy(p, testo.data(), copia_breve);
                else
                    std::memcpy(p, testo.data(), lunghezza);
                return p + lunghezza;
            }
            lunghezza = scrivi_numero_csv(
                x, marca, std::span<char, lunghezza_numero_csv>(p, lunghezza_numero_csv));
            tenuto = b == bit; // the value again: kept from now on
            bit = b;
            if (tenuto) {
                if (lunghezza <= copia_breve)
                    std::memcpy(testo.data(), p, copia_breve);
                else
                    std::memcpy(testo.data(), p, lunghezza);
            }
            return p + lunghezza;
        }
        static constexpr std::size_t copia_breve = 32;
    };

    // The text of the hours, written in a space kept from block to block and handed to the
    // stream when it is full and at the end of each block.
    class testo_in_uscita {
      public:
        explicit testo_in_uscita(std::ostream& o) : out(o), memoria(dimensione) {}

        // Room for n characters after what is written; `fatto` says where they ended.
        char* spazio(std::size_t n) {
            if (usati + n > memoria.size()) {
                svuota();
                if (n > memoria.size()) memoria.resize(n);
            }
            return memoria.data() + usati;
        }
        void fatto(const char* fine) { usati = static_cast<std::size_t>(fine - memoria.data()); }
        void aggiungi(const char* t, std::size_t n) {
            std::memcpy(spazio(n), t, n);
            usati += n;
        }
        void svuota() {
            out.write(memoria.data(), static_cast<std::streamsize>(usati));
            usati = 0;
        }

      private:
        static constexpr std::size_t dimensione = 1 << 16;
        std::ostream& out;
        std::vector<char> memoria;
        std::size_t usati = 0;
    };

    std::ostream& out;
    char separatore, decimale;
    bool mesi;
    bool intestata = false;
    std::array<ultimo_numero, colonne_tutte> ultimi{};
    testo_in_uscita scrittura{out};
};

// Text kept out of memory until it is wanted: in a temporary file, removed when closed (in
// memory only when no temporary file can be made).
class deposito_testo {
  public:
    deposito_testo() : file(std::tmpfile()) {}
    ~deposito_testo() {
        if (file) std::fclose(file);
    }
    deposito_testo(const deposito_testo&) = delete;
    deposito_testo& operator=(const deposito_testo&) = delete;

    void aggiungi(const std::string& t) {
        if (!file) {
            memoria += t;
            return;
        }
        if (std::fwrite(t.data(), 1, t.size(), file) != t.size())
            throw errore_file("impossibile scrivere il file temporaneo delle righe scartate: " +
                              descrizione_errore_sistema(errno));
    }
    void copia_in(std::ostream& out) {
        if (!file) {
            out << memoria;
            return;
        }
        std::rewind(file);
        char buffer[1 << 16];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            out.write(buffer, static_cast<std::streamsize>(n));
    }

  private:
    std::FILE* file;
    std::string memoria;
};

// The document's fields in order: comando, pressione_kPa (the site's), ore, scartate,
// riepilogo (only when the run succeeded), esito, messaggi, errori. The outcome comes after
// the hours, which are written before it is known.
class uscita_json : public uscita_anno {
  public:
    explicit uscita_json(std::ostream& o) : out(o) {
        std::string testo =
            "{\n  \"comando\": \"anno\",\n  \"" + std::string(campo_pressione) + "\": ";
        aggiungi_numero_json(testo, dati_calcolo.pressione / 1000);
        out << testo << ",\n";
    }

    void aggiungi(const blocco_anno& b) override {
        std::string testo;
        for (std::size_t i = 0; i < b.esiti.size(); ++i)
            if (b.esiti[i].valutata) aggiungi_ora(testo, b.ore[i], b.esiti[i], b.esercizio);
        out << testo;
        std::string s;
        for (const riga_scartata& x : b.scartate) {
            s += scartate++ > 0 ? ",\n    " : "    ";
            s += "{\"riga\": " + std::to_string(x.riga) +
                 ", \"motivo\": " + json(documento_json(utf8(x.motivo))) + "}";
        }
        if (!s.empty()) deposito.aggiungi(s);
    }

    void termina(const riepilogo_anno* r, const pressione_meteo& p,
                 const servizi_headless& s) override {
        if (ore > 0) out << "\n  ],\n";
        out << "  \"scartate\": [";
        if (scartate > 0) {
            out << '\n';
            deposito.copia_in(out);
            out << "\n  ";
        }
        out << "],\n";
        if (r)
            out << "  \"riepilogo\": "
                << json(con_interi(oggetto_json(campi_riepilogo(*r, p)),
                                   {"ore", "righe_scartate", "ore_sopra_limite",
                                    "ore_senza_pressione_stazione", "ore_sopra_setpoint",
                                    "ore_gelo"}))
                << ",\n";
        if (r && r->esercizio) {
            documento_json mesi = documento_json::array();
            for (const record& m : righe_mesi(*r))
                mesi.push_back(
                    con_interi(oggetto_json(m), {"mese", "ore", "ore_sopra_setpoint", "ore_gelo"}));
            out << "  \"mesi\": " << json(mesi) << ",\n";
        }
        out << "  \"esito\": \"" << (r ? "ok" : "errore") << "\",\n";
        documento_json d;
        aggiungi_messaggi(d, s);
        out << "  \"messaggi\": " << json(d["messaggi"]) << ",\n  \"errori\": " << json(d["errori"])
            << "\n}\n";
    }

  private:
    void aggiungi_ora(std::string& testo, const ora_meteo& o, const ora_valutata& v,
                      bool esercizio) {
        testo += ore++ > 0 ? ",\n    {" : "  \"ore\": [\n    {";
        const auto valori = valori_ora(o, v);
        for (std::size_t k = 0; k < colonne(esercizio); ++k) {
            if (k > 0) testo += ", ";
            testo += '"';
            testo += nome_colonna(k);
            testo += "\": ";
            if (intera(k) && std::isfinite(valori[k]))
                testo += std::to_string(static_cast<long long>(valori[k]));
            else
                aggiungi_numero_json(testo, valori[k]); // null when not finite
        }
        testo += '}';
    }

    std::ostream& out;
    std::size_t ore = 0, scartate = 0; // written so far
    deposito_testo deposito;           // the rows set aside, written after the hours
};

} // namespace

std::unique_ptr<uscita_anno> crea_uscita_anno(formato f, std::ostream& out, bool mesi) {
    if (f == formato::json) return std::make_unique<uscita_json>(out);
    return std::make_unique<uscita_csv>(out, f, mesi);
}

} // namespace torre::cli
