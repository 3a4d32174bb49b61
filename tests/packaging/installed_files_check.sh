#!/usr/bin/env bash
# Installs a build into a scratch folder with `cmake --install` and checks what
# it put there: exactly the files of installed_files.txt; menu entries that
# desktop-file-validate passes without a word, whose programs and icon are
# installed; AppStream metadata that validates and names the version; manual
# pages that man reads without a warning and that name the version, in
# English and Russian; the changelog's top entry for the version.
# Usage: installed_files_check.sh BUILD VERSION DOCDIR INSTALLS_WINDOW DEBIAN_LAYOUT   (the last two ON or OFF)
set -euo pipefail
build=$1
version=$2
docdir=$3
window=$4
layout=other
[[ $5 == ON ]] && layout=debian
here=$(dirname "${BASH_SOURCE[0]}")
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# The files.
expected=$(sed -e '/^#/d' -e "/^\(debian\|other\): /{/^$layout: /!d}" -e 's/^\(debian\|other\): //' \
  -e "s|^DOCDIR/|$docdir/|" "$here/installed_files.txt" |
  if [[ $window == ON ]]; then sed 's/^window: //'; else sed '/^window: /d'; fi | sort)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$installed" != "$expected" ]]; then
  fail "the installed files are not the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") || true
fi

# The menu entries.
for entry in "$prefix"/share/applications/*.desktop; do
  name=${entry##*/}
  said=$(desktop-file-validate "$entry" 2>&1 || true)
  [[ -z "$said" ]] || fail "desktop-file-validate on $name: $said"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [[ -x "$prefix/bin/$program" ]] || fail "$name starts '$program', which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f "$prefix/share/icons/hicolor/32x32/apps/$icon.png" ]] || fail "$name shows icon '$icon', not installed"
  terminal=$(sed -n 's/^Terminal=//p' "$entry")
  case $program in
  fentra_c_Project) [[ $terminal == true ]] || fail "$name: the console program needs Terminal=true" ;;
  ProjectFentra) [[ $terminal == false ]] || fail "$name: the window needs no terminal" ;;
  esac
  echo "menu entry $name: $program, icon $icon, terminal $terminal"
done

# The metadata.
for metainfo in "$prefix"/share/metainfo/*.xml; do
  [[ -e "$metainfo" ]] || continue
  appstreamcli validate --no-net "$metainfo" >"$scratch/validate.txt" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/validate.txt")"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "${metainfo##*/} names no release $version"
  echo "metadata ${metainfo##*/}: valid, release $version"
done

# The manual pages.
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/ru/man1/*.1.gz; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.txt")
  [[ ! -s "$scratch/man.txt" ]] || fail "man warns about ${page#"$prefix"/}: $(cat "$scratch/man.txt")"
  grep -q "Fentra $version" <<<"$text" || fail "${page#"$prefix"/} does not name Fentra $version"
  program=$(basename "$page" .1.gz)
  grep -q "^ *$program\b" <<<"$text" || fail "${page#"$prefix"/} does not name $program"
done
[[ $failed -eq 0 ]] && echo "manual pages: $(ls "$prefix"/share/man/man1 "$prefix"/share/man/ru/man1 | grep -c '\.1\.gz$'), version $version"

# The changelog's top entry is this version.
top=$(zcat "$prefix/$docdir/changelog.gz" | head -n1)
[[ "$top" == "fentra ($version) "* ]] || fail "the changelog starts '$top'"

exit $failed
