#!/usr/bin/env bash
# Plays the game in a real window under Xvfb, with mouse clicks as a player makes them, and reads
# the trace: home -> LEVELS (held down a moment: no tap before the release) -> level 1 -> the pass card -> CLAIM x5 -> the advert's close control
# -> Level 2; then pause by its control and resume, and pause and resume by Escape, checking that
# the game clock stood still in between; then win Level 2 and leave its popup by Escape and the
# pause panel's MENU: the menu's grid must open Level 3. Skips (exit 0, with the reason) where no X server can
# start. Usage: tests/window/play-in-window.sh [BINARY] (default build/boyanimal).
# With SHOTS=DIR it also saves window captures of a button held down, the pause panel and the advert (needs xwd and
# ImageMagick's convert).
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(realpath "${1:-build/boyanimal}")
shots=${SHOTS:-}

skip() {
  echo "SKIP play-in-window: $*"
  exit 0
}
fail() {
  echo "FAIL play-in-window: $*" >&2
  [ -f "$trace" ] && tail -n 20 "$trace" >&2
  exit 1
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/install-deps installs it)"
command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/install-deps installs it)"

work=$(mktemp -d)
trace=$work/trace.jsonl
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=""
for n in $(seq 71 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || skip "no free X display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || skip "Xvfb could not start: $(head -c 300 "$work/xvfb.log")"
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || skip "Xvfb did not come up on :$display"
export DISPLAY=":$display"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# The trace goes to standard output, line-buffered, so it can be read while the game runs.
stdbuf -oL "$bin" --data-dir "$work/data" --seed 1 --trace - >"$trace" 2>"$work/game.log" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name "Boy & Animals" | head -n 1) || fail "no game window appeared"
# One name: the window's title is the home screen's.
home_title=$(grep -A 8 '"name": "Title"' content/scenes/Menu.json | grep -m 1 -o '"text": "[^"]*"' | cut -d '"' -f 4)
[ "$(xdotool getwindowname "$window")" = "$home_title" ] || fail "the window is called '$(xdotool getwindowname "$window")', the home screen '$home_title'"

