#!/usr/bin/env bash
# The icon files kept in the repository (the theme's PNG files, the Windows
# icon) are exactly what fentra_draw_icons draws from their sources today, and
# none is missing or left over.
# Usage: icons_as_drawn_check.sh DRAWER ICON_FOLDER
set -euo pipefail
drawer=$1
icons=$2
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

QT_QPA_PLATFORM=offscreen "$drawer" "$icons" "$drawn" 2>&1 | grep -v XDG_RUNTIME_DIR || true
[[ -s "$drawn/fentra.ico" ]] || { echo "FAILED: nothing drawn"; exit 1; }

list() { (cd "$1" && find hicolor fentra.ico -type f | sort); }
if [[ "$(list "$drawn")" != "$(list "$icons")" ]]; then
  echo "FAILED: the kept icon files are not the drawn ones:"
  diff <(list "$icons") <(list "$drawn") || true
  exit 1
fi
failed=0
while read -r file; do
  if ! cmp -s "$drawn/$file" "$icons/$file"; then
    echo "FAILED: $file differs from what its sources draw (redraw it: see packaging/icons/CMakeLists.txt)"
    failed=1
  fi
done < <(list "$drawn")
((failed == 0)) && echo "$(list "$drawn" | wc -l) icon files as drawn"
exit $failed
