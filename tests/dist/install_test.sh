#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed desktop
# files: names by the one application id, the icon sizes, and the validators.
# Usage: install_test.sh <build dir> <application id> <version> <icon sizes...>
set -euo pipefail
build=$1 id=$2 version=$3
shift 3
sizes=("$@")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }

[ -x "$prefix/bin/velora" ] || fail "bin/velora missing or not executable"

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

# The installed tree as a software centre reads it: metainfo, desktop entry and icon together.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

if [ $fails -ne 0 ]; then
  echo "$fails check(s) failed"
  exit 1
fi
echo "installed files of $id $version: all checks passed"
