#!/usr/bin/env bash
# The MSI under Wine, in a Wine prefix of its own (made afresh in PREFIX):
# a silent install puts the program, README.txt and LICENSE.txt into Program
# Files\Fentra, a shortcut to the program into the Start menu and an entry with
# the icon among the installed programs; the installed program, given the
# default inputs, prints the reference build's report (after turning its code
# page 1251 and CRLF line ends into UTF-8 and LF); the same MSI with a higher
# version replaces it (one entry, the new version); a silent uninstall
# removes all of it.
# STAGE is the folder the MSI's files were taken from, with the installer's
# source in STAGE/../packaging/fentra.wxs (scripts/package.sh leaves them so);
# without it the upgrade is not tried.
# Usage: msi_under_wine_test.sh PACKAGE.msi REFERENCE_BUILD PREFIX [STAGE]
set -euo pipefail
msi=$(realpath "$1")
reference=$(realpath "$2")
prefix=$3
stage=${4:+$(realpath "$4")}
fail() {
  echo "FAILED: $*"
  exit 1
}
wine=${FENTRA_WINE:-/usr/lib/wine/wine64}
[[ -x $wine ]] || { echo "no Wine: skipped"; exit 77; }
wineserver=${wine%/*}/wineserver
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$(realpath "$prefix") WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$WINEPREFIX.work
rm -rf "$work"
mkdir -p "$work"
trap '"$wineserver" -k 2>/dev/null || true' EXIT

"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w

folder="$WINEPREFIX/drive_c/Program Files/Fentra"
# The Start menu's shortcut: Wine's msiexec puts it in the installing user's
# Start menu even for a per-machine install (Windows: the common one).
shortcuts() {
  find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs \
    -maxdepth 1 -name Fentra.lnk 2>/dev/null || true
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

msiexec() {
  "$wine" msiexec "$1" "$("$wine" winepath -w "$2" 2>/dev/null)" /qn >/dev/null 2>&1 || fail "msiexec $1 $2"
  "$wineserver" -w # msiexec returns before the installer has finished
}
# The installed-programs entries named Fentra, "DisplayVersion Comments" each,
# and the icon the list shows for them (Windows Installer keeps the product's
# icon with its registration: ProductIcon).
entries() {
  "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { if (name == "Fentra") print version, comments; name = version = comments = "" }
    $1 == "DisplayName" { name = $3 }
    $1 == "DisplayVersion" { version = $3 }
    $1 == "Comments" { $1 = $2 = ""; comments = substr($0, 3) }
    END { if (name == "Fentra") print version, comments }'
}
product_icons() {
  "$wine" reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { if (name == "Fentra") print icon; name = icon = "" }
    $1 == "ProductName" { name = $3 }
    $1 == "ProductIcon" { $1 = $2 = ""; icon = substr($0, 3) }
    END { if (name == "Fentra") print icon }'
}

echo "== msiexec /i ${msi##*/} /qn"
msiexec /i "$msi"
for file in fentra_c_Project.exe README.txt LICENSE.txt; do
  [[ -f "$folder/$file" ]] || fail "no $file in Program Files\\Fentra"
done
shortcut=$(shortcuts)
[[ -n "$shortcut" && $(wc -l <<<"$shortcut") -eq 1 ]] || fail "not one Start-menu shortcut Fentra.lnk: $shortcut"
grep -qa "fentra_c_Project.exe" "$shortcut" || fail "the shortcut does not lead to fentra_c_Project.exe"
echo "shortcut: ${shortcut#"$WINEPREFIX/drive_c/"}"
installed=$(entries)
echo "installed-programs entry: $installed"
[[ $(wc -l <<<"$installed") -eq 1 && -n "$installed" ]] || fail "not one entry Fentra among the installed programs"
version=${installed%% *}
[[ "${installed#* }" == "Root of an equation by bisection and a table of a function" ]] ||
  fail "the entry's comment is '${installed#* }'"
icon=$(product_icons)
[[ -n "$icon" && $(wc -l <<<"$icon") -eq 1 ]] || fail "the entry has no icon"
icon_file="$WINEPREFIX/drive_c/$(sed -e 's|^[A-Za-z]:\\||' -e 's|\\|/|g' <<<"$icon")"
icon_file=$(find "$(dirname "$icon_file")" -maxdepth 1 -iname "$(basename "$icon_file")" 2>/dev/null | head -n1)
[[ -n "$icon_file" ]] || fail "the entry's icon $icon is not there"
cmp -s "$icon_file" "$(dirname "${BASH_SOURCE[0]}")/../../packaging/icons/fentra.ico" ||
  fail "the entry's icon is not the program's icon"
echo "files, shortcut and entry (version $version, the program's icon) in place"

# The installed program on the default inputs, as the reference prints them.
source "$(dirname "${BASH_SOURCE[0]}")/../support/default_inputs.sh"
input=$default_inputs
echo "$input" | "$reference/console/fentra_c_Project" >"$work/expected.txt"
echo "$input" | "$wine" "C:\\Program Files\\Fentra\\fentra_c_Project.exe" >"$work/shown.txt" 2>/dev/null ||
  fail "the installed program ended with status $?"
grep -q $'\r$' "$work/shown.txt" || fail "the Windows program's lines do not end in CRLF"
iconv -f CP1251 -t UTF-8 "$work/shown.txt" | sed 's/\r$//' >"$work/shown.utf8"
if ! cmp -s "$work/expected.txt" "$work/shown.utf8"; then
  diff "$work/expected.txt" "$work/shown.utf8" | head -n 10 || true
  fail "the installed program's report differs from the reference's"
fi
echo "installed program: the reference's report ($(wc -l <"$work/expected.txt") lines) in code page 1251"

# A later version upgrades it in place: the same MSI with a higher version and
# a new product code, built from the same files.
if [[ -n "$stage" && -f "$stage/../packaging/fentra.wxs" ]]; then
  newer_version="$version.1"
  sed "s/Version=\"$version\"/Version=\"$newer_version\"/" "$stage/../packaging/fentra.wxs" >"$work/newer.wxs"
  (cd "$stage" && wixl -a x64 -o "$work/newer.msi" "$work/newer.wxs")
  echo "== msiexec /i newer.msi /qn (version $newer_version)"
  msiexec /i "$work/newer.msi"
  upgraded=$(entries)
  echo "installed-programs entry: $upgraded"
  [[ $(wc -l <<<"$upgraded") -eq 1 && ${upgraded%% *} == "$newer_version" ]] ||
    fail "the newer version did not replace the older one"
  [[ -f "$folder/fentra_c_Project.exe" && -n "$(shortcuts)" ]] || fail "the upgrade lost files"
  msi=$work/newer.msi
else
  echo "no installer source given: the upgrade is not tried"
fi

echo "== msiexec /x ${msi##*/} /qn"
msiexec /x "$msi"
[[ ! -e "$folder" ]] || fail "Program Files\\Fentra is left: $(ls "$folder")"
[[ -z "$(shortcuts)" ]] || fail "the shortcut is left"
[[ -z "$(entries)" && -z "$(product_icons)" ]] || fail "the installed-programs entry is left"
echo "uninstalled: no files, no shortcut, no entry left"
