// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A locale set for a test's duration (LC_ALL), the previous one restored after it. Needs no
// layer of the program, so the tests of every layer can use it.
#include <clocale>
#include <string>

namespace torre::prova {

class locale_temporaneo {
  public:
    explicit locale_temporaneo(const char* nome)
        : precedente(std::setlocale(LC_ALL, nullptr)),
          riuscito(std::setlocale(LC_ALL, nome) != nullptr) {}
    ~locale_temporaneo() { std::setlocale(LC_ALL, precedente.c_str()); }
    locale_temporaneo(const locale_temporaneo&) = delete;
    locale_temporaneo& operator=(const locale_temporaneo&) = delete;
    bool attivo() const { return riuscito; }

  private:
    std::string precedente;
    bool riuscito;
};

} // namespace torre::prova
