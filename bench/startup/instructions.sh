#!/usr/bin/env bash
# Counts the instructions each program executes from exec to its first window
# and a few seconds of idling, under callgrind on an X server of its own, each
# in a fresh directory, ended with SIGTERM. Instruction counts do not depend on
# the machine's load, so they are what start-up changes are judged by.
# Usage: bench/startup/instructions.sh [--idle SECONDS] NAME=COMMAND...
set -euo pipefail
idle=8
if [ "${1:-}" = "--idle" ]; then idle=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: $0 [--idle SECONDS] NAME=COMMAND..."; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/deps.sh)"; exit 1; }

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
work=$(mktemp -d /tmp/velora-instructions-XXXXXX)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 20 disp <&3 || { echo "Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=:$disp QT_QPA_PLATFORM=xcb

printf '%-12s %14s %8s\n' program instructions ratio
first=
for program in "$@"; do
  name=${program%%=*}
  cmd=${program#*=}
  dir=$work/$name
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  (cd "$dir" && exec valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" $cmd >/dev/null 2>&1) &
  pid=$!
  sleep "$idle"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || true
  ir=$(sed -n 's/^summary: *//p' "$work/$name.out")
  [ -n "$ir" ] || ir=$(sed -n 's/^totals: *//p' "$work/$name.out")
  first=${first:-$ir}
  printf '%-12s %14s %8.3f\n' "$name" "$ir" "$(echo "$ir / $first" | bc -l)"
done
