#!/usr/bin/env bash
# Starts ProjectFentra under a virtual X server, with no window manager or
# with the one named, finds its window by the title, checks where it opened
# (with a window manager: the frame at 437,73 and 768x625 outer, the client
# area that less the frame, and the program's icon; without: the client area
# so), runs "Выполнить" from the
# keyboard (Tab three times from Edit6, then Space), checks that coloured
# lines appeared in the chart and takes a screenshot; clicks "Очистить" and
# checks the lines are gone; clicks "Выполнить" with the fields empty, closes
# the box and types the inputs, which must start in Edit1, and runs them;
# clicks "Закрыть" and expects the program to end with status 0. Between, it
# saves the table from the grid's context menu through the file dialog and
# reads the CSV file back.
#
# Usage: window_under_xvfb.sh PROGRAM SCREENSHOT [WINDOW_MANAGER]
# Exits 77 (skipped) when there is no xvfb-run or no such window manager.
set -euo pipefail

program=$1
screenshot=$2
window_manager=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
REQUIRED_TOOLS="xwininfo xprop $window_manager" run_inside_xvfb "$0" "$@"

unset QT_QPA_PLATFORM
# The program runs in a Russian locale; the tools here need only UTF-8.
export LC_ALL=C.UTF-8
readonly title="Fentra: Вычисление таблицы значений функции."
readonly left=437 top=73

wm_pid=""
if [[ -n "$window_manager" ]]; then
  "$window_manager" >"${screenshot%.*}.wm.log" 2>&1 &
  wm_pid=$!
  # Running once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm_pid" 2>/dev/null || fail "$window_manager ended at start"
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "$window_manager did not start"
  echo "window manager: $window_manager"
fi

start_fentra "$program"
name=$(xdotool getwindowname "$window")
[[ "$name" == "$title" ]] || fail "the window is titled '$name'"
echo "window $window: $name"

# The client area's place and size on the screen, and the frame around it
# (left, right, top, bottom; none without a window manager).
client_geometry() {
  local info
  info=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'; echo)
  fl=${fl:-0} fr=${fr:-0} ft=${ft:-0} fb=${fb:-0}
}
frame_as_designed() {
  ((x - fl == left && y - ft == top && width + fl + fr == 768 && height + ft + fb == 625))
}
# The window fits its client area to the frame once the frame is known.
for _ in $(seq 50); do
  client_geometry
  frame_as_designed && { [[ -z "$window_manager" ]] || ((ft > 0)); } && break
  sleep 0.2
done
echo "client area ${width}x${height} at ${x},${y}; frame left ${fl}, right ${fr}, top ${ft}, bottom ${fb}"
echo "frame $((width + fl + fr))x$((height + ft + fb)) at $((x - fl)),$((y - ft))"
frame_as_designed || fail "the window's frame is not 768x625 at ${left},${top}"
if [[ -n "$window_manager" ]]; then
  ((ft > 0)) || fail "$window_manager gave the window no frame"
else
  ((fl + fr + ft + fb == 0)) || fail "a frame without a window manager"
fi
# The controls are placed in the client area.
readonly origin_x=$x origin_y=$y

# Title bar and task bar show the program's icon, which a window manager reads.
if [[ -n "$window_manager" ]]; then
  bash "$(dirname "${BASH_SOURCE[0]}")/window_icon_check.sh" "$window" || fail "the window's icon"
fi

# Clicks the middle of a control given by its place and size in the window.
click_control() {
  local x=$((origin_x + $1 + $3 / 2)) y=$((origin_y + $2 + $4 / 2))
  xdotool mousemove "$x" "$y"
  sleep 0.3
  xdotool click 1
}

