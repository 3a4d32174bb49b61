#!/usr/bin/env bash
# The Windows console program under Wine with standard output handed over by a
# POSIX shell, as a user of Wine would redirect it: a reader that leaves early
# ends it quietly with status 0; a full disk, a closed standard output and a file
# that can grow no further once part of the report is written are reported on
# standard error with status 1.
# Usage: console_under_wine_test.sh EMULATOR... PROGRAM.exe
set -uo pipefail
run=("$@")
source "$(dirname "$0")/../support/default_inputs.sh"
input=$(default_inputs_with n 200000)
errors=$(mktemp)
partial=$(mktemp)
trap 'rm -f "$errors" "$partial"' EXIT
# The line on standard error (written in Windows-1251, read back here) for a write that failed for WHY.
message() { echo "Ошибка записи в стандартный вывод: $1; вывод прерван и может быть неполным."; }
failed=0

echo "$input" | "${run[@]}" 2>"$errors" | head -c 100 >/dev/null
status=${PIPESTATUS[1]}
if [[ $status -ne 0 || -s $errors ]]; then
  echo "reader that leaves early: status $status, standard error: $(cat "$errors")"
  failed=1
fi

for redirect in full closed partial; do
  case $redirect in
  full)
    why="на диске нет места"
    echo "$input" | "${run[@]}" >/dev/full 2>"$errors"
    ;;
  closed)
    why="неверный дескриптор файла"
    echo "$input" | "${run[@]}" >&- 2>"$errors"
    ;;
  partial)
    # Wine hands a file grown to its size limit on as a device failure.
    why="ошибка ввода-вывода"
    echo "$input" | (ulimit -f 4 && trap '' XFSZ && exec "${run[@]}" >"$partial" 2>"$errors")
    ;;
  esac
  status=$?
  if [[ $redirect == partial && $(stat -c %s "$partial") -ne 4096 ]]; then
    echo "partly written report: $(stat -c %s "$partial") bytes, not 4096"
    failed=1
  fi
  said=$(iconv -f CP1251 -t UTF-8 "$errors" | sed 's/\r$//')
  if [[ $status -ne 1 || $said != "$(message "$why")" ]]; then
    echo "$redirect standard output: status $status, standard error: $said"
    failed=1
  fi
done
exit $failed
