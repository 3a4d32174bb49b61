#!/usr/bin/env bash
# Starts ProjectFentra under a virtual X server with no window manager, finds
# its window by the title, checks where it opened, runs "Выполнить" from the
# keyboard (Tab three times from Edit6, then Space), checks that coloured
# lines appeared in the chart and takes a screenshot; clicks "Очистить" and
# checks the lines are gone, clicks "Закрыть" and expects the program to end
# with status 0.
#
# Usage: window_under_xvfb.sh PROGRAM SCREENSHOT
# Exits 77 (skipped) when there is no xvfb-run.
set -euo pipefail

program=$1
screenshot=$2

if [[ "${FENTRA_INSIDE_XVFB:-}" != 1 ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is missing: skipped"
    exit 77
  fi
  export FENTRA_INSIDE_XVFB=1
  # A second attempt on a fresh server: a virtual X server that starts slowly on
  # a loaded machine is no fault of the program. Each attempt says why it failed.
  for attempt in 1 2; do
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@" || status=$?
    [[ $status -eq 0 ]] && exit 0
    echo "attempt $attempt failed with status $status"
  done
  exit 1
fi

unset QT_QPA_PLATFORM
# The program runs in a Russian locale; the tools here need only UTF-8.
export LC_ALL=C.UTF-8
readonly title="Fentra: Вычисление таблицы значений функции."
readonly left=437 top=73
fail() { echo "FAILED: $*"; exit 1; }

LC_ALL=ru_RU.UTF-8 "$program" </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name "^Fentra: " 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.2
done
[[ -n "$window" ]] || fail "no visible window titled '$title'"
name=$(xdotool getwindowname "$window")
[[ "$name" == "$title" ]] || fail "the window is titled '$name'"
echo "window $window: $name"

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Position: ${left},${top} " <<<"$geometry" || fail "the window is not at ${left},${top}"
grep -q "Geometry: 768x625" <<<"$geometry" || fail "the window is not 768x625"

# Clicks the middle of a control given by its place and size in the window.
click_control() {
  local x=$((left + $1 + $3 / 2)) y=$((top + $2 + $4 / 2))
  xdotool mousemove "$x" "$y"
  sleep 0.3
  xdotool click 1
}

# Pixels of a pure colour inside the chart (368,424 369x153).
count_in_chart() {
  /usr/bin/import -window root -crop "369x153+$((left + 368))+$((top + 424))" -depth 8 txt:- |
    grep -ci "$1 " || true
}

# Waits until the chart shows red and blue lines (or not, with "none").
wait_for_lines() {
  local red=0 blue=0
  for _ in $(seq 50); do
    sleep 0.2
    red=$(count_in_chart '#FF0000')
    blue=$(count_in_chart '#0000FF')
    if [[ $1 == none ]]; then
      ((red == 0 && blue == 0)) && break
    else
      ((red > 20 && blue > 20)) && break
    fi
  done
  echo "chart pixels: red $red, blue $blue, green $(count_in_chart '#008000'), yellow $(count_in_chart '#FFFF00')"
  if [[ $1 == none ]]; then
    ((red == 0 && blue == 0))
  else
    ((red > 20 && blue > 20))
  fi
}

sleep 0.5
[[ $(count_in_chart '#FF0000') -eq 0 ]] || fail "red in the chart before Execute"

# By keyboard: from Edit6 the grid, "Очистить", then "Выполнить"; Space presses it.
click_control 160 488 81 26 # Edit6
sleep 0.2
xdotool key --delay 150 Tab Tab Tab space
wait_for_lines shown || fail "no lines drawn in the chart after Tab, Tab, Tab, Space from Edit6"
/usr/bin/import -window root "$screenshot"
echo "screenshot: $screenshot"

click_control 8 536 97 33 # Button1, "Очистить"
wait_for_lines none || fail "lines left in the chart after Clear"

click_control 232 536 97 33 # Button3, "Закрыть"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after Close"
trap - EXIT
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
echo "exit status 0"
