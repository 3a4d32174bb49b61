#!/usr/bin/env bash
# The Windows console program under Wine with standard output handed over by a
# POSIX shell, as a user of Wine would redirect it: a reader that leaves early
# ends it quietly with status 0; a full disk and a closed standard output are
# reported on standard error with status 1.
# Usage: console_under_wine_test.sh EMULATOR... PROGRAM.exe
set -uo pipefail
run=("$@")
input="-2 0.25 1 4 1 0 8 0.00001 200000 50"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
message=$(printf '\xce\xf8\xe8\xe1\xea\xe0 \xe7\xe0\xef\xe8\xf1\xe8') # "Ошибка записи" in Windows-1251
failed=0

echo "$input" | "${run[@]}" 2>"$errors" | head -c 100 >/dev/null
status=${PIPESTATUS[1]}
if [[ $status -ne 0 || -s $errors ]]; then
  echo "reader that leaves early: status $status, standard error: $(cat "$errors")"
  failed=1
fi

for redirect in full closed; do
  if [[ $redirect == full ]]; then
    echo "$input" | "${run[@]}" >/dev/full 2>"$errors"
  else
    echo "$input" | "${run[@]}" >&- 2>"$errors"
  fi
  status=$?
  if [[ $status -ne 1 ]] || ! grep -qF "$message" "$errors"; then
    echo "$redirect standard output: status $status, standard error: $(cat "$errors")"
    failed=1
  fi
done
exit $failed