# Pixels of a pure colour inside the chart (368,424 369x153).
count_in_chart() {
  /usr/bin/import -window root -crop "369x153+$((origin_x + 368))+$((origin_y + 424))" -depth 8 txt:- |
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

# Dark (text) pixels inside the grid's fixed corner cell (the grid at 368,280).
corner_text_pixels() {
  /usr/bin/import -window root -crop "84x20+$((origin_x + 371))+$((origin_y + 283))" png:- |
    /usr/bin/convert png:- -colorspace Gray -threshold 40% -format '%[fx:round(w*h*(1-mean))]' info:
}

sleep 0.5
[[ $(count_in_chart '#FF0000') -eq 0 ]] || fail "red in the chart before Execute"
[[ $(corner_text_pixels) -eq 0 ]] || fail "text in the grid's corner cell before Execute"

# By keyboard: from Edit6 the grid, "Очистить", then "Выполнить"; Space presses it.
click_control 160 488 81 26 # Edit6
sleep 0.2
xdotool key --delay 150 Tab Tab Tab space
wait_for_lines shown || fail "no lines drawn in the chart after Tab, Tab, Tab, Space from Edit6"
corner=$(corner_text_pixels)
echo "text pixels in the grid's corner cell: $corner"
((corner > 20)) || fail "the grid's corner cell shows no X/A after Execute"
/usr/bin/import -window root "$screenshot"
echo "screenshot: $screenshot"

# The table saved as CSV from the grid's context menu, through the file dialog.
csv="${screenshot%.*}.csv"
rm -f "$csv"
xdotool mousemove $((origin_x + 368 + 140)) $((origin_y + 280 + 40))
sleep 0.3
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
before=$(shown_windows)
xdotool click 3
for _ in $(seq 50); do
  (($(shown_windows) > before)) && break # the menu is up
  sleep 0.1
done
sleep 0.3
xdotool key --delay 150 Down Down Down Return # "Сохранить как CSV…"
dialog=""
for _ in $(seq 50); do
  # (xdotool matches ASCII names only.)
  dialog=$(xdotool search --onlyvisible --name " CSV$" 2>/dev/null | head -n1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.2
done
[[ -n "$dialog" ]] || fail "no file dialog after the grid's menu item \"Сохранить как CSV…\""
sleep 0.5
xdotool type --delay 20 "$csv"
sleep 0.3
/usr/bin/import -window root "${screenshot%.*}.dialog.png"
xdotool key Return
for _ in $(seq 50); do
  [[ -s "$csv" ]] && break
  sleep 0.2
done
[[ -s "$csv" ]] || fail "no CSV file saved at $csv"
first=$(head -n1 "$csv" | tr -d '\r')
echo "CSV: $(wc -l <"$csv") lines, first: $first"
[[ "$first" == "X/A;A[0]=1;A[1]=2;A[2]=3;A[3]=4" ]] || fail "the CSV file starts '$first'"
[[ $(wc -l <"$csv") -eq 21 ]] || fail "the CSV file has not 21 lines"
grep -q '^X\[0\]=-2;5,12855;' "$csv" || fail "the CSV file lacks the first row's values"

click_control 8 536 97 33 # Button1, "Очистить"
wait_for_lines none || fail "lines left in the chart after Clear"
[[ $(corner_text_pixels) -eq 0 ]] || fail "text in the grid's corner cell after Clear"

# Execute with the empty fields: the box names the empty Xn, and once it is
# closed the typing goes into Edit1. The ten inputs typed from there, along the
# tab order (Edit6, the grid, the three buttons, then Edit7), run again.
before=$(shown_windows)
click_control 120 536 99 33 # Button2, "Выполнить"
for _ in $(seq 50); do
  (($(shown_windows) > before)) && break # the message box is up
  sleep 0.1
done
(($(shown_windows) > before)) || fail "no message box after Execute with empty fields"
sleep 0.3
xdotool key Return
sleep 0.5
printf '%s' "-2	0,25	20	1	4	1					0	8	0,00001	50" | xdotool type --delay 30 --file -
click_control 120 536 99 33 # Button2, "Выполнить"
wait_for_lines shown || fail "the inputs typed after the conversion error's box did not reach Edit1 and on"

click_control 232 536 97 33 # Button3, "Закрыть"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after Close"
trap - EXIT
[[ -z "$wm_pid" ]] || kill "$wm_pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
echo "exit status 0"
