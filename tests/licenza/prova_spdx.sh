#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx.sh on a small tree: where the identifier goes in each kind of source, what is
# left alone, that a second run changes nothing, and what the check reports.
set -euo pipefail
spdx=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/spdx.sh
albero=$(mktemp -d)
trap 'rm -rf "$albero"' EXIT
errori=0
atteso() { # file, expected content
  if [[ "$(cat "$albero/$1")" != "$2" ]]; then
    echo "FALLITO $1:"; cat "$albero/$1"; echo "--- atteso:"; echo "$2"; errori=1
  fi
}

c='// SPDX-License-Identifier: GPL-3.0-or-later'
s='# SPDX-License-Identifier: GPL-3.0-or-later'
prepara() {
  rm -rf "${albero:?}"/* "$albero"/.[!.]*
  mkdir -p "$albero"/{src,scripts,build/src,.nascosta,dati}
  printf '// Il modulo.\nint a;\n' >"$albero/src/a.cpp"
  printf '%s\n#pragma once\n' "$c" >"$albero/src/gia.h"
  : >"$albero/src/vuoto.cpp"
  printf 'int senza_a_capo;' >"$albero/src/b.cpp"
  printf '#!/usr/bin/env bash\necho ciao\n' >"$albero/scripts/x.sh"
  chmod 755 "$albero/scripts/x.sh"
  printf '#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n"""Doc."""\n' >"$albero/scripts/y.py"
  printf '"""Doc."""\n' >"$albero/scripts/z.py"
  printf 'project(p)\n' >"$albero/CMakeLists.txt"
  printf 'int b;\n' >"$albero/build/src/c.cpp"
  printf 'int d;\n' >"$albero/.nascosta/d.cpp"
  printf 'dati\n' >"$albero/dati/torre1.tor"
}

controlla_albero() { # the tree after the script ran, in both kinds of listing
  atteso src/a.cpp "$c"$'\n// Il modulo.\nint a;'
  atteso src/gia.h "$c"$'\n#pragma once'
  atteso src/vuoto.cpp "$c"
  atteso src/b.cpp "$c"$'\nint senza_a_capo;'
  atteso scripts/x.sh $'#!/usr/bin/env bash\n'"$s"$'\necho ciao'
  atteso scripts/y.py $'#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n'"$s"$'\n"""Doc."""'
  atteso scripts/z.py "$s"$'\n"""Doc."""'
  atteso CMakeLists.txt "$s"$'\nproject(p)'
  atteso build/src/c.cpp 'int b;'
  atteso .nascosta/d.cpp 'int d;'
  atteso dati/torre1.tor 'dati'
  [[ -x "$albero/scripts/x.sh" ]] || { echo "FALLITO: x.sh non e' piu' eseguibile"; errori=1; }
}

firma() { (cd "$albero" && find . -type f -not -path './.git/*' | sort | xargs md5sum); }

for modo in cartella git; do
  prepara
  if [[ $modo == git ]]; then
    git -C "$albero" init -q
    printf '/build*/\n' >"$albero/.gitignore"
    git -C "$albero" add src/a.cpp scripts/x.sh # known to git; the others are new files
  fi
  # Before: the check fails and names every unmarked source, and only those.
  if elenco=$(bash "$spdx" --controlla "$albero"); then
    echo "FALLITO ($modo): il controllo passa su sorgenti senza identificatore"; errori=1
  fi
  attese=(src/a.cpp src/vuoto.cpp src/b.cpp scripts/x.sh scripts/y.py scripts/z.py CMakeLists.txt)
  for f in "${attese[@]}"; do
    grep -qx "senza identificatore di licenza: $f" <<<"$elenco" ||
      { echo "FALLITO ($modo): $f non elencato"; errori=1; }
  done
  if [[ $(grep -c . <<<"$elenco") -ne ${#attese[@]} ]]; then
    echo "FALLITO ($modo): elenco inatteso:"; echo "$elenco"; errori=1
  fi
  bash "$spdx" "$albero" >/dev/null
  controlla_albero
  prima=$(firma)
  bash "$spdx" "$albero" >/dev/null
  [[ "$(firma)" == "$prima" ]] || { echo "FALLITO ($modo): la seconda passata cambia i file"; errori=1; }
  bash "$spdx" --controlla "$albero" >/dev/null || { echo "FALLITO ($modo): controllo dopo"; errori=1; }
done

# Another licence, or the identifier out of its place, is reported and never doubled.
prepara
printf '// SPDX-License-Identifier: MIT\nint e;\n' >"$albero/src/e.cpp"
printf '// Il modulo.\n%s\nint f;\n' "$c" >"$albero/src/f.cpp"
if uscita=$(bash "$spdx" "$albero"); then
  echo "FALLITO: un'altra licenza passa"; errori=1
fi
for f in src/e.cpp src/f.cpp; do
  grep -q "fuori posto: $f" <<<"$uscita" || { echo "FALLITO: $f non segnalato"; errori=1; }
done
atteso src/e.cpp $'// SPDX-License-Identifier: MIT\nint e;'
atteso src/f.cpp $'// Il modulo.\n'"$c"$'\nint f;'
atteso src/a.cpp "$c"$'\n// Il modulo.\nint a;'

((errori == 0)) && echo "spdx.sh: tutti i casi corretti"
exit "$errori"
