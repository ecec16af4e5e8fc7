// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts of torre-cli: the whole help, and each command's own part.
#include <string>

namespace torre::cli {

// `torre-cli --help`: every command, its options, the formats and the exit statuses.
std::string uso_completo();

// `torre-cli COMANDO --help`: that command's part with the options it takes.
std::string uso_comando(const std::string& comando);

// The line after a usage error: where the help is.
std::string suggerimento(const std::string& comando);

// `--version`.
std::string versione();

} // namespace torre::cli
