#!/usr/bin/env bash
# Builds the Debian package of the build and checks it as a distribution
# would: its control fields, its files, and lintian.
# Usage: package_test.sh <build dir> <version> <cpack> <Qt plugins the program loads...>
set -euo pipefail
build=$(realpath "$1") version=$2 cpack=$3
shift 3
plugins=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$work/velora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: cpack wrote no $(basename "$deb")"; ls "$work"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"

# Package names of a relation field, one a line, without versions.
names() { field "$1" | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g' | sed '/^$/d'; }
depends=$(names Depends)
dupes=$(sort <<<"$depends" | uniq -d)
[ -z "$dupes" ] || fail "Depends names $(echo $dupes) more than once: $(field Depends)"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6 fonts-liberation fonts-dejavu-core; do
  grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done
grep -qx qt6-qpa-plugins <<<"$depends" && fail "Depends names qt6-qpa-plugins, which holds no plugin the program loads"
# The plugins the program loads at run time come with a package it depends on.
for plugin in "${plugins[@]}"; do
  owner=$(dpkg -S "$(realpath "$plugin")" 2>/dev/null | cut -d: -f1 | head -n 1 || true)
  if [ -z "$owner" ]; then
    fail "no installed package holds $plugin"
  else
    grep -qx "$owner" <<<"$depends" || fail "$(basename "$plugin") is in $owner, which Depends does not name"
  fi
done
names Recommends | grep -qx qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for f in /usr/bin/velora /usr/share/man/man1/velora.1.gz /usr/share/doc/velora/changelog.gz \
         /usr/share/doc/velora/copyright /usr/share/applications/org.example.velora.desktop \
         /usr/share/metainfo/org.example.velora.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/org.example.velora.svg; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
# Nothing outside /usr, and no directory of the build machine.
grep -vq '^/usr/' "$work/files" && fail "files outside /usr: $(grep -v '^/usr/' "$work/files" | head -n 3)"
grep -q "$build" "$work/files" && fail "the package holds paths of the build directory"

# The changelog inside the package names the package's own version.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
gzip -dc "$work/root/usr/share/doc/velora/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the packaged changelog's latest entry is not $version"

# lintian: no error and no warning (its informational tags are printed, not failed on).
if ! lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian: $(grep -E '^[EW]:' "$work/lintian.log" || cat "$work/lintian.log")"
fi
grep -E '^[EWI]:' "$work/lintian.log" || true

if [ $fails -ne 0 ]; then
  echo "$fails check(s) failed"
  exit 1
fi
echo "package velora $version: all checks passed"
