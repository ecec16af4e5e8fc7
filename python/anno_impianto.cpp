// SPDX-License-Identifier: GPL-3.0-or-later
// A run of hours as the plant runs the tower: a heat load, a cold-water set point held by the
// fans, the freeze guard, by either method with its water balance. Each hour is rated by the
// studies' own hour of a year (valuta_ore), the summary and the months added up by the
// year's own sums (riepilogo_anno), so the numbers are torre-cli anno's.
#include "valutazione.h"

#include "model/ammissibili.h"
#include "model/bilancio_acqua.h"
#include "model/limiti.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"
#include "studi/anno.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace torre::python {
namespace {

py::handle tipo_anno, tipo_riepilogo, tipo_mese;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Hours rated before their sums are added: the memory of a long run stays that of a stretch.
constexpr std::size_t ore_per_tratto = 16384;

controllo_ventilatori controllo_di(const std::string& nome) {
    if (nome == "variabile") return controllo_ventilatori::variabile;
    if (nome == "ciclo") return controllo_ventilatori::ciclo;
    if (nome == "nessuno") return controllo_ventilatori::nessuno;
    throw errore_dati("ventilatori: vuole \"variabile\", \"ciclo\" o \"nessuno\", non \"" + nome +
                      "\"");
}

metodo_verifica metodo_di(const std::string& metodo) {
    if (metodo == "merkel") return metodo_verifica::merkel;
    if (metodo == "poppe") return metodo_verifica::poppe;
    throw errore_dati("metodo: vuole \"merkel\" o \"poppe\", non \"" + metodo + "\"");
}

py::object numero_o_none(std::optional<double> v) {
    return v ? py::object(py::float_(*v)) : py::none();
}

// A period's sums, the fields its record and the summary share, from the hours on.
py::tuple somme(const somme_esercizio& s, bool con_ventilatori) {
    return py::make_tuple(s.ore_sopra_setpoint, s.ore_gelo, s.energia_mwh,
                          con_ventilatori ? py::object(py::float_(s.energia_ventilatori_mwh))
                                          : py::none(),
                          s.evaporazione_m3, s.deriva_m3, s.spurgo_m3, s.reintegro_m3,
                          numero_o_none(s.acqua_per_mwh()));
}

py::object riepilogo(const riepilogo_anno& r) {
    py::list mesi;
    for (std::size_t k = 0; k < r.mesi.size(); ++k) {
        const somme_esercizio& s = r.mesi[k];
        const py::tuple primi =
            py::make_tuple(k + 1, s.ore, numero_o_none(s.thu_minima), numero_o_none(s.thu_media()),
                           numero_o_none(s.thu_massima));
        mesi.append(tipo_mese(*(primi + somme(s, r.con_ventilatori))));
    }
    const py::tuple primi =
        py::make_tuple(r.ore, r.scartate, numero_o_none(r.thu_minima), numero_o_none(r.thu_media()),
                       numero_o_none(r.thu_massima), r.ore_sopra_limite);
    return tipo_riepilogo(*(primi + somme(r.anno, r.con_ventilatori)), py::tuple(mesi));
}

// The plant's columns of the hours over the inputs' shape; an hour not rated holds NaN and
// false, and the month it was given.
class colonne_impianto {
  public:
    explicit colonne_impianto(const ingressi& in)
        : a_thin(in.nuovo(thin)), a_calore(in.nuovo(calore)), a_frazione(in.nuovo(frazione)),
          a_ventilatori(in.nuovo(ventilatori)), a_evaporazione(in.nuovo(evaporazione)),
          a_deriva(in.nuovo(deriva)), a_spurgo(in.nuovo(spurgo)), a_reintegro(in.nuovo(reintegro)),
          a_sopra(in.nuovo_logico(sopra)), a_gelo(in.nuovo_logico(gelo)),
          a_valutata(in.nuovo_logico(valutata)),
          a_mese(std::vector<py::ssize_t>(a_thin.shape(), a_thin.shape() + a_thin.ndim())),
          mese(a_mese.mutable_data()) {}

