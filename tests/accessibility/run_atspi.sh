#!/usr/bin/env bash
# Runs the AT-SPI test as a screen reader meets the program: its own X
# display (Qt's bridge lives in the X11 platform), its own D-Bus session with
# the accessibility bus and registry, and a reader on pyatspi. A missing tool
# fails the test: what a reader hears cannot be judged without them.
# Usage: run_atspi.sh <test program> <reader script> [test arguments...]
set -euo pipefail
driver=$1
client=$2
shift 2

missing=()
for tool in Xvfb dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
for tool in at-spi-bus-launcher at-spi2-registryd; do
  found=""
  for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/at-spi2; do
    [ -x "$dir/$tool" ] && found=1
  done
  [ -n "$found" ] || missing+=("$tool")
done
python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
    python=$(command -v "$candidate")
    break
  fi
done
[ -n "$python" ] || missing+=("python3 with pyatspi")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]} (scripts/deps.sh installs them)" >&2
  exit 1
fi

# A display of its own, numbered by the server, so that parallel runs never
# share one.
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/displayfd" >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 display <"$dir/displayfd" || true
if [ -z "$display" ]; then
  echo "FAIL: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export VELORA_ATSPI_PYTHON="$python"
export VELORA_ATSPI_CLIENT="$client"
export XDG_RUNTIME_DIR="$dir"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
# As in a desktop session, the accessibility bus is up before the program
# starts (Qt waits for it to appear rather than starting it).
status=0
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || {
    echo "FAIL: the accessibility bus did not start" >&2
    exit 1
  }
  exec "$@"' bash "$driver" "$@" || status=$?
exit "$status"
