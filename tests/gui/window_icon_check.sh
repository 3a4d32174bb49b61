#!/usr/bin/env bash
# Checks the icon a window gives the window manager (_NET_WM_ICON): exactly one
# picture, 32 x 32, at most 16 colours (transparency counted as one), pixel for
# pixel the program's icon.
# Usage: window_icon_check.sh WINDOW_ID [PICTURE]   (PICTURE: the 32 x 32 XPM source)
set -euo pipefail
window=$1
picture=${2:-$(dirname "${BASH_SOURCE[0]}")/../../packaging/icons/fentra-32.xpm}

# The property as numbers: width, height, then width x height ARGB pixels, for
# each picture in turn.
mapfile -t values < <(xprop -id "$window" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' |
  tr ',' '\n')
((${#values[@]} > 2)) || { echo "FAILED: the window has no _NET_WM_ICON"; exit 1; }
width=${values[0]} height=${values[1]}
echo "_NET_WM_ICON: ${width}x${height}, $((${#values[@]} - 2)) pixels in all"
((width == 32 && height == 32)) || { echo "FAILED: the icon is ${width}x${height}, not 32x32"; exit 1; }
((${#values[@]} == 2 + 32 * 32)) || { echo "FAILED: more than the one 32x32 picture"; exit 1; }

shown=$(printf '%s\n' "${values[@]:2}" | awk '{ printf "%08X\n", $1 }')
colours=$(sort -u <<<"$shown" | wc -l)
echo "colours: $colours"
((colours <= 16)) || { echo "FAILED: $colours colours, more than 16"; exit 1; }

# The picture as the same ARGB numbers: transparent pixels as 0, the others opaque.
expected=$(/usr/bin/convert "$picture" -depth 8 txt:- |
  sed -n 's/^[0-9]*,[0-9]*: *([^)]*) *#\([0-9A-Fa-f]\{6\}\)\([0-9A-Fa-f]\{2\}\)\{0,1\} .*/\1 \2/p' |
  awk '{ if ($2 == "00") print "00000000"; else print "FF" toupper($1) }')
[[ $(wc -l <<<"$expected") -eq 1024 ]] || { echo "FAILED: cannot read $picture"; exit 1; }
if [[ "$shown" != "$expected" ]]; then
  echo "FAILED: the icon differs from $picture in $(paste -d' ' <(echo "$shown") <(echo "$expected") |
    awk '$1 != $2' | wc -l) pixels"
  exit 1
fi
echo "the window's icon is the program's 32x32 picture"