    void scrivi(std::size_t i, const ora_valutata& v, int m) {
        mese[i] = m;
        valutata[i] = v.valutata;
        if (!v.valutata) {
            thin[i] = calore[i] = frazione[i] = ventilatori[i] = nan;
            evaporazione[i] = deriva[i] = spurgo[i] = reintegro[i] = nan;
            sopra[i] = gelo[i] = false;
            return;
        }
        const bilancio_acqua& a = v.esito.acqua;
        thin[i] = v.thin;
        calore[i] = v.calore_kw;
        frazione[i] = v.frazione_aria;
        ventilatori[i] = v.potenza_ventilatori.value_or(nan);
        evaporazione[i] = a.evaporazione;
        deriva[i] = a.deriva;
        spurgo[i] = a.spurgo;
        reintegro[i] = a.reintegro;
        sopra[i] = v.sopra_setpoint;
        gelo[i] = v.gelo;
    }

    // The columns after the rating's, up to valutata, in the order of AnnoImpianto.
    py::tuple campi(const ingressi& in) const {
        const py::object m = in.scalari() ? py::object(py::int_(*mese)) : py::object(a_mese);
        return py::make_tuple(risultato(in, a_calore), risultato(in, a_frazione),
                              risultato(in, a_ventilatori), risultato(in, a_evaporazione),
                              risultato(in, a_deriva), risultato(in, a_spurgo),
                              risultato(in, a_reintegro), risultato(in, a_sopra),
                              risultato(in, a_gelo), m, risultato(in, a_valutata));
    }
    py::object colonna_thin(const ingressi& in) const { return risultato(in, a_thin); }

