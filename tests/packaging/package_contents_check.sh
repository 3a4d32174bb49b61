#!/usr/bin/env bash
# What the packages hold, read as their users' tools read them:
# - the Debian package: lintian reports no error and no warning (its notes
#   are shown), it holds the files `cmake --install` puts under /usr, its
#   menu entries and metadata validate, it names the version, and it depends
#   on the package of Qt's Russian texts;
# - the Windows zip: the program (with its icon and Russian version resource),
#   README.txt and LICENSE.txt in one folder named after the version, the two
#   texts with CRLF line ends and a byte-order mark;
# - the MSI: its summary names the product, the version and the makers, for
#   x64 (msi_under_wine_test.sh installs it).
# Usage: package_contents_check.sh PACKAGE_FOLDER VERSION
set -euo pipefail
packages=$(realpath "$1")
version=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# The Debian package.
deb=$(ls "$packages"/fentra_"$version"_*.deb)
echo "== $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Architecture\|Depends\|Recommends\|Section\):/ \1:/p'
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
# Qt's Russian texts for the window (qtbase_ru.qm).
dpkg-deb --field "$deb" Depends | grep -qw "qt6-translations-l10n" ||
  fail "the package does not depend on qt6-translations-l10n"
lintian --info --display-info --fail-on error,warning "$deb" >"$scratch/lintian.txt" 2>&1 || {
  cat "$scratch/lintian.txt"
  fail "lintian reports errors or warnings"
}
echo "lintian: $(grep -c '^[EW]:' "$scratch/lintian.txt" || true) errors and warnings; notes:"
grep '^[IPX]:' "$scratch/lintian.txt" || echo "  (none)"

dpkg-deb --extract "$deb" "$scratch/deb"
expected=$(sed -e '/^#/d' -e 's/^window: //' -e '/^other: /d' -e 's/^debian: //' -e 's|^DOCDIR/|share/doc/fentra/|' \
  "$here/installed_files.txt" |
  sed 's|^|usr/|' | sort)
held=$(cd "$scratch/deb" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$held" != "$expected" ]]; then
  fail "the package's files are not those installed (< expected, > in the package):"
  diff <(echo "$expected") <(echo "$held") || true
fi
for entry in "$scratch"/deb/usr/share/applications/*.desktop; do
  said=$(desktop-file-validate "$entry" 2>&1 || true)
  [[ -z "$said" ]] || fail "desktop-file-validate on ${entry##*/}: $said"
done
appstreamcli validate --no-net "$scratch"/deb/usr/share/metainfo/*.xml >"$scratch/validate.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/validate.txt")"
echo "menu entries and metadata valid; $(wc -l <<<"$held") files"

# The Windows zip.
name=fentra-$version-windows-x86_64
zip=$packages/$name.zip
echo "== $zip"
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
listed=$(cd "$scratch/zip" && find . -type f | sed 's|^\./||' | sort)
echo "$listed"
[[ "$listed" == "$(printf '%s\n' "$name/LICENSE.txt" "$name/README.txt" "$name/fentra_c_Project.exe")" ]] ||
  fail "the zip does not hold just the program, README.txt and LICENSE.txt in $name/"
for text in README.txt LICENSE.txt; do
  file=$scratch/zip/$name/$text
  [[ $(head -c3 "$file" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "$text has no byte-order mark"
  lines=$(wc -l <"$file")
  crlf=$(grep -c $'\r$' "$file" || true)
  ((lines > 0 && crlf == lines)) || fail "$text: $crlf of $lines lines end in CRLF"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || fail "$text is not UTF-8"
done
grep -q "Fentra $version" "$scratch/zip/$name/README.txt" || fail "README.txt does not name Fentra $version"
bash "$here/windows_resources_check.sh" "$scratch/zip/$name/fentra_c_Project.exe" "$version" \
  "$here/../../packaging/icons/fentra.ico" >"$scratch/resources.txt" || {
  cat "$scratch/resources.txt"
  fail "the zip's program lacks its resources"
}
tail -n1 "$scratch/resources.txt"

# The MSI: its summary, as `file` reads it (the Wine test installs it).
msi=$packages/$name.msi
echo "== $msi"
summary=$(file -b "$msi" | tr ',' '\n' | sed 's/^ //')
for expected in "MSI Installer" "Template: x64;" "Subject: Fentra $version:" "Author: The Fentra developers"; do
  grep -q "^$expected" <<<"$summary" || fail "the MSI's summary lacks '$expected': $summary"
done
[[ $failed -eq 0 ]] && echo "an MSI for x64 of Fentra $version"
exit $failed
