#!/usr/bin/env bash
# Runs the real program on an X server of its own (Xvfb): waits for its
# window, checks caption and size and that printing and SVG are not loaded
# yet, clicks a cell and a name box, reads the clipboard through the server,
# opens the print dialog (which loads them), closes the window as a window
# manager would and checks the settings file it wrote.
# Usage: display_test.sh <velora binary> <wmclose binary> <desktop entry>
set -euo pipefail
velora=$(realpath "$1")
wmclose=$(realpath "$2")
desktop=$(realpath "$3")

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && cp "$work"/*.log /tmp/ 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A free display number, reported by the server itself.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 disp <&3 || fail "Xvfb did not start"
exec 3<&-
export DISPLAY=:$disp
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

cd "$work"
# Czech regional settings: the mass is copied with a decimal comma.
LANG=cs_CZ.UTF-8 LC_ALL= "$velora" >"$work/velora.log" 2>&1 &
app_pid=$!

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name '^Velora   verze' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"

# Printing, PDF and SVG wait in their module for first use.
loaded() { grep -oE '/lib[^ /]*(Qt6PrintSupport|Qt6Svg|cups|velora_output)[^ /]*$' "/proc/$app_pid/maps" | sort -u || true; }
early=$(loaded)
[ -z "$early" ] || fail "loaded at start: $(echo $early)"

title=$(xdotool getwindowname "$wid")
[ "$title" = "Velora   verze 1.00" ] || fail "caption is '$title'"

# Docks and task lists match the window to its desktop entry by the class of WM_CLASS.
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the window has no WM_CLASS: $(xprop -id "$wid" WM_CLASS)"
[ "$wm_class" = "$startup_class" ] || fail "WM_CLASS class is '$wm_class', the desktop entry's StartupWMClass '$startup_class'"

eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 605 ] || fail "window width $WIDTH, expected 605"
[ "$HEIGHT" -gt 346 ] || fail "window height $HEIGHT leaves no room for the 346 px client area"
menu=$((HEIGHT - 346))

# Sized from outside, as by a window manager that ignores the size hints:
# the window takes its own size back.
for forced in "900 620" "300 200"; do
  xdotool windowsize "$wid" $forced
  back=""
  for _ in $(seq 1 50); do
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    if [ "$WIDTH" -eq 605 ] && [ "$HEIGHT" -eq $((menu + 346)) ]; then back=1; break; fi
    sleep 0.1
  done
  [ -n "$back" ] || fail "window stays at ${WIDTH}x${HEIGHT} after being sized to $forced from outside"
done

# Iron's cell (3700, 1830 twips; 30 x 32 px) and the English name box (2270, 875 twips).
xdotool mousemove --window "$wid" 261 $((menu + 138)) click 1
sleep 0.3
xdotool mousemove --window "$wid" 180 $((menu + 64)) click 1
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$copied" = "Iron" ] || fail "clipboard holds '$copied', expected 'Iron'"
# The mass box (4555, 720 twips).
xdotool mousemove --window "$wid" 340 $((menu + 54)) click 1
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$copied" = "55,845" ] || fail "clipboard holds '$copied', expected '55,845'"

# The print dialog loads the module, and with it the print-support library.
xdotool key --window "$wid" ctrl+p
for _ in $(seq 1 100); do
  loaded | grep -q Qt6PrintSupport && break
  sleep 0.1
done
loaded | grep -q velora_output || fail "the print dialog did not load the output module"
loaded | grep -q Qt6PrintSupport || fail "the print dialog did not load the print-support library"
dialog=""
for _ in $(seq 1 100); do
  dialog=$(xdotool search --onlyvisible --name '^Tisk' 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "no print dialog appeared"
# The modal dialog has the keyboard.
closed=""
for _ in $(seq 1 50); do
  xdotool key Escape
  sleep 0.2
  xdotool search --onlyvisible --name '^Tisk' >/dev/null 2>&1 || { closed=1; break; }
done
[ -n "$closed" ] || fail "the print dialog did not close on Escape"

"$wmclose" "$wid"
for _ in $(seq 1 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "window did not close"; fi
wait "$app_pid" || fail "program exited with an error"
app_pid=""

[ -f Ordaxo.ini ] || fail "no settings file written"
lines=$(tr -d '\r' < Ordaxo.ini | wc -l)
[ "$lines" -eq 13 ] || fail "settings file has $lines lines"
head -n 1 Ordaxo.ini | grep -q $'^Stav: Nazvy\r$' || fail "first line is $(head -n 1 Ordaxo.ini | od -c | head -2)"
echo "1 passed, 0 failed"
