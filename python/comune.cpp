// SPDX-License-Identifier: GPL-3.0-or-later
#include "comune.h"

#include "model/ammissibili.h"
#include "model/pressione.h"
#include "numeric/errori.h"
#include "numeric/testi_numerici.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <thread>

namespace torre::python {

void registra_errori() {
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const errore_aritmetico& e) {
            PyErr_SetString(PyExc_ArithmeticError, utf8(e.what()).c_str());
        } catch (const errore_dati& e) {
            PyErr_SetString(PyExc_ValueError, utf8(e.what()).c_str());
        } catch (const errore_indice& e) {
            PyErr_SetString(PyExc_ValueError, utf8(e.what()).c_str());
        } catch (const errore_file& e) {
            PyErr_SetString(PyExc_OSError, utf8(e.what()).c_str());
        } catch (const errore_programma& e) {
            PyErr_SetString(PyExc_RuntimeError, utf8(e.what()).c_str());
        }
    });
}

py::handle definisci_record(py::module_& m, const char* nome, const char* descrizione,
                            const std::vector<campo>& campi) {
    py::list nomi;
    for (const campo& c : campi) nomi.append(c.nome);
    py::object tipo = py::module_::import("collections")
                          .attr("namedtuple")(nome, nomi, py::arg("module") = "torre");
    tipo.attr("__doc__") = descrizione;
    for (const campo& c : campi) tipo.attr(c.nome).attr("__doc__") = c.descrizione;
    m.attr(nome) = tipo;
    return tipo.release(); // held for the life of the process, never freed after Python
}

void controlla_temperatura(double t, const char* nome) {
    if (const testo p = problema_temperatura(t); !p.empty()) throw errore_dati(nome + (": " + p));
}

void controlla_lg(double lg, const char* nome) {
    if (const testo p = problema_lg(lg); !p.empty()) throw errore_dati(nome + (": " + p));
}

void controlla_pressione(double pressione) {
    if (!pressione_ammessa(pressione))
        throw errore_dati("pressione: " + testo_breve(pressione) + " Pa fuori dal campo da " +
                          testo_breve(pressione_minima_kpa * 1000) + " a " +
                          testo_breve(pressione_massima_kpa * 1000) + " Pa");
}

void controlla_positivo(double v, const char* nome) {
    if (!(v > 0 && std::isfinite(v)))
        throw errore_dati(std::string(nome) + ": deve essere un numero positivo, non " +
                          testo_breve(v));
}

ingressi::ingressi(std::initializer_list<py::handle> valori) {
    // Numbers alone, the common call from a loop, need no arrays.
    if (std::all_of(valori.begin(), valori.end(), [](py::handle v) {
            return py::isinstance<py::float_>(v) || py::isinstance<py::int_>(v);
        })) {
        for (py::handle v : valori) numeri.push_back(v.cast<double>());
        for (const double& x : numeri) dati.push_back(&x);
        n = 1;
        return;
    }
    py::module_ np = py::module_::import("numpy");
    py::list convertiti;
    for (py::handle v : valori) {
        py::array a = np.attr("asarray")(v, py::arg("dtype") = "float64");
        if (py::isinstance<py::array>(v) || a.ndim() > 0) tutti_scalari = false;
        convertiti.append(a);
    }
    py::tuple comuni = np.attr("broadcast_arrays")(*convertiti);
    const py::array primo = comuni[0];
    forma.assign(primo.shape(), primo.shape() + primo.ndim());
    for (py::handle a : comuni) {
        auto c = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(
            np.attr("ascontiguousarray")(a));
        if (!c) throw py::error_already_set();
        dati.push_back(c.data());
        array.push_back(std::move(c));
    }
    n = static_cast<std::size_t>(primo.size());
}

py::array_t<double> ingressi::nuovo(double*& valori) const {
    py::array_t<double> a(forma);
    valori = a.mutable_data();
    return a;
}

py::array_t<bool> ingressi::nuovo_logico(bool*& valori) const {
    py::array_t<bool> a(forma);
    valori = a.mutable_data();
    return a;
}

std::string ingressi::posizione(std::size_t i) const {
    if (forma.size() == 1) return std::to_string(i);
    std::vector<std::size_t> indici(forma.size());
    for (std::size_t k = forma.size(); k-- > 0;) {
        const auto d = static_cast<std::size_t>(forma[k]);
        indici[k] = i % d;
        i /= d;
    }
    std::string s = "(";
    for (std::size_t k = 0; k < indici.size(); ++k)
        s += (k ? ", " : "") + std::to_string(indici[k]);
    return s + ")";
}

namespace {

// Each thread takes at least this many elements: a thread started for fewer costs more than
// it saves.
constexpr std::size_t elementi_per_filo = 1024;

struct guasto {
    std::size_t indice;
    std::exception_ptr errore;
};

// Runs a stretch, stopping at its first failure.
std::optional<guasto> tratto(std::size_t da, std::size_t a,
                             const std::function<void(std::size_t)>& calcola) {
    for (std::size_t i = da; i < a; ++i) {
        try {
            calcola(i);
        } catch (...) {
            return guasto{i, std::current_exception()};
        }
    }
    return std::nullopt;
}

// The program's error again, its message led by where it happened.
[[noreturn]] void rilancia(const guasto& g, const std::string& dove) {
    try {
        std::rethrow_exception(g.errore);
    } catch (const errore_aritmetico& e) {
        throw errore_aritmetico(dove + e.what());
    } catch (const errore_dati& e) {
        throw errore_dati(dove + e.what());
    } catch (const errore_indice& e) {
        throw errore_indice(dove + e.what());
    } catch (const errore_file& e) {
        throw errore_file(dove + e.what());
    } catch (const errore_programma& e) {
        throw errore_programma(dove + e.what());
    }
}

} // namespace

namespace {

std::atomic<unsigned> fili_predefiniti{0};

} // namespace

unsigned imposta_fili(unsigned fili) {
    return fili_predefiniti.exchange(fili);
}

void per_elementi(const ingressi& in, const std::function<void(std::size_t)>& calcola,
                  unsigned fili) {
    per_elementi(in, 0, in.numero(), calcola, fili);
}

void per_elementi(const ingressi& in, std::size_t da, std::size_t a,
                  const std::function<void(std::size_t)>& calcola, unsigned fili) {
    const std::size_t n = a - da;
    if (fili == 0) fili = fili_predefiniti.load();
    if (fili == 0) fili = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t parti = std::clamp<std::size_t>(n / elementi_per_filo, 1, fili);
    std::vector<std::optional<guasto>> guasti(parti);
    {
        py::gil_scoped_release senza_gil;
        std::vector<std::thread> altri;
        for (std::size_t k = 1; k < parti; ++k)
            altri.emplace_back([&, k] {
                guasti[k] = tratto(da + n * k / parti, da + n * (k + 1) / parti, calcola);
            });
        guasti[0] = tratto(da, da + n / parti, calcola);
        for (std::thread& t : altri) t.join();
    }
    for (const auto& g : guasti) {
        if (!g) continue;
        if (in.scalari()) std::rethrow_exception(g->errore);
        rilancia(*g, "elemento " + in.posizione(g->indice) + ": ");
    }
}

py::object risultato(const ingressi& in, py::array_t<double> valori) {
    if (in.scalari()) return py::float_(*valori.data());
    return valori;
}

py::object risultato(const ingressi& in, py::array_t<bool> valori) {
    if (in.scalari()) return py::bool_(*valori.data());
    return valori;
}

} // namespace torre::python
