#!/usr/bin/env bash
# Builds Fentra's two programs and starts one: the window when there is a
# display, else the console program. Installs only what building and running
# them needs, and builds nothing else (no tests, no benchmarks), in build/programs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh run >&2
cmake --preset programs >/dev/null
cmake --build --preset programs -j"$(nproc)" >&2

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  source scripts/window_locale.sh
  mapfile -t locale_env < <(window_locale_env)
  exec env "${locale_env[@]}" build/programs/gui/ProjectFentra
fi
echo "Нет графического дисплея: запускаю консольную программу fentra_c_Project." >&2
exec build/programs/console/fentra_c_Project
