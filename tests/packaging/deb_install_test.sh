#!/usr/bin/env bash
# The Debian package on this machine, as a user installs it: `apt-get install
# ./fentra_….deb`; then both programs from PATH and from their menu entries
# (the console program prints byte for byte what the reference build's prints,
# in a pipe and in a terminal; the window opens under a window manager with its
# icon and computes the defaults), the manual pages through man; then `apt-get
# purge fentra`, after which none of its files is left and the machine's
# packages are those it had before.
# Skipped (77) when a package named fentra is already known to dpkg: the test
# would replace it.
# Usage: deb_install_test.sh PACKAGE.deb REFERENCE_BUILD WORK_FOLDER
set -euo pipefail
deb=$(realpath "$1")
reference=$(realpath "$2")
work=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tests=$(dirname "$here")

if dpkg-query -W -f='${Status}\n' fentra 2>/dev/null | grep -qv "not-installed"; then
  echo "a package fentra is on this machine ($(dpkg-query -W -f='${Version} ${Status}' fentra)): skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
fail() {
  echo "FAILED: $*"
  exit 1
}
export DEBIAN_FRONTEND=noninteractive

# What the package would put on the machine, and what of it is there already
# (folders shared with other packages): after the purge exactly that is left.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' -e '/^$/d' | sort >"$work/paths.txt"
present() {
  local path
  while read -r path; do
    if [[ -e "$path" || -L "$path" ]]; then echo "$path"; fi
  done <"$work/paths.txt"
}
present >"$work/present-before.txt"
installed_packages() { dpkg-query -W -f='${Package}:${Architecture} ${Version} ${db:Status-Abbrev}\n' | sort; }
installed_packages >"$work/packages-before.txt"

purge() { apt-get purge -y -qq fentra >/dev/null 2>&1 || true; }
trap purge EXIT
echo "== apt-get install $deb"
apt-get install -y -qq "$deb" >"$work/install.txt" 2>&1 || {
  cat "$work/install.txt"
  fail "apt-get install"
}
[[ $(dpkg-query -W -f='${Status}' fentra) == "install ok installed" ]] || fail "fentra is not installed"

# From PATH.
console=$(command -v fentra_c_Project) || fail "fentra_c_Project is not on PATH"
window=$(command -v ProjectFentra) || fail "ProjectFentra is not on PATH"
[[ $console == /usr/bin/fentra_c_Project && $window == /usr/bin/ProjectFentra ]] ||
  fail "the programs are $console and $window, not in /usr/bin"
echo "on PATH: $console, $window"

# The console program in a pipe: the reference's output and status on the
# seeded inputs of the build comparison and on each input of the expected outputs.
inputs=$work/inputs
mkdir -p "$inputs"
"$reference/tests/support/fentra_seeded_inputs" "$inputs"
source "$tests/support/default_inputs.sh"
echo "$default_inputs" >"$inputs/defaults.txt"
echo "1 1 -2 -1 1 0 8 0.00001 2 50" >"$inputs/error_points.txt"
default_inputs_with km 19 >"$inputs/no_root.txt"
default_inputs_with eps 1 >"$inputs/bad_tolerance.txt"
default_inputs_with dx 0,25 >"$inputs/unreadable.txt"
default_inputs_with n 1.5 >"$inputs/not_whole.txt"
default_inputs_with da 0 >"$inputs/no_storage.txt"
differing=0
count=0
for input in "$inputs"/*.txt; do
  expected_status=0 status=0
  "$reference/console/fentra_c_Project" <"$input" >"$work/expected.out" 2>&1 || expected_status=$?
  fentra_c_Project <"$input" >"$work/installed.out" 2>&1 || status=$?
  if ! cmp -s "$work/expected.out" "$work/installed.out" || ((status != expected_status)); then
    echo "differs on $(basename "$input"): status $status, reference $expected_status"
    diff "$work/expected.out" "$work/installed.out" | head -n 5 || true
    differing=$((differing + 1))
  fi
  count=$((count + 1))
done
((differing == 0)) || fail "the installed console program prints differently on $differing of $count inputs"
echo "console program in a pipe: as the reference build on $count inputs"

# The menu entries, started as a launcher starts them.
entry_value() { sed -n "s/^$2=//p" "/usr/share/applications/$1"; }
[[ $(entry_value org.fentra.Fentra.Console.desktop Terminal) == true ]] || fail "the console entry wants no terminal"
console_command=$(entry_value org.fentra.Fentra.Console.desktop Exec)
echo "== menu entry \"$(entry_value org.fentra.Fentra.Console.desktop Name)\": $console_command, in a terminal"
bash "$tests/console/terminal_session_test.sh" "$console_command" || fail "the console program from its menu entry"

window_command=$(entry_value org.fentra.Fentra.desktop Exec)
echo "== menu entry \"$(entry_value org.fentra.Fentra.desktop Name)\": $window_command, under openbox"
bash "$tests/gui/window_under_xvfb.sh" "$(command -v "$window_command")" "$work/window.png" openbox ||
  fail "the window from its menu entry"

# The manual pages, as man finds them.
for program in fentra_c_Project ProjectFentra; do
  for language in en ru; do
    page=$(LC_ALL=C.UTF-8 man -L "$language" -w "$program")
    [[ $page == /usr/share/man/* ]] || fail "man finds $page for $program ($language)"
    if [[ $language == ru ]]; then [[ $page == /usr/share/man/ru/* ]] || fail "no Russian page of $program"; fi
    LC_ALL=C.UTF-8 MANWIDTH=80 man -L "$language" "$program" 2>/dev/null | grep -q "Fentra $(dpkg-query -W -f='${Version}' fentra)" ||
      fail "the page $page does not name the version"
  done
done
echo "manual pages: English and Russian for both programs"

echo "== apt-get purge fentra"
trap - EXIT
apt-get purge -y -qq fentra >"$work/purge.txt" 2>&1 || {
  cat "$work/purge.txt"
  fail "apt-get purge"
}
present >"$work/present-after.txt"
if ! cmp -s "$work/present-before.txt" "$work/present-after.txt"; then
  echo "left after the purge:"
  comm -13 "$work/present-before.txt" "$work/present-after.txt"
  fail "the purge left files of the package"
fi
installed_packages >"$work/packages-after.txt"
if ! cmp -s "$work/packages-before.txt" "$work/packages-after.txt"; then
  diff "$work/packages-before.txt" "$work/packages-after.txt" || true
  fail "the machine's packages changed"
fi
echo "purged: none of its $(grep -cvxFf "$work/present-before.txt" "$work/paths.txt") files and folders left, the packages as before"
