#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and runs every test.
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$radice/scripts/prepara.sh" build-prova
cd "$radice/build-prova"
ctest --output-on-failure -j "$(nproc)" --timeout 600 | tee "$radice/build-prova/prova-principale.log"

# Then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# fuzzing run of the tower file reader, the number texts, the table processing and the
# Collaudo file reader.
falliti=()
bash "$radice/scripts/sanitizzatori.sh" build-asan || falliti+=(sanitizzatori)
bash "$radice/scripts/fuzz.sh" build-fuzz || falliti+=(fuzzing)

# The main run's summary comes again at the end, where it is looked for.
echo
echo "torre: riepilogo della prova principale:"
grep -E 'tests passed|tests failed|Total Test time' "$radice/build-prova/prova-principale.log"
if ((${#falliti[@]})); then
  echo "torre: prova FALLITA in: ${falliti[*]} (vedi sopra)"
  exit 1
fi
echo "torre: prova superata (anche sanitizzatori e fuzzing)"
