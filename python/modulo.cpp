// SPDX-License-Identifier: GPL-3.0-or-later
// The module `torre`: the physics of the program (psychrometrics, Merkel, rating, KaV/L,
// demand curves, the characteristic's fit, the acceptance test, a year of hours, also as the
// plant runs the tower) as Python functions over numbers and NumPy arrays.
#include "comune.h"

PYBIND11_MODULE(torre, m) {
    using namespace torre::python;
    m.doc() = "Thermal rating of wet cooling towers by the Merkel method.\n\n"
              "Temperatures in °C, pressures in Pa, flows in kg/h (kg/s for measured points), "
              "humidity ratio in g/kg of dry air, enthalpy in kJ/kg of dry air. Functions take "
              "numbers or NumPy arrays; results are numbers, arrays or named tuples. Inputs the "
              "program refuses raise ValueError (ArithmeticError for a calculation without a "
              "finite result) with the program's Italian message.";
    // Each docstring opens with its own signature, in the names and units of the program.
    py::options opzioni;
    opzioni.disable_function_signatures();
    registra_errori();
    registra_psicrometria(m);
    registra_merkel(m);
    registra_rating(m);
    registra_kavl(m);
    registra_domanda(m);
    registra_adattamento(m);
    registra_collaudo(m);
    registra_anno(m);
    registra_poppe(m);
    registra_anno_impianto(m);
    m.def("imposta_fili", imposta_fili, py::arg("fili"),
          "imposta_fili(fili) -> int\n\n"
          "The threads every function over large arrays uses from now on when its own fili "
          "is 0: 0 for every core (the start), 1 for the calling thread alone. Gives the "
          "previous setting.");
}
