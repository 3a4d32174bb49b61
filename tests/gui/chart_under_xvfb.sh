#!/usr/bin/env bash
# The chart of the real window under a virtual X server, driven by the mouse:
# after "Выполнить", a rectangle dragged down and right zooms in (the chart's
# picture changes), hovering on the red line shows the point's readout beside
# the pointer, a rectangle dragged up and left gives back the first picture,
# and the chart's "Сохранить изображение…" writes a PNG through the file
# dialog (the name typed without its extension), three times the chart's size. Screenshots go beside SCREENSHOT_BASE.
#
# Usage: chart_under_xvfb.sh PROGRAM SCREENSHOT_BASE
# Exits 77 (skipped) when there is no xvfb-run.
set -euo pipefail

program=$1
base=$2

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
run_inside_xvfb "$0" "$@"

unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8

start_fentra "$program"
info=$(xwininfo -id "$window")
ox=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
oy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
# The chart: 368,424 369x153 in the window.
readonly cx=$((ox + 368)) cy=$((oy + 424)) cw=369 ch=153

chart_picture() { /usr/bin/import -window root -crop "${cw}x${ch}+${cx}+${cy}" -depth 8 "$1"; }
same_picture() { [[ $(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
# The first red pixel of the chart's plot (left of the legend), on the screen.
red_pixel() {
  /usr/bin/import -window root -crop "$((cw - 100))x${ch}+${cx}+${cy}" -depth 8 txt:- |
    awk -F'[,: ]+' '/#FF0000/ {print $1 + '"$cx"', $2 + '"$cy"'; exit}'
}
drag() { # button x1 y1 x2 y2, in the chart
  xdotool mousemove $((cx + $2)) $((cy + $3))
  sleep 0.3
  xdotool mousedown "$1"
  sleep 0.1
  xdotool mousemove $((cx + ($2 + $4) / 2)) $((cy + ($3 + $5) / 2))
  sleep 0.1
  xdotool mousemove $((cx + $4)) $((cy + $5))
  sleep 0.1
  xdotool mouseup "$1"
  sleep 0.8
}

sleep 0.5
xdotool mousemove $((ox + 120 + 49)) $((oy + 536 + 16))
sleep 0.3
xdotool click 1 # "Выполнить"
for _ in $(seq 50); do
  [[ -n "$(red_pixel)" ]] && break
  sleep 0.2
done
[[ -n "$(red_pixel)" ]] || fail "no red line after Execute"
sleep 0.5
chart_picture "$base.before.png"

drag 1 120 40 250 110
chart_picture "$base.zoomed.png"
same_picture "$base.before.png" "$base.zoomed.png" && fail "the chart did not change after a zoom rectangle"
/usr/bin/import -window root -crop "${cw}x$((ch + 60))+${cx}+${cy}" "$base.zoomed.screen.png"

# A red pixel in the middle of the plot.
read -r rx ry < <(/usr/bin/import -window root -crop "60x${ch}+$((cx + 150))+${cy}" -depth 8 txt:- |
  awk -F'[,: ]+' '/#FF0000/ {print $1 + '"$((cx + 150))"', $2 + '"$cy"'; exit}')
[[ -n "${rx:-}" ]] || fail "no red line in the zoomed chart"
xdotool mousemove "$rx" "$ry"
sleep 0.2
xdotool mousemove $((rx + 1)) "$ry"
sleep 1.5
/usr/bin/import -window root -crop "${cw}x${ch}+${cx}+${cy}" -depth 8 "$base.readout.png"
# The tip is drawn inside the chart beside the pointer, black text on the
# tooltip colour: the picture there changed from the zoomed one.
tip_pixels=$(/usr/bin/compare -metric AE "$base.zoomed.png" "$base.readout.png" null: 2>&1 || true)
echo "readout screenshot: $base.readout.png ($tip_pixels pixels changed)"
((tip_pixels > 200)) || fail "no readout beside the pointer on the red line"

drag 1 250 110 120 40
chart_picture "$base.undone.png"
same_picture "$base.before.png" "$base.undone.png" || fail "the chart is not as before after the zoom was undone"

# "Сохранить изображение…" from the chart's menu, through the file dialog.
png="$base.saved.png"
rm -f "$png"
xdotool mousemove $((cx + 200)) $((cy + 60))
sleep 0.3
xdotool click 3
sleep 0.5
xdotool key --delay 150 Down Down Return
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --name "^[^F]" 2>/dev/null | while read -r w; do
    [[ "$(xdotool getwindowname "$w")" == "Сохранить изображение" ]] && echo "$w"
  done | head -n1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.2
done
[[ -n "$dialog" ]] || fail "no file dialog after the chart's \"Сохранить изображение…\""
sleep 0.5
xdotool type --delay 20 "${png%.png}" # the dialog adds the extension of the kind chosen
xdotool key Return
for _ in $(seq 50); do
  [[ -s "$png" ]] && break
  sleep 0.2
done
[[ -s "$png" ]] || fail "no picture saved at $png"
size=$(/usr/bin/identify -format "%wx%h" "$png")
echo "saved picture: $png $size"
[[ "$size" == "$((3 * cw))x$((3 * ch))" ]] || fail "the saved picture is $size, not three times the chart's size"
kill "$pid"
trap - EXIT
echo "done"
