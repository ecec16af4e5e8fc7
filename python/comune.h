// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of the module shares: the program's errors as Python exceptions, records
// as named tuples, the checks of the arguments, and the running of a function over NumPy
// arrays on all cores with the GIL released. Docstrings are UTF-8 (Python reads them);
// messages are the program's Windows-1252 texts (latino()), converted at the edge.
#include "numeric/testo.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace torre::python {

namespace py = pybind11;

// Raises errore_dati, errore_indice as ValueError, errore_aritmetico as ArithmeticError,
// errore_file as OSError, in UTF-8.
void registra_errori();

// A record type: a named tuple of the module with its documentation and that of each field.
struct campo {
    const char* nome;
    const char* descrizione;
};
py::handle definisci_record(py::module_& m, const char* nome, const char* descrizione,
                            const std::vector<campo>& campi);

// The argument `nome` as the program would name a field; an errore_dati otherwise.
void controlla_temperatura(double t, const char* nome);
void controlla_lg(double lg, const char* nome = "lg");
void controlla_pressione(double pressione);
void controlla_positivo(double v, const char* nome);

// Arguments (Python numbers or array-likes) broadcast together as NumPy does, as contiguous
// float64 arrays of one shape.
class ingressi {
  public:
    explicit ingressi(std::initializer_list<py::handle> valori);
    std::size_t numero() const { return n; }
    // Whether every argument was a number: the results are then numbers too.
    bool scalari() const { return tutti_scalari; }
    double operator()(std::size_t argomento, std::size_t i) const { return dati[argomento][i]; }
    // A new float64 array of the arguments' shape, and where its values go.
    py::array_t<double> nuovo(double*& valori) const;
    py::array_t<bool> nuovo_logico(bool*& valori) const;
    // The element i as NumPy's multi-index, for a message.
    std::string posizione(std::size_t i) const;

  private:
    std::vector<double> numeri; // the arguments, when all are numbers
    std::vector<py::array_t<double>> array;
    std::vector<const double*> dati;
    std::vector<py::ssize_t> forma;
    std::size_t n = 0;
    bool tutti_scalari = true;
};

// Runs calcola(i) for i in [0, n), the GIL released, split over `fili` threads (0: those of
// imposta_fili, or every core) when n is large. The first element (lowest i) that throws a
// program's error ends the call with that error, its message led by the element's position
// when the call is over arrays; the others are left as they are.
void per_elementi(const ingressi& in, const std::function<void(std::size_t)>& calcola,
                  unsigned fili = 0);
// The same over the elements [da, a) alone: a long run taken a stretch at a time.
void per_elementi(const ingressi& in, std::size_t da, std::size_t a,
                  const std::function<void(std::size_t)>& calcola, unsigned fili = 0);

// The threads a call with fili 0 uses from now on (0: every core); gives the previous.
unsigned imposta_fili(unsigned fili);

// A result field: a Python float for a call over numbers, the array otherwise.
py::object risultato(const ingressi& in, py::array_t<double> valori);
py::object risultato(const ingressi& in, py::array_t<bool> valori);

// Docstring fragment shared by the vectorised functions.
inline constexpr const char* nota_vettori =
    "\n\nEvery argument may be a number or an array (NumPy broadcasting); over arrays the "
    "result has their shape and the work runs on all cores without the GIL.";

// A function of the arguments' element i as a result over them: a number, or an array of
// their shape.
template <class F> py::object calcola(const ingressi& in, F f, unsigned fili = 0) {
    double* v = nullptr;
    py::array_t<double> a = in.nuovo(v);
    per_elementi(
        in, [&](std::size_t i) { v[i] = f(i); }, fili);
    return risultato(in, std::move(a));
}

// The record of a KaV/L by Chebyshev's rule (KavL), once registra_kavl has made it.
py::handle tipo_kavl();

// The subjects of the module, each adding its functions and records.
void registra_psicrometria(py::module_& m);
void registra_merkel(py::module_& m);
void registra_rating(py::module_& m);
void registra_kavl(py::module_& m);
void registra_domanda(py::module_& m);
void registra_adattamento(py::module_& m);
void registra_collaudo(py::module_& m);
void registra_anno(py::module_& m);
void registra_poppe(py::module_& m);
void registra_anno_impianto(py::module_& m);

} // namespace torre::python
