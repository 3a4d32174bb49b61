#!/usr/bin/env bash
# The console program in a real terminal: the values typed at the prompt, the
# cleared screen with the echo and the report, the pause prompt, one key, exit 0,
# and the terminal's echo back on afterwards. The Windows program runs the same
# way under Wine, which gives it a console on the terminal.
# Usage: terminal_session_test.sh [EMULATOR...] PROGRAM
set -euo pipefail
program=$(printf '%q ' "$@")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
source "$(dirname "$0")/../support/default_inputs.sh"

session="fentra-term-$$"
socket="fentra-$$"
tmx() { tmux -L "$socket" "$@"; }
trap 'tmx kill-server 2>/dev/null || true' EXIT

screen() { tmx capture-pane -p -t "$session"; }
wait_for() {
    for _ in $(seq 1 300); do
        if screen | grep -qF -- "$1"; then return 0; fi
        sleep 0.1
    done
    echo "never appeared: $1"; screen; exit 1
}

tmx new-session -d -s "$session" -x 120 -y 40 "bash --norc --noprofile"
tmx send-keys -t "$session" "clear; $program; echo \"EXIT=\$?\"; stty -a | grep -q -- ' echo ' && echo TERMINAL-ECHO-ON" Enter
wait_for "Введите xn,dx,an,ak,da,c,d,eps,n,km:"
tmx send-keys -t "$session" -l -- "$default_inputs"
tmx send-keys -t "$session" Enter
wait_for "Для продолжения нажмите любую клавишу"
shown=$(screen)
# The screen was cleared: the prompt and the typed line are gone.
if grep -qF "Введите" <<<"$shown"; then echo "screen not cleared"; echo "$shown"; exit 1; fi
grep -qF "Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=50" <<<"$shown"
grep -qF "Корень уранения: 1.31597; Невязка: -5.68072e-06" <<<"$shown"
grep -qF "X[19]=2.75     9.823648       7.733489       6.582549       5.828456" <<<"$shown"
# Still waiting for the key.
if grep -qF "EXIT=" <<<"$shown"; then echo "did not wait for a key"; exit 1; fi
tmx send-keys -t "$session" q
wait_for "EXIT=0"
wait_for "TERMINAL-ECHO-ON"

# Input that cannot be read: the typed line stays in view, and below the message
# the input from where the reading stopped, cut after twenty letters (typed in
# the terminal's encoding, taken in the console's). Then the pause and status 1.
tmx send-keys -t "$session" "clear; $program; echo \"EXIT=\$?\"" Enter
wait_for "Введите xn,dx,an,ak,da,c,d,eps,n,km:"
tmx send-keys -t "$session" -l -- "-2 0.25 одиннадцатый параметр"
tmx send-keys -t "$session" Enter
wait_for "Для продолжения нажмите любую клавишу"
shown=$(screen)
grep -qF -- "-2 0.25 одиннадцатый параметр" <<<"$shown"
grep -qF "Не удалось прочитать значение an: это не число (дробная часть отделяется точкой)!" <<<"$shown" ||
    { echo "no message"; echo "$shown"; exit 1; }
grep -qF "Чтение остановилось на «одиннадцатый парамет…»" <<<"$shown" ||
    { echo "not shown where the reading stopped"; echo "$shown"; exit 1; }
tmx send-keys -t "$session" q
wait_for "EXIT=1"
echo "terminal session ok"
