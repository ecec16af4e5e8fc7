#!/usr/bin/env bash
# Sets up what is missing, builds the program and runs every test.
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$radice/scripts/prepara.sh" build-prova
cd "$radice/build-prova"
ctest --output-on-failure -j "$(nproc)" --timeout 600
