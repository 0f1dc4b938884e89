#!/usr/bin/env bash
# Runs the start-up benchmark on an X server of its own (Xvfb): the yardstick
# first, then Velora, then any further programs named as NAME=COMMAND,
# alternating run by run. The yardstick is floor_same, the least Qt program
# that draws Velora's first window, built from bench/startup/floor_same (a
# copy of ../shared/floor_same that draws today's window; FLOOR_SAME_SRC names
# another folder) into the build directory; without it, the bare window of
# bench/startup/bare_window.cpp. The bare window runs in any case.
# Usage: bench/startup/run.sh [build dir] [--runs N] [--instructions] [NAME=COMMAND...]
#   --instructions  also count each program's instructions under callgrind
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(realpath "$here/../..")
build=$(realpath "${1:-build}")
shift || true
bare=$build/bench/startup/velora_bare_window
driver=$build/bench/startup/velora_startup_bench
for f in "$build/velora" "$bare" "$driver"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)"; exit 1; }
done

instructions=
args=()
for a in "$@"; do
  if [ "$a" = "--instructions" ]; then instructions=1; else args+=("$a"); fi
done

floor_src=${FLOOR_SAME_SRC:-}
if [ -n "$floor_src" ] && [ ! -f "$floor_src/CMakeLists.txt" ]; then
  echo "FLOOR_SAME_SRC=$floor_src holds no CMakeLists.txt"; exit 1
fi
# The copy kept beside this script draws today's first window; the one in
# ../shared/floor_same (FLOOR_SAME_SRC=...) the window before the trends' menu.
if [ -z "$floor_src" ] && [ -f "$root/bench/startup/floor_same/CMakeLists.txt" ]; then
  floor_src=$root/bench/startup/floor_same
fi
if [ -z "$floor_src" ]; then
  common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  for d in "$root/../shared/floor_same" ${common:+"$(dirname "$common")/../shared/floor_same"}; do
    [ -f "$d/CMakeLists.txt" ] && { floor_src=$(realpath "$d"); break; }
  done
fi
programs=()
if [ -n "$floor_src" ]; then
  floor_build=$build/bench/startup/floor_same
  cmake -S "$floor_src" -B "$floor_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$floor_build" >/dev/null
  programs+=("floor_same=$floor_build/floor_same")
else
  echo "no floor_same found (../shared/floor_same): the bare window is the yardstick"
fi
programs+=("bare=$bare" "velora=$build/velora")
[ ${#args[@]} -gt 0 ] && programs+=("${args[@]}")

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -t 20 disp <&3 || { echo "Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=:$disp
export QT_QPA_PLATFORM=xcb

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$driver" "${programs[@]}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ -n "$instructions" ]; then
  echo
  specs=()
  for p in "${programs[@]}"; do [[ $p == --* || $p != *=* ]] || specs+=("$p"); done
  "$here/instructions.sh" "${specs[@]}"
fi
