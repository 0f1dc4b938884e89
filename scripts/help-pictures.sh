#!/usr/bin/env bash
# Draws the pictures of the help document (assets/help/*.png) from the program
# itself, each mode reached as a user reaches it, offscreen; then makes them
# small: 64 colours without dithering, no metadata.
#   scripts/help-pictures.sh [build directory]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=${1:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target velora_help_pictures
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' "$dir/tests/ui/velora_help_pictures" "$out"
for f in "$out"/*.png; do
  convert "$f" -dither None -colors 64 -strip "PNG8:assets/help/$(basename "$f")"
done
ls -l assets/help/*.png
