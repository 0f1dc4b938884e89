#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed desktop
# files (names by the one application id, the icon sizes, the validators), the
# manual page and the changelog.
# Usage: install_test.sh <build dir> <application id> <version> <icon sizes...>
set -euo pipefail
build=$1 id=$2 version=$3
shift 3
sizes=("$@")
source_dir=$(realpath "$(dirname "$0")/../..")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }

[ -x "$prefix/bin/velora" ] || fail "bin/velora missing or not executable"
# The output module (printing, PDF, SVG) where the installed program looks for it.
# A string of the binary may run on from the bytes before it: the path starts at its first slash.
module_paths=$(strings -el "$prefix/bin/velora" | grep -o '/.*/libvelora_output\.so$' || true)
found_module=""
for p in $module_paths; do [ -f "$prefix/bin$p" ] && found_module=$p; done
[ -n "$found_module" ] || fail "the output module is not installed where bin/velora looks ($(echo $module_paths))"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Icon)" = "$id" ] || fail "Icon= is '$(key Icon)', not the application id"
  [ "$(key Name)" = "Velora" ] || fail "Name= is '$(key Name)'"
  [ "$(key 'GenericName\[cs\]')" = "Periodická tabulka prvků" ] || fail "GenericName[cs]= is '$(key 'GenericName\[cs\]')'"
  [ -n "$(key 'Comment\[cs\]')" ] || fail "no Czech comment"
  [ "$(key Categories)" = "Education;Science;Chemistry;" ] || fail "Categories= is '$(key Categories)'"
  exe=$(key Exec | cut -d' ' -f1)
  [ -x "$prefix/bin/$exe" ] || fail "Exec= names '$exe', which is not installed in bin/"
else
  fail "share/applications/$id.desktop missing"
fi

if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release entry for $version"
  grep -q '<summary xml:lang="cs">' "$metainfo" || fail "metainfo has no Czech summary"
  grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
else
  fail "share/metainfo/$id.metainfo.xml missing"
fi

# Width and height from the PNG header (bytes 16 to 23, big-endian).
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
grep -q '<svg' "$icons/scalable/apps/$id.svg" 2>/dev/null || fail "scalable icon missing"
for s in "${sizes[@]}"; do
  png=$icons/${s}x${s}/apps/$id.png
  if [ -f "$png" ]; then
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
    [ "$(png_size "$png")" = "${s}x${s}" ] || fail "$png is $(png_size "$png"), not ${s}x${s}"
  else
    fail "icon ${s}x${s} missing"
  fi
done

# The manual page: renders without a warning, names the files, and lists every
# key of the README's keyboard summary.
man_gz=$prefix/share/man/man1/velora.1.gz
if gzip -t "$man_gz" 2>/dev/null; then
  MANWIDTH=1000 man --warnings -E UTF-8 -l "$man_gz" >"$prefix/man.txt" 2>"$prefix/man.err" ||
    fail "man cannot render velora.1"
  [ -s "$prefix/man.err" ] && fail "man warns: $(cat "$prefix/man.err")"
  page=$(col -b <"$prefix/man.txt")
  grep -q '^ *velora - interactive periodic table' <<<"$page" || fail "velora(1) has no NAME line"
  grep -q "velora $version" <<<"$page" || fail "velora(1) does not name version $version"
  for f in Ordaxo.ini Ordaxo.log; do
    grep -q "^ *$f\b" <<<"$page" || fail "velora(1) has no entry for $f"
  done
  grep -q 'current directory' <<<"$page" || fail "velora(1) does not say where the files are kept"
  readme_keys=$(sed -n '/^## Keyboard/,/^## /p' "$source_dir/README.md" |
    grep -oE '\b((Alt|Ctrl|Shift)\+[A-Za-z0-9]+(\+[A-Za-z0-9]+)*|F[0-9]{1,2}|Enter|Space|Tab|Backspace|Insert|Escape|Delete|Home|End)\b' |
    sort -u)
  [ -n "$readme_keys" ] || fail "no keys found in the README's keyboard summary"
  keys_section=$(sed -n '/^KEYBOARD$/,/^[A-Z]/p' <<<"$page")
  for k in $readme_keys; do
    grep -qE "(^|[ ,])$(sed 's/+/\\+/g' <<<"$k")([ ,]|\$)" <<<"$keys_section" ||
      fail "velora(1) does not list the key $k under KEYBOARD"
  done
else
  fail "share/man/man1/velora.1.gz missing or not gzip"
fi

# The changelog: Debian's format, its latest entry this version.
changelog_gz=$prefix/share/doc/velora/changelog.gz
if gzip -t "$changelog_gz" 2>/dev/null; then
  gzip -dc "$changelog_gz" >"$prefix/changelog"
  latest=$(dpkg-parsechangelog -l "$prefix/changelog" -S Version 2>&1) || fail "changelog does not parse: $latest"
  [ "$latest" = "$version" ] || fail "latest changelog entry is '$latest', not $version"
else
  fail "share/doc/velora/changelog.gz missing or not gzip"
fi
[ -s "$prefix/share/doc/velora/copyright" ] || fail "share/doc/velora/copyright missing"

# The installed tree as a software centre reads it: metainfo, desktop entry and icon together.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

if [ $fails -ne 0 ]; then
  echo "$fails check(s) failed"
  exit 1
fi
echo "installed files of $id $version: all checks passed"
