// SPDX-License-Identifier: GPL-3.0-or-later
#include "piattaforma/rtf.h"

#include "piattaforma/file_testo.h"
#include "piattaforma/pagina_rtf.h"

#include <cstdio>

namespace torre {

std::string testo_rtf(const std::vector<testo>& righe) {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                      "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n";
    out += std::string(pagina_rtf_a4) + "\r\n\\pard\\plain\\f0\\fs24 ";
    for (const auto& riga : righe) {
        for (char ch : riga) {
            auto b = static_cast<unsigned char>(ch);
            if (ch == '\\' || ch == '{' || ch == '}') {
                out += '\\';
                out += ch;
            } else if (b >= 0x80 || b < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\'%02x", b);
                out += esc;
            } else {
                out += ch;
            }
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

void scrivi_rtf(const std::string& percorso, const std::vector<testo>& righe) {
    scrivi_file_sicuro(percorso, testo_rtf(righe));
}

} // namespace torre
