# Steps the real-window tests share; sourced by them.

fail() {
  echo "FAILED: $*"
  exit 1
}

# Runs the calling script (its path and arguments given) again inside a fresh
# virtual X server, 1280x1024 at 24 bits, and exits with its status; returns at
# once when already inside one. (A server that starts slowly on a loaded machine
# is no fault of the program: these tests carry the label xvfb, and their test
# presets run a failing one once more.) Exits 77 (skipped) when xvfb-run, or one
# of the tools named in REQUIRED_TOOLS, is missing.
run_inside_xvfb() {
  [[ "${FENTRA_INSIDE_XVFB:-}" == 1 ]] && return 0
  local tool
  for tool in xvfb-run ${REQUIRED_TOOLS:-}; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing: skipped"
      exit 77
    fi
  done
  export FENTRA_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$@"
}

# Starts PROGRAM in a Russian locale and waits for its window: sets pid and
# window. The program (and a window manager in wm_pid) is killed if the test
# ends early.
start_fentra() {
  LC_ALL=ru_RU.UTF-8 "$1" </dev/null &
  pid=$!
  trap 'kill "$pid" ${wm_pid:-} 2>/dev/null || true' EXIT
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^Fentra: " 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.2
  done
  fail "no visible window of the program"
}
