#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc, no Qt, no benchmarks) in its own folder and runs the tests: a memory error, a leak
# or undefined behaviour anywhere in them fails the run. The folder is $1 (build-asan).
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cartella="$radice/${1:-build-asan}"

inizio=$SECONDS
cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORRE_SANITIZE=address,undefined -DTORRE_QT=OFF -DTORRE_BENCH=OFF -DTORRE_FUZZ=OFF \
  >/dev/null
cmake --build "$cartella" -j "$(nproc)"
compilato=$SECONDS

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$cartella"
ctest --output-on-failure -j "$(nproc)" --timeout 900
echo "torre: sanitizzatori superati (compilazione $((compilato - inizio)) s, prove $((SECONDS - compilato)) s)"
