#!/usr/bin/env bash
# Runs the console program of each given build on the seeded inputs of the
# console comparison and compares its standard output and exit status, byte for
# byte, with those of the reference build (the native x86-64 Linux one). The
# output of a Windows build is compared after turning its Windows-1251 text with
# CRLF line ends into UTF-8 with LF line ends. The differences listed, with their
# reason, in tests/console/build_differences.txt (by the build's folder name) are
# expected; any other fails the comparison, and so does a listed one that is gone.
# Each build that the presets compare with the release build runs this as one of
# its tests (ConsoleSameAsReferenceBuild), so a comparison that fails under an
# emulator runs once more as any of that build's tests does.
# Usage: scripts/compare_builds.sh REFERENCE_BUILD BUILD... (build folders, built)
# Exits 77 (skipped) when the reference build is not built.
set -euo pipefail
cd "$(dirname "$0")/.."

reference=${1:?usage: scripts/compare_builds.sh REFERENCE_BUILD BUILD...}
shift
if [[ ! -x $reference/tests/support/fentra_seeded_inputs || ! -e $reference/run_console.sh ]]; then
  echo "no reference build in $reference: build it first (cmake --workflow --preset release)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$reference/tests/support/fentra_seeded_inputs" "$work"
inputs=("$work"/input_*.txt)

known=tests/console/build_differences.txt

# Wine's server now and then drops a program as it starts ("wine client error:
# … Connection reset by peer", a server ending just as the program connects):
# the program never ran. Among the hundreds of programs a comparison starts
# that happens too often for running the whole test once more to help, so the
# one program is started again; any other failure stands.
dropped_by_wine() {
  grep -q '^wine client error' "$1"
}

# run_one BUILD INPUT OUTPUT STATUS_FILE: one input through the build's console program.
run_one() {
  local build=$1 input=$2 output=$3 status attempt
  for attempt in 1 2 3; do
    status=0
    sh "$build/run_console.sh" <"$input" >"$output" 2>"$output.err" || status=$?
    dropped_by_wine "$output.err" || break
  done
  if [[ -e $build/console/fentra_c_Project.exe ]]; then
    iconv -f CP1251 -t UTF-8 "$output" | sed 's/\r$//' >"$output.utf8"
    mv "$output.utf8" "$output"
    iconv -c -f CP1251 -t UTF-8 "$output.err" >"$output.err.utf8" || true
    mv "$output.err.utf8" "$output.err"
  fi
  echo "$status" >"$4"
}

# run BUILD OUTPUT_FOLDER: every input through the build's console program.
run() {
  local build=$1 out=$2 input name
  mkdir -p "$out"
  for input in "${inputs[@]}"; do
    name=$(basename "$input" .txt)
    run_one "$build" "$input" "$out/$name.out" "$out/$name.status"
  done
}

same() { # same FOLDER NAME: the output and status of NAME in FOLDER are the reference's
  cmp -s "$work/reference/$2.out" "$1/$2.out" && cmp -s "$work/reference/$2.status" "$1/$2.status"
}

start=$SECONDS
run "$reference" "$work/reference"
echo "$reference: ${#inputs[@]} inputs in $((SECONDS - start)) s (the reference)"

failed=0
for build in "$@"; do
  start=$SECONDS
  folder=$(basename "$build")
  out="$work/$folder"
  run "$build" "$out"
  differing=()
  for input in "${inputs[@]}"; do
    name=$(basename "$input" .txt)
    same "$out" "$name" || differing+=("$name")
  done
  echo "$build: ${#inputs[@]} inputs in $((SECONDS - start)) s, ${#differing[@]} differ"
  for name in "${differing[@]}"; do
    if reason=$(awk -v b="$folder" -v n="$name" '$1 == b && $2 == n { $1 = $2 = ""; print substr($0, 3); found = 1 } END { exit !found }' "$known"); then
      echo "-- $name: known: $reason"
      continue
    fi
    failed=1
    echo "-- $name: $(tr '\n' ' ' <"$work/$name.txt")"
    echo "   status $(cat "$work/reference/$name.status") in the reference, $(cat "$out/$name.status") here"
    diff "$work/reference/$name.out" "$out/$name.out" | head -8 || true
    # What the program, or its emulator, said on standard error.
    head -3 "$out/$name.out.err" | cut -c1-160 | sed 's/^/   stderr: /'
  done
  while read -r listed_build listed_name _; do
    if [[ $listed_build == "$folder" && " ${differing[*]} " != *" $listed_name "* ]]; then
      echo "-- $listed_name: listed in $known for $folder, but no longer differs"
      failed=1
    fi
  done < <(grep -v '^#' "$known" | grep -v '^[[:space:]]*$')
done
exit $failed
