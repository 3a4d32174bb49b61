#!/usr/bin/env bash
# The Windows program's resources: the program's icon (its 32x32 picture in 4
# bits, with larger pictures beside it, all as in the icon file) and a version
# resource in Russian naming the product, a description, the version and the
# copyright.
# Usage: windows_resources_check.sh PROGRAM.exe VERSION ICON.ico
set -euo pipefail
program=$1
version=$2
icon=$3
for tool in wrestool icotool iconv; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

resources=$(wrestool -l "$program")
echo "$resources"
grep -q -- "--type=14 .*--language=1049" <<<"$resources" || fail "no icon group in Russian"
grep -q -- "--type=16 --name=1 --language=1049" <<<"$resources" || fail "no version resource in Russian"

# The icon, as Windows shows it: the pictures of the program's icon file.
wrestool -x --type=14 -o "$scratch/program.ico" "$program"
pictures=$(icotool -l "$scratch/program.ico")
echo "$pictures"
grep -q -- "--width=32 --height=32 --bit-depth=4 --palette-size=16" <<<"$pictures" ||
  fail "no 32x32 picture in 16 colours"
grep -q -- "--width=256 --height=256" <<<"$pictures" || fail "no 256x256 picture"
[[ "$pictures" == "$(icotool -l "$icon")" ]] || fail "the pictures are not those of $icon"
mkdir "$scratch/shown" "$scratch/drawn"
icotool -x -o "$scratch/shown" "$scratch/program.ico"
icotool -x -o "$scratch/drawn" "$icon"
for picture in "$scratch"/drawn/*.png; do
  name=${picture##*/}
  name=${name#*_}
  cmp -s "$picture" "$scratch"/shown/*_"$name" || fail "the picture $name differs from $icon's"
done

# The version's texts: UTF-16 strings, each key followed by its value; a
# key's text starts after the word that marks it as text (1).
fields=$(wrestool -x --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -v '^$' |
  sed 's/^[^\x01]*\x01//' | awk 'key != "" { print key "=" $0; key = "" } /^[A-Za-z]+$/ { key = $0 }')
echo "$fields"
grep -q $'\x01041904B0$' < <(wrestool -x --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n') ||
  fail "the version's texts are not in a Russian block (041904B0)"
for expected in "ProductName=Fentra" "FileVersion=$version" "ProductVersion=$version" \
  "FileDescription=Fentra: вычисление таблицы значений функции (консольная программа)" \
  "OriginalFilename=fentra_c_Project.exe" "InternalName=fentra_c_Project"; do
  grep -qxF -- "$expected" <<<"$fields" || fail "the version resource has no $expected"
done
# The language and code page pair 0x419 (Russian), 1200 (UTF-16), read as UTF-16.
grep -qxF "Translation=ЙҰ" <<<"$fields" || fail "the version resource's translation is not Russian, UTF-16"
grep -q "^LegalCopyright=© [0-9]* .*GNU GPL" <<<"$fields" || fail "the version resource names no copyright and licence"
[[ $failed -eq 0 ]] && echo "icon and Russian version resource, version $version"
exit $failed
