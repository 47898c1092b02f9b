#!/usr/bin/env bash
# Outcome strips: tools/strips.sh LEVEL WAVE pass|fail OUT.png (after ./test has built). The wave is
# entered with --wave and answered; four frames from the tap to the popup (or to the next wave's
# cards) are shot and put side by side, each captioned with its time after the tap. Needs
# ImageMagick's montage. Prints the times it shot, for the gallery's caption.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BA_BIN:-build/boyanimal}
level=$1 wave=$2 answer=$3 out=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$bin" --headless --data-dir "$work" --level "$level" --wave "$wave" --answers "$answer" "$@" 2>/dev/null; }

# The tap, then the end: the popup, or the next set of cards after the tap.
read -r tap end < <(run --until popup --max-seconds 90 --trace - | python3 -c '
import json, sys
tap = end = None
for line in sys.stdin:
    e = json.loads(line)
    if e["ev"] == "cards" and e.get("op") == "tap" and tap is None:
        tap = e["t"]
    elif tap is not None and end is None and (e["ev"] == "popup" or (e["ev"] == "cards" and e.get("op") == "show")):
        end = e["t"]
print(tap, end if end is not None else tap + 5)
')
frames=()
for k in 0 1 2 3; do
  # The last frame is the one before the end, the last look before the popup covers the scene.
  at=$(python3 -c "print(f'{$tap + ($end - $tap - 1/60) * $k / 3:.3f}')")
  run --screenshot "$work/$k.png" --at "$at" >/dev/null
  frames+=(-label "+$(python3 -c "print(f'{$at - $tap:.1f}')") s" "$work/$k.png")
done
montage "${frames[@]}" -tile 4x1 -geometry 270x480+4+4 -pointsize 28 "$out"
echo "$tap $end"
