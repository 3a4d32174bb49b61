#!/usr/bin/env bash
# Builds Fentra and starts it: the window when there is a display, else the console program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" >&2

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/release/gui/ProjectFentra
fi
echo "Нет графического дисплея: запускаю консольную программу fentra_c_Project." >&2
exec build/release/console/fentra_c_Project