# Waits until the trace holds a line matching the pattern (extended regex); prints that line.
wait_for() {
  local pattern=$1 seconds=${2:-20} line
  for _ in $(seq $((seconds * 10))); do
    line=$(grep -E -m 1 "$pattern" "$trace" 2>/dev/null || true)
    [ -n "$line" ] && { echo "$line"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $pattern"
    sleep 0.1
  done
  fail "no trace line matching $pattern within $seconds s"
}
count() { grep -c -E "$1" "$trace" || true; }
# Waits until the pattern has matched n lines; prints the last.
wait_count() {
  local pattern=$1 n=$2 seconds=${3:-20}
  for _ in $(seq $((seconds * 10))); do
    [ "$(count "$pattern")" -ge "$n" ] && { grep -E "$pattern" "$trace" | tail -n 1; return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $pattern"
    sleep 0.1
  done
  fail "fewer than $n trace lines matching $pattern within $seconds s"
}
field() { sed -E "s/.*\"$2\":([^,}]*).*/\1/" <<<"$1"; }

# A click at a design-screen point (pixels of the 1080x1920 portrait screen from the top left),
# mapped into the letterboxed window as a player sees it.
point() {
  local x=$1 y=$2 W H
  taps_before=$(count '"ev":"tap"')
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  W=$WIDTH H=$HEIGHT
  read -r wx wy < <(awk -v x="$x" -v y="$y" -v W="$W" -v H="$H" 'BEGIN {
    s = W / 1080; if (H / 1920 < s) s = H / 1920
    printf "%d %d\n", (W - 1080 * s) / 2 + x * s, (H - 1920 * s) / 2 + y * s }')
  xdotool mousemove --window "$window" "$wx" "$wy"
}
click() { point "$1" "$2" && xdotool click 1; }
# A click held down for a moment (captured as pressed-window): the tap comes on the release.
hold() {
  point "$1" "$2" && xdotool mousedown 1
  sleep 0.5
  [ "$(count '"ev":"tap"')" -eq "$taps_before" ] || fail "a press taken as a tap before its release"
  capture pressed-window
  xdotool mouseup 1
}
# The tap of the last click must have reached `target`.
tapped() {
  local line
  line=$(wait_count '"ev":"tap"' $((taps_before + 1)) 5)
  grep -q -E "\"target\":\"$1\"" <<<"$line" || fail "the tap reached another target than $1: $line"
  echo "tap on $1: $line"
}
capture() {
  [ -n "$shots" ] || return 0
  xwd -id "$window" -silent | convert xwd:- "$shots/$1.png"
}

wait_for '"ev":"scene","name":"Menu"' 20 >/dev/null
sleep 0.5
hold 540 1520 && tapped LevelsButton
sleep 0.5
click 230 380 && tapped "LevelButton[^\"]*"
wait_for '"ev":"level","level":0' 10 >/dev/null
wait_for '"ev":"cards","op":"show"' 60 >/dev/null
# The cards take their places (and may swap) when first shown.
init=$(wait_for '"ev":"cards","op":"init"' 5)
[ "$(field "$init" swapped)" = true ] && card_x=790 || card_x=290
sleep 0.7
click "$card_x" 1460
wait_for '"ev":"cards","op":"tap","state":"PASS"' 5 >/dev/null
wait_for '"ev":"popup","type":"COMPLETE"' 20 >/dev/null
sleep 0.5
click 540 1450 && tapped ClaimButton
wait_for '"ev":"ads","op":"show","format":"rewarded"' 5 >/dev/null
sleep 4  # the close control appears once the advert may be closed
capture advert-rewarded-window
click 970 110 && tapped CloseAdvert
wait_for '"ev":"ads","op":"closed","format":"rewarded"' 5 >/dev/null
wait_for '"ev":"level","level":1' 10 >/dev/null
[ "$(count '"ev":"level","level":1')" -eq 1 ] || fail "Level 2 loaded more than once"
coins=$(grep -E '"key":"COIN"' "$trace" | tail -n 1)
[ "$(field "$coins" value)" = 300 ] || fail "300 coins expected after the claim, the store says: $coins"
echo "Level 2 loaded once, with 300 coins"

# Pause by the control: the clock stands still until RESUME.
sleep 1
click 995 139 && tapped PauseButton
paused=$(wait_for '"ev":"pause","op":"pause","reason":"control"' 5)
sleep 0.7
capture pause-window
sleep 0.8
click 540 560 && tapped ResumeButton
resumed=$(wait_for '"ev":"pause","op":"resume","reason":"resume"' 5)
[ "$(field "$paused" t)" = "$(field "$resumed" t)" ] || fail "the game clock moved while paused: $paused / $resumed"
echo "paused and resumed at game time $(field "$resumed" t) after 1.5 s in the window"

# And by Escape.
sleep 1
xdotool key --window "$window" Escape
paused=$(wait_for '"ev":"pause","op":"pause","reason":"back"' 5)
sleep 1
xdotool key --window "$window" Escape
for _ in $(seq 50); do
  [ "$(count '"ev":"pause","op":"resume","reason":"resume"')" -ge 2 ] && break
  sleep 0.1
done
[ "$(count '"ev":"pause","op":"resume","reason":"resume"')" -eq 2 ] || fail "Escape did not resume"
t_before=$(field "$(grep -E '"ev":"pause","op":"resume","reason":"resume"' "$trace" | tail -n 1)" t)
[ "$(field "$paused" t)" = "$t_before" ] || fail "the game clock moved while paused by Escape"

# Win Level 2, then leave it by Escape and MENU: the win is kept.
init=$(wait_count '"ev":"cards","op":"init"' 2 60)
wait_count '"ev":"cards","op":"show"' 2 60 >/dev/null
[ "$(field "$init" swapped)" = true ] && card_x=790 || card_x=290
sleep 0.7
click "$card_x" 1460
wait_count '"ev":"popup","type":"COMPLETE"' 2 20 >/dev/null
sleep 0.5
xdotool key --window "$window" Escape
wait_count '"ev":"pause","op":"pause","reason":"back"' 2 5 >/dev/null
sleep 0.5
click 540 1345 && tapped MenuButton
wait_count '"ev":"scene","name":"Menu"' 2 10 >/dev/null
level=$(grep -E '"key":"INDEX_LEVEL"' "$trace" | tail -n 1)
[ "$(field "$level" value)" = 2 ] || fail "Level 3 expected to be stored after leaving Level 2 won, the store says: $level"
sleep 0.5
click 540 1520 && tapped LevelsButton
sleep 0.5
click 900 380 && tapped "LevelButton[^\"]*"
wait_for '"ev":"level","level":2' 10 >/dev/null
echo "Level 2 won and left by Escape and MENU: Level 3 opens from the grid"
echo "PASS play-in-window"