  private:
    double *thin = nullptr, *calore = nullptr, *frazione = nullptr, *ventilatori = nullptr,
           *evaporazione = nullptr, *deriva = nullptr, *spurgo = nullptr, *reintegro = nullptr;
    bool *sopra = nullptr, *gelo = nullptr, *valutata = nullptr;
    py::array_t<double> a_thin, a_calore, a_frazione, a_ventilatori, a_evaporazione, a_deriva,
        a_spurgo, a_reintegro;
    py::array_t<bool> a_sopra, a_gelo, a_valutata;
    py::array_t<std::int64_t> a_mese;
    std::int64_t* mese;
};

// The month of element i: the one given, else that of its place in a year of 8760 hours.
int mese_elemento(const ingressi& in, std::size_t i, bool dati) {
    if (!dati) return mese_dell_ora(static_cast<std::int64_t>(i));
    const double m = in(7, i);
    if (!(m >= 1 && m <= 12 && m == std::floor(m)))
        throw errore_dati("mesi: " + testo_breve(m) + latino(" non è un mese da 1 a 12"));
    return static_cast<int>(m);
}

// Why an hour's own load cannot be rated, in the words of the weather file's column; empty
// when it can.
testo problema_carico_ora(double carico) {
    if (std::isnan(carico)) return "carico termico (carico): valore mancante";
    if (carico > 0 && carico <= portata_massima) return {};
    return "carico termico (carico): " + testo_breve(carico) +
           " kW, deve essere oltre 0 e fino a 1e9 kW";
}

// What is wrong with an hour's own values, in the rating's words: every check of a duty for a
// fixed inlet; each field's range alone when the hot water is solved. A load's search and the
// guard's compute before their first rating, so a value the rating refuses (a NaN wet bulb,
// no water) is refused here first, as the weather reader refuses it for the command line.
testo problema_ora(const ingresso_verifica& i, bool thin_risolta) {
    const nomi_ingresso& nomi = nomi_predefiniti();
    if (!thin_risolta) return problema_ingresso(i, nomi);
    const std::pair<campo_ingresso, std::optional<double>> campi[] = {
        {campo_ingresso::tbu, i.tbu},
        {campo_ingresso::acqua, i.acqua},
        {campo_ingresso::aria, i.aria},
        {campo_ingresso::tbs, i.tbs}};
    for (const auto& [c, v] : campi)
        if (const testo q = v ? problema_campo(c, *v) : testo(); !q.empty())
            return "\"" + nomi[static_cast<std::size_t>(c)] + "\": " + q;
    // The dry bulb and the pressure; the L/G (of whatever air the fans give) and the hot water
    // are the rating's, as for the command line, so here they are ones the check passes.
    ingresso_verifica g = i;
    g.thin = i.tbu + 1;
    g.aria = i.acqua;
    return problema_tra_campi(g, nomi);
}

// Hour i of the arguments as the weather reader gives an hour: no dry bulb for NaN, the
// month given or that of its place.
ora_meteo ora_di(const ingressi& in, std::size_t i, bool mesi_dati, const regole_anno& r) {
    ora_meteo o;
    o.riga = static_cast<numero_riga>(i);
    o.ingresso = ingresso(in, i);
    if (!std::isnan(in(5, i))) o.tbs = in(5, i);
    o.ingresso.tbs = o.tbs;
    o.ingresso.deriva = r.acqua.deriva_percento;
    o.ingresso.cicli = r.acqua.cicli;
    o.mese = mese_elemento(in, i, mesi_dati);
    return o;
}

// The hour rated as the year rates it, or why not: its own load `carico` when `carico_ore`,
// its hot water solved for a load when `thin_risolta`.
ora_valutata valuta_ora(ora_meteo& o, double carico, bool carico_ore, bool thin_risolta,
                        const caratteristica_torre& t, const regole_anno& r) {
    ora_valutata e;
    if (carico_ore) e.motivo = problema_carico_ora(carico);
    if (e.motivo.empty()) e.motivo = problema_ora(o.ingresso, thin_risolta);
    if (!e.motivo.empty()) return e;
    if (carico_ore) o.carico = carico;
    return valuta_ore({o}, t, r).front();
}

// The rules from the arguments, every one checked before any hour is rated.
regole_anno regole_da(const std::string& metodo, double deriva, double cicli,
                      std::optional<double> carico, bool carico_ore, std::optional<double> setpoint,
                      const std::string& ventilatori, std::optional<double> potenza,
                      double aria_minima, double aria_naturale,
                      std::optional<double> acqua_minima) {
    regole_anno r;
    r.metodo = metodo_di(metodo);
    r.acqua = {deriva, cicli};
    if (const testo p = problema_parametri_acqua(r.acqua); !p.empty()) throw errore_dati(p);
    regole_esercizio& e = r.esercizio;
    e.carico = carico;
    e.setpoint = setpoint;
    e.ventilatori = controllo_di(ventilatori);
    e.potenza_ventilatori = potenza;
    e.aria_minima = aria_minima / 100;
    e.aria_naturale = aria_naturale / 100;
    e.acqua_minima = acqua_minima;
    if (const testo p = problema_regole_esercizio(e); !p.empty()) throw errore_dati(p);
    if (setpoint && !carico && !carico_ore)
        throw errore_dati("setpoint senza carico: il setpoint vuole un carico (carico=, un "
                          "numero o uno per ora)");
    return r;
}

py::object anno_impianto(py::object tbu, py::object thin, py::object acqua, py::object aria,
                         double c, double m, py::object carico, std::optional<double> setpoint,
                         const std::string& ventilatori, std::optional<double> potenza,
                         double aria_minima, double aria_naturale,
                         std::optional<double> acqua_minima, const std::string& metodo,
                         py::object tbs, py::object mesi, py::object pressione, double deriva,
                         double cicli, py::object lg_minimo, py::object lg_massimo,
                         std::optional<double> limite, unsigned fili) {
    // A number is the load of every hour, as the command line's --carico; an array gives each
    // hour its own, as the weather file's column.
    std::optional<double> carico_unico;
    bool carico_ore = false;
    if (!carico.is_none()) {
        const py::array numeri =
            py::module_::import("numpy").attr("asarray")(carico, py::arg("dtype") = "float64");
        carico_ore = numeri.ndim() > 0;
        if (!carico_ore) carico_unico = numeri.attr("item")().cast<double>();
    }
    const regole_anno r = regole_da(metodo, deriva, cicli, carico_unico, carico_ore, setpoint,
                                    ventilatori, potenza, aria_minima, aria_naturale, acqua_minima);
    if (thin.is_none() && carico.is_none())
        throw errore_dati("thin: senza carico ogni ora vuole l'acqua in ingresso");
    caratteristica_torre t = torre_da(c, m, lg_minimo, lg_massimo);
    t.con_poppe = true; // with Poppe c and m are the characteristic in its own metric
    t.c_poppe = c;
    t.m_poppe = m;

    const auto o_nan = [](const py::object& x) {
        return x.is_none() ? py::object(py::float_(nan)) : x;
    };
    ingressi in{
        tbu,       o_nan(thin), acqua,         aria,
        pressione, o_nan(tbs),  o_nan(carico), mesi.is_none() ? py::object(py::float_(1.0)) : mesi};
    colonne_valutazione v(in);
    colonne_impianto p(in);
    std::vector<std::string> motivi(in.numero());
    riepilogo_anno somma;
    somma.limite = limite;

    for (std::size_t da = 0; da < in.numero(); da += ore_per_tratto) {
        const std::size_t a = std::min(in.numero(), da + ore_per_tratto);
        blocco_anno b;
        b.ore.resize(a - da);
        b.esiti.resize(a - da);
        b.esercizio = r.esercizio.attive() || carico_ore;
        per_elementi(
            in, da, a,
            [&](std::size_t i) {
                ora_meteo& o = b.ore[i - da];
                ora_valutata& e = b.esiti[i - da];
                o = ora_di(in, i, !mesi.is_none(), r);
                e = valuta_ora(o, in(6, i), carico_ore, carico_ore || carico_unico, t, r);
                if (e.valutata)
                    v.scrivi(i, e.esito);
                else
                    v.vuota(i);
                p.scrivi(i, e, o.mese);
                motivi[i] = e.motivo;
            },
            fili);
        for (std::size_t k = 0; k < b.esiti.size(); ++k)
            if (!b.esiti[k].valutata) b.scartate.push_back({b.ore[k].riga, b.esiti[k].motivo});
        somma.aggiungi(b);
    }

    py::list testi;
    for (const std::string& s : motivi) testi.append(py::str(utf8(s)));
    const py::tuple campi = py::make_tuple(p.colonna_thin(in)) + v.campi(in) + p.campi(in) +
                            py::make_tuple(testi, riepilogo(somma));
    return tipo_anno(*campi);
}

} // namespace

