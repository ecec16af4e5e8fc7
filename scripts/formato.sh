#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks (or with --correggi rewrites) the C++ sources against the checked-in .clang-format.
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$radice"
mapfile -t sorgenti < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'python/*.cpp' 'python/*.h' 2>/dev/null || find src tests bench fuzz python -name '*.cpp' -o -name '*.h')
if [[ "${1:-}" == "--correggi" ]]; then
  clang-format -i "${sorgenti[@]}"
else
  clang-format --dry-run --Werror "${sorgenti[@]}"
  echo "formato: ${#sorgenti[@]} file conformi a .clang-format"
fi
