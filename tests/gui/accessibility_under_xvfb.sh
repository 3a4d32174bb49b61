#!/usr/bin/env bash
# The real window read over AT-SPI, as a screen reader (Orca) reads it, under
# a virtual X server and a D-Bus session of its own with the accessibility
# bus: read_window_over_atspi.py checks names, labels, cells and the readout.
#
# Usage: accessibility_under_xvfb.sh PROGRAM LOG
# Exits 77 (skipped) when xvfb-run, xdotool, dbus-run-session, the
# accessibility bus or python3's pyatspi is missing.
set -euo pipefail

program=$1
log=$2
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
if [[ ! -x "$bus_launcher" ]] || ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "at-spi2-core or python3-pyatspi is missing: skipped"
  exit 77
fi
REQUIRED_TOOLS="xdotool xwininfo dbus-run-session" run_inside_xvfb "$0" "$@"
# A session bus of its own, for the accessibility bus to announce itself on.
if [[ "${FENTRA_INSIDE_DBUS:-}" != 1 ]]; then
  export FENTRA_INSIDE_DBUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$bus_launcher" --launch-immediately >"$log.bus" 2>&1 &
bus_pid=$!
sleep 0.5
start_fentra "$program"
trap 'kill "$pid" "$bus_pid" 2>/dev/null || true' EXIT
info=$(xwininfo -id "$window")
ox=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
oy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
sleep 1
# A point of the chart (368,424 369x153 in the window) left of the legend.
status=0
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_window_over_atspi.py" $((ox + 500)) $((oy + 500)) \
  2>&1 | tee "$log" || status=$?
exit "$status"
