#!/usr/bin/env bash
# Runs a Qt Test program on an X server of its own (Xvfb, 1024x768), with
# openbox as window manager or with none, and tells it which through
# VELORA_TEST_WM ("openbox" or "none").
# Usage: xserver_test.sh openbox|none <test program> [its arguments]
set -euo pipefail
wm=$1
shift
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 disp <&3 || { echo "FAIL: Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=:$disp
export QT_QPA_PLATFORM=xcb
export VELORA_TEST_WM=$wm

if [ "$wm" = openbox ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # Running once it owns the screen's window-manager selection.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }
fi

cd "$work"
"$@"
