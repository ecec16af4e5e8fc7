// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts read from files (a tower's name, a cell) may hold control characters: sent raw to
// a terminal they would move the cursor, change colours or retitle the window. On a
// terminal they are shown escaped instead; a file or a pipe gets the bytes unchanged.
#include <iosfwd>
#include <string>
#include <string_view>

namespace torre::cli {

// The UTF-8 text with every control character but the line feed written as \xHH (C0 and
// DEL) or \uHHHH (C1).
std::string escapa_controlli(std::string_view utf8_testo);

// From now on, std::cout and std::cerr escape control characters when they are terminals.
void proteggi_terminali();

} // namespace torre::cli
