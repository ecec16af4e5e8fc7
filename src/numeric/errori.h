// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One error model for the whole program: every failure that ends a command is one of
// these, carrying the Italian message (Windows-1252) that the general error report shows.
#include <stdexcept>
#include <string>

namespace torre {

class errore_programma : public std::runtime_error {
  public:
    explicit errore_programma(const std::string& messaggio) : std::runtime_error(messaggio) {}
};

// A value typed by the user that the command cannot work with.
class errore_dati : public errore_programma {
    using errore_programma::errore_programma;
};

// A file that cannot be read, created or written.
class errore_file : public errore_programma {
    using errore_programma::errore_programma;
};

// Division by zero, invalid operation or overflow in a calculation.
class errore_aritmetico : public errore_programma {
    using errore_programma::errore_programma;
};

// An index or a count outside its limits.
class errore_indice : public errore_programma {
    using errore_programma::errore_programma;
};

} // namespace torre
