#!/usr/bin/env bash
# Runs the start-up benchmark on an X server of its own (Xvfb):
# the bare window first (the yardstick), then Velora, then any further
# programs named as NAME=COMMAND, alternating run by run.
# Usage: bench/startup/run.sh [build dir] [--runs N] [NAME=COMMAND...]
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
bare=$build/bench/startup/velora_bare_window
driver=$build/bench/startup/velora_startup_bench
for f in "$build/velora" "$bare" "$driver"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)"; exit 1; }
done

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -t 20 disp <&3 || { echo "Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=:$disp
export QT_QPA_PLATFORM=xcb

"$driver" "bare=$bare" "velora=$build/velora" "$@"
