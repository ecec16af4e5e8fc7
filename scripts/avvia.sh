#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and starts the desktop program `torre`.
set -euo pipefail
radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$radice/scripts/prepara.sh" build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "torre: nessun display grafico disponibile (DISPLAY non impostata)." >&2
  echo "       Avviare il programma da una sessione grafica, oppure usare torre-cli:" >&2
  echo "       $radice/build/torre-cli --help" >&2
  exit 1
fi
exec "$radice/build/torre" "$@"
