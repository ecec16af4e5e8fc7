// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page an RTF report declares: A4 portrait with 2 cm margins, so that a word processor
// opens it on the paper Italian offices use instead of its own default (often Letter).
namespace torre {

// Sizes in twentieths of a point (twips): 210 mm × 297 mm, margins of 20 mm.
inline constexpr const char* pagina_rtf_a4 =
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134";

} // namespace torre
