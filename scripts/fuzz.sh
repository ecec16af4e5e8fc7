#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (clang) and runs each for a short, bounded time over a copy
# of its corpus fuzz/corpus/<target>/ (seeds and the inputs of past crashes, which run
# first). Any crash, sanitizer report, leak, timeout or excess memory fails the script; the
# input that caused it is kept in <folder>/artefatti/. The folder is $1 (build-fuzz); the
# seconds per target are TORRE_FUZZ_SECONDI (60).
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cartella="$radice/${1:-build-fuzz}"
secondi=${TORRE_FUZZ_SECONDI:-60}

cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++ -DTORRE_FUZZ=ON -DTORRE_QT=OFF -DTORRE_TEST=OFF \
  -DTORRE_BENCH=OFF >/dev/null
cmake --build "$cartella" -j "$(nproc)"

artefatti="$cartella/artefatti"
registri="$cartella/registri"
mkdir -p "$artefatti" "$registri"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

falliti=()
for corpus in "$radice"/fuzz/corpus/*/; do
  nome=$(basename "$corpus")
  programma="$cartella/fuzz/fuzz_$nome"
  [[ -x "$programma" ]] || { echo "torre: manca il bersaglio fuzz_$nome"; falliti+=("$nome"); continue; }
  copia="$lavoro/$nome"
  mkdir -p "$copia"
  cp -R "$corpus". "$copia/"
  registro="$registri/$nome.log"
  if ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    "$programma" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$artefatti/$nome-" "$copia" \
      >"$registro" 2>&1; then
    esecuzioni=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro")
    echo "torre: fuzz_$nome: nessun errore in ${esecuzioni:-?} esecuzioni (${secondi} s)"
  else
    echo "torre: fuzz_$nome: ERRORE (registro completo: $registro)"
    grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse|RELOAD)' "$registro" | tail -n 60
    falliti+=("$nome")
  fi
done

if ((${#falliti[@]})); then
  echo "torre: fuzzing FALLITO per: ${falliti[*]}; gli ingressi sono in $artefatti/"
  exit 1
fi
echo "torre: fuzzing superato"
