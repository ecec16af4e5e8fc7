// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the buttons, by the names the windows give them. They are drawn here or
// taken from the style, so the program carries no image files.
#include <QIcon>
#include <string>

namespace torre {

// The picture named `nome`; a null icon for "" or a name this program does not know.
QIcon icona(const std::string& nome);

} // namespace torre
