#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix PREFIX (made on first use).
# Usage: wine64-run.sh PREFIX PROGRAM.exe [arguments...]
set -euo pipefail
prefix=$1
shift
wine=${FENTRA_WINE:-/usr/lib/wine/wine64}
export WINEPREFIX=$prefix WINEDEBUG=-all
# No Mono or Gecko installers, and no window for them.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Making the prefix takes a few seconds and prints Wine's notes about it; tests
# started side by side wait for the one that makes it.
if [[ ! -e "$prefix/system.reg" ]]; then
  mkdir -p "$prefix"
  (
    flock 9
    if [[ ! -e "$prefix/system.reg" ]]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "${wine%/*}/wineserver" --wait 2>/dev/null || true
    fi
  ) 9>"$prefix.lock"
fi
exec "$wine" "$@"
