#!/usr/bin/env bash
# The CPU a window showing a still game costs: the game in a real window under Xvfb, paused by its
# pause control in Level 1 and then left unfocused, sampled over SECONDS (default 10). Prints the
# share of one core the process used, and its peak resident memory; skips (exit 0) where no X
# server can start.
#   bench/idle-window.sh BINARY [SECONDS]
set -euo pipefail
bin=$(realpath "${1:?usage: idle-window.sh BINARY [SECONDS]}")
seconds=${2:-10}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "idle window: skipped (needs Xvfb and xdotool)"; exit 0; }
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && { kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; }
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
display=""
for n in $(seq 71 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "idle window: skipped (no free display)"; exit 0; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# The pause control is at (995, 139) of the design screen.
stdbuf -oL "$bin" --data-dir "$work/data" --level 1 --tap 995,139@2 --trace - >"$work/trace" 2>/dev/null &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name "Boy & Animals" | head -n 1)
for _ in $(seq 100); do grep -q '"ev":"pause","op":"pause"' "$work/trace" && break; sleep 0.1; done
grep -q '"ev":"pause","op":"pause"' "$work/trace" || { echo "idle window: the game never paused" >&2; exit 1; }
# Focus to nothing: the game's window loses it.
xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '' | head -n 1)" 2>/dev/null || xdotool key --window "$window" super 2>/dev/null || true
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN { printf "idle window: %.1f%% of a core over %.1f s\n", 100 * t / hz / (e - s), e - s }'
# Its peak memory so far: the menu, Level 1 loaded and played to the pause.
awk '/^VmHWM/ {printf "window peak RSS: %d KiB\n", $2}' "/proc/$game_pid/status"
