#!/usr/bin/env bash
# Installs what building, running and testing Velora needs on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  libbenchmark-dev valgrind
  poppler-utils bodr python3-periodictable qt6-charts-dev libqt6opengl6-dev
  xvfb xauth x11-utils xdotool xclip imagemagick libx11-dev libxdamage-dev openbox
  clang libclang-rt-dev
  desktop-file-utils appstream lintian
  python3-pyatspi at-spi2-core dbus dbus-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The fuzz build links the sanitizer and libFuzzer runtime of the clang on
# PATH; the metapackage above brings it for Debian's default clang only.
if command -v clang >/dev/null; then
  clang_rt=libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev
  dpkg-query -W -f='${Status}' "$clang_rt" 2>/dev/null | grep -q "install ok installed" || missing+=("$clang_rt")
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