void registra_anno_impianto(py::module_& m) {
    const std::vector<campo> campi_somme = {
        {"ore_sopra_setpoint", "hours whose cold water stayed above the set point at full air"},
        {"ore_gelo", "hours with the wet bulb below 0 °C and the fans running"},
        {"energia_mwh", "heat rejected, MWh"},
        {"energia_ventilatori_mwh", "fan electricity, MWh (None without potenza_ventilatori)"},
        {"evaporazione_m3", "water evaporated, m³"},
        {"deriva_m3", "drift, m³"},
        {"spurgo_m3", "blowdown, m³"},
        {"reintegro_m3", "make-up, m³"},
        {"reintegro_m3_mwh", "make-up per MWh rejected, m³/MWh (None without heat rejected)"}};
    std::vector<campo> mese = {
        {"mese", "the month, 1 to 12"},
        {"ore", "hours rated in the month"},
        {"thu_minima", "lowest cold water, °C (None without hours rated)"},
        {"thu_media", "mean cold water, °C (None without hours rated)"},
        {"thu_massima", "highest cold water, °C (None without hours rated)"}};
    mese.insert(mese.end(), campi_somme.begin(), campi_somme.end());
    tipo_mese = definisci_record(m, "MeseImpianto",
                                 "A month of a plant's year (RiepilogoImpianto.mesi).", mese);
    std::vector<campo> riepilogo = {
        {"ore", "hours rated"},
        {"scartate", "hours that could not be rated"},
        {"thu_minima", "lowest cold water, °C (None without hours rated)"},
        {"thu_media", "mean cold water, °C (None without hours rated)"},
        {"thu_massima", "highest cold water, °C (None without hours rated)"},
        {"ore_sopra_limite", "hours with cold water above limite"}};
    riepilogo.insert(riepilogo.end(), campi_somme.begin(), campi_somme.end());
    riepilogo.push_back({"mesi", "tuple of the twelve MeseImpianto, January first"});
    tipo_riepilogo = definisci_record(
        m, "RiepilogoImpianto", "The summary of a plant's year (torre.anno_impianto).", riepilogo);

    std::vector<campo> campi = {
        {"thin", "hot water, °C: the given, or the one solved for the load"}};
    campi.insert(campi.end(), campi_record_valutazione.begin(), campi_record_valutazione.end());
    campi.insert(
        campi.end(),
        {{"calore_kW", "heat rejected, kW (with a load: cp × water flow × range)"},
         {"frazione_aria", "mean air flow over the full air flow"},
         {"potenza_ventilatori_kW", "mean fan power, kW (NaN without potenza_ventilatori)"},
         {"evaporazione_kg_h", "water evaporated, kg/h"},
         {"deriva_kg_h", "drift, kg/h"},
         {"spurgo_kg_h", "blowdown, kg/h"},
         {"reintegro_kg_h", "make-up, kg/h"},
         {"sopra_setpoint", "the set point was not held at full air"},
         {"gelo", "wet bulb below 0 °C with the fans running"},
         {"mese", "the hour's month, 1 to 12 (int)"},
         {"valutata", "the hour was rated"},
         {"motivi", "list: why each hour was not rated ('' for a rated hour)"},
         {"riepilogo", "RiepilogoImpianto of the run"}});
    tipo_anno = definisci_record(
        m, "AnnoImpianto", "A run of hours as the plant runs the tower (torre.anno_impianto).",
        campi);

    m.attr("aria_minima_predefinita") = 100 * aria_minima_predefinita;
    m.attr("aria_naturale_predefinita") = 100 * aria_naturale_predefinita;
    m.attr("acqua_minima_predefinita") = acqua_minima_predefinita;
    m.def(
        "anno_impianto", anno_impianto, py::arg("tbu"), py::arg("thin"), py::arg("acqua"),
        py::arg("aria"), py::arg("c"), py::arg("m"), py::arg("carico") = py::none(),
        py::arg("setpoint") = py::none(), py::arg("ventilatori") = "variabile",
        py::arg("potenza_ventilatori") = py::none(),
        py::arg("aria_minima") = 100 * aria_minima_predefinita,
        py::arg("aria_naturale") = 100 * aria_naturale_predefinita,
        py::arg("acqua_minima") = py::none(), py::arg("metodo") = "merkel",
        py::arg("tbs") = py::none(), py::arg("mesi") = py::none(),
        py::arg("pressione") = pressione_atmosferica, py::arg("deriva") = deriva_predefinita,
        py::arg("cicli") = cicli_predefiniti, py::arg("lg_minimo") = py::none(),
        py::arg("lg_massimo") = py::none(), py::arg("limite") = py::none(), py::arg("fili") = 0u,
        (std::string(
             "anno_impianto(tbu, thin, acqua, aria, c, m, carico=None, setpoint=None, "
             "ventilatori='variabile', potenza_ventilatori=None, aria_minima=20.0, "
             "aria_naturale=10.0, acqua_minima=None, metodo='merkel', tbs=None, mesi=None, "
             "pressione=101335.0, deriva=0.005, cicli=4.0, lg_minimo=None, lg_massimo=None, "
             "limite=None, fili=0) -> AnnoImpianto\n\n"
             "Rates a run of hours as the plant runs the tower, as torre-cli anno does with "
             "--carico, --setpoint, --ventilatori, --antigelo: hour by hour, with the hours' wet "
             "bulb tbu °C, dry bulb tbs °C (None, or NaN elements: the air saturated at the wet "
             "bulb), water and air flows acqua and aria kg/h (the full air flow), pressure "
             "pressione Pa; numbers stand for every hour.\n\n"
             "Modes:\n"
             "  no carico    fixed inlet: every hour at its inlet water thin °C\n"
             "  carico       heat load, kW: a number for every hour or an array of each hour's "
             "own; the range is carico / (cp × acqua) and the hot water is solved (thin is then "
             "not used and may be None)\n"
             "  setpoint     cold-water set point °C, with a load: the fans hold it.\n"
             "               ventilatori 'variabile': the air reduced down to aria_minima % of "
             "the full flow, the fan power ∝ air³; 'ciclo': the fans at full air for the share of "
             "the hour that holds it, off with aria_naturale % of the air (natural draft) for the "
             "rest; 'nessuno': full air. An hour above the set point at full air is rated at full "
             "air and flagged (sopra_setpoint).\n"
             "  acqua_minima freeze guard, °C (torre.acqua_minima_predefinita is 5): the cold "
             "water held at no less by reducing the air.\n"
             "potenza_ventilatori: the fans' power at full air, kW (without it the fan power is "
             "NaN and the fan energy None). metodo 'merkel' or 'poppe' (c and m of the method's "
             "characteristic, as torre.rating_metodo takes them); deriva % and cicli of the water "
             "balance. mesi: each hour's month 1 to 12 (None: the month of its place in a year of "
             "8760 hours from 1 January, in C order, as for a CSV). limite °C counts the hours "
             "with cold water above it. fili: threads (0: all cores).\n\n"
             "An hour that cannot be rated (the rating refuses it, a load the tower cannot reject, "
             "an hour's own load not above 0) does not stop the run: its results are NaN and "
             "False, valutata is False and motivi holds the program's reason. riepilogo sums the "
             "run and each month as the program's year does. Rules the program refuses (a method "
             "or fan control it does not know, a load not above 0, a set point without a load, "
             "fractions outside (0, 100] %, a month outside 1 to 12) raise ValueError with its "
             "message.\n\n"
             "Fields of AnnoImpianto (arrays over the hours, numbers for a call over numbers):\n"
             "  thin           hot water, °C: the given, or the one solved for the load\n") +
         campi_valutazione +
         "  calore_kW      heat rejected, kW (with a load: cp × water flow × range)\n"
         "  frazione_aria  mean air flow over the full air flow\n"
         "  potenza_ventilatori_kW  mean fan power, kW (NaN without potenza_ventilatori)\n"
         "  evaporazione_kg_h, deriva_kg_h, spurgo_kg_h, reintegro_kg_h  water, kg/h\n"
         "  sopra_setpoint the set point not held at full air\n"
         "  gelo           wet bulb below 0 °C with the fans running\n"
         "  mese           the hour's month, 1 to 12 (integers)\n"
         "  valutata       the hour was rated\n"
         "  motivi         list of str: why an hour was not rated ('' when it was)\n"
         "  riepilogo      RiepilogoImpianto(ore, scartate, thu_minima, thu_media, thu_massima,\n"
         "                 ore_sopra_limite, ore_sopra_setpoint, ore_gelo, energia_mwh,\n"
         "                 energia_ventilatori_mwh, evaporazione_m3, deriva_m3, spurgo_m3,\n"
         "                 reintegro_m3, reintegro_m3_mwh, mesi): hours, cold water °C, heat\n"
         "                 and fan energy MWh, water m³; mesi the twelve MeseImpianto of the\n"
         "                 same sums by month\n\n"
         "Over arrays the hours run on all cores without the GIL; the result of hour i is "
         "that of the call for hour i alone, bit for bit.")
            .c_str());
}

} // namespace torre::python
