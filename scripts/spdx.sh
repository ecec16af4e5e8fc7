#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence identifier on the first line of every source file that lacks it (after
# a "#!" line, and after a Python coding line that follows it, which must stay first);
# with --controlla only lists the files without it and fails. Running it twice changes
# nothing. The folder is the sources' root, or the one given after the option.
set -euo pipefail

licenza=GPL-3.0-or-later
controlla=0
if [[ "${1:-}" == "--controlla" ]]; then
  controlla=1
  shift
fi
radice=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$radice"

# The sources: C++ with "//", CMake, shell and Python with "#". In a git tree, the files
# git knows and the new ones it does not ignore; elsewhere, all but build folders. Never in
# hidden folders.
elenco() {
  local modelli=('*.cpp' '*.h' '*.hpp' '*.cc' '*.c' '*.py' '*.sh' '*.cmake' '*CMakeLists.txt')
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "${modelli[@]}" |
      grep -v '\(^\|/\)\.' | sort -u
  else
    local nomi=()
    for m in "${modelli[@]}"; do nomi+=(-o -name "$m"); done
    find . \( -path './build*' -o -name '.?*' -o -name __pycache__ \) -prune \
      -o -type f \( "${nomi[@]:1}" \) -print | sed 's|^\./||' | sort
  fi
}

commento() {
  case "$1" in
    *.cpp | *.h | *.hpp | *.cc | *.c) echo "// SPDX-License-Identifier: $licenza" ;;
    *) echo "# SPDX-License-Identifier: $licenza" ;;
  esac
}

# How many lines must stay above the identifier: the "#!" line, and a Python coding line.
righe_prima() {
  local prima seconda
  prima=$(sed -n 1p "$1")
  [[ "$prima" == '#!'* ]] || { echo 0; return; }
  seconda=$(sed -n 2p "$1")
  if [[ "$1" == *.py && "$seconda" =~ ^[[:space:]]*#.*coding[:=] ]]; then echo 2; else echo 1; fi
}

mancanti=()
diverse=()
while IFS= read -r f; do
  [[ -f "$f" && ! -L "$f" ]] || continue
  riga=$(commento "$f")
  n=$(righe_prima "$f")
  [[ "$(sed -n "$((n + 1))p" "$f")" == "$riga" ]] && continue
  if head -n 5 "$f" | grep -q 'SPDX-License-Identifier:'; then
    diverse+=("$f")
  elif ((controlla)); then
    mancanti+=("$f")
  elif [[ ! -s "$f" ]]; then
    echo "$riga" >"$f"
  elif ((n == 0)); then
    sed -i "1i $riga" "$f"
  else
    sed -i "${n}a $riga" "$f"
  fi
done < <(elenco)

for f in "${mancanti[@]}"; do echo "senza identificatore di licenza: $f"; done
for f in "${diverse[@]}"; do
  echo "identificatore di licenza diverso da $licenza o fuori posto: $f"
done
if ((${#mancanti[@]} + ${#diverse[@]})); then
  exit 1
fi
((controlla)) && echo "licenza: ogni sorgente porta SPDX-License-Identifier: $licenza"
exit 0
