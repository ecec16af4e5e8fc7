// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Italian words of the program, as its catalogue knows them: the words of the Italian
// texts that no English text uses (so not "file", "Merkel", "kg", "NTU"). A text shown in
// English that still holds one of them was left in Italian. Names that stay the same in both
// languages (options, identifiers and members, paths and files) are set aside first.
#include "numeric/lingua.h"

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace torre::prova {

// The words of a text (runs of two letters or more, a UTF-8 letter taken whole), ASCII
// letters in lower case.
inline std::vector<std::string> parole_di(const std::string& t) {
    std::vector<std::string> r;
    std::string p;
    for (const char c : t + " ") {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalpha(b) != 0 || b >= 0x80) {
            p += static_cast<char>(std::tolower(b));
            continue;
        }
        if (p.size() >= 2) r.push_back(p);
        p.clear();
    }
    return r;
}

// The text without what is a name in both languages: options ("--potenza-ventilatori"),
// identifiers and members ("portata_acqua_kg_h", "progetto.portata", a JSON member
// "\"comando\""), paths and files ("app/stato.h", "*.csv"), Qt placeholders ("%1").
inline std::string senza_nomi(const std::string& t) {
    static const std::regex nomi(
        R"(--?[A-Za-z][A-Za-z0-9=-]*|"[A-Za-z_]+"|[^\s"'(),;:=\[\]{}]*[_./*\\][^\s"'(),;:=\[\]{}]*|%[0-9])");
    return std::regex_replace(t, nomi, " ");
}

inline const std::set<std::string>& parole_italiane() {
    static const std::set<std::string> italiane = [] {
        std::set<std::string> it, en;
        for (const auto& v : catalogo_inglese()) {
            for (auto& p : parole_di(senza_nomi(std::string(v.italiano)))) it.insert(p);
            for (auto& p : parole_di(senza_nomi(std::string(v.inglese)))) en.insert(p);
        }
        for (const auto& p : en) it.erase(p);
        return it;
    }();
    return italiane;
}

// The Italian words of a UTF-8 text, names aside.
inline std::vector<std::string> italiane_in(const std::string& t) {
    std::vector<std::string> r;
    for (auto& p : parole_di(senza_nomi(t)))
        if (parole_italiane().count(p) != 0) r.push_back(p);
    return r;
}

} // namespace torre::prova
