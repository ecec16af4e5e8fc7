// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window of the program, created at start-up.
#include "plot/grafgen.h"

namespace torre {

extern TForm8* Form8;

} // namespace torre
