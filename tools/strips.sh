#!/usr/bin/env bash
# One wave's pictures for the gallery: tools/strips.sh LEVEL WAVE OUTDIR (after ./test has built).
# The wave is entered with --wave; it writes OUTDIR/levelNN-waveW.png, the frame just before the
# cards are answered, and OUTDIR/levelNN-waveW-pass.png and -fail.png, four frames each from the
# tap to the popup (or to the next wave's cards), side by side and captioned with their time
# after the tap. Prints "CARDS PASS_END FAIL_END" in seconds (the ends after the tap). Needs
# ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BA_BIN:-build/boyanimal}
level=$1 wave=$2 out=$3
name=$(printf 'level%02d-wave%d' "$level" "$wave")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game keeps its data folder to itself (no screenshots written into it): the frames go beside it.
mkdir "$work/data"
run() {  # answer, flags...
  local answer=$1
  shift
  "$bin" --headless --data-dir "$work/data" --level "$level" --wave "$wave" --answers "$answer" "$@" 2>/dev/null
}

# The cards' moment, the tap, and the end: the popup, or the next set of cards after the tap.
times() {
  run "$1" --until popup --max-seconds 90 --trace - | python3 -c '
import json, sys
cards = tap = end = None
handed = False  # the next wave has its cards loaded: showing them ends the pass
for line in sys.stdin:
    e = json.loads(line)
    if e["ev"] == "cards" and e.get("op") in ("show", "init") and cards is None:
        cards = e["t"]
    elif e["ev"] == "cards" and e.get("op") == "tap" and tap is None:
        tap = e["t"]
    elif tap is not None and e["ev"] == "nextwave":
        handed = True
    elif tap is not None and end is None and (e["ev"] == "popup" or (handed and e["ev"] == "cards" and e.get("op") == "show")):
        end = e["t"]
print(cards, tap, end if end is not None else tap + 5)
'
}

strip() {  # answer, tap, end
  local answer=$1 tap=$2 end=$3 frames=()
  for k in 0 1 2 3; do
    # The last frame is the one before the end: the last look before the popup covers the scene.
    local at
    at=$(python3 -c "print(f'{$tap + ($end - $tap - 1/60) * $k / 3:.3f}')")
    run "$answer" --screenshot "$work/$answer$k.png" --at "$at" >/dev/null
    frames+=(-label "+$(python3 -c "print(f'{$at - $tap:.1f}')") s" "$work/$answer$k.png")
  done
  montage "${frames[@]}" -tile 4x1 -geometry 216x384+3+3 -pointsize 22 "$work/strip.png"
  convert "$work/strip.png" -colors 96 "PNG8:$out/$name-$answer.png"
}

read -r cards tap end < <(times pass)
strip pass "$tap" "$end"
pass_end=$(python3 -c "print(f'{$end - $tap:.1f}')")
# Just before the autoplay's tap (0.5 s after the cards show): they have settled into place.
run pass --screenshot "$out/$name.png" --at "$(python3 -c "print(f'{$cards + 0.45:.3f}')")" >/dev/null
read -r _ tap end < <(times fail)
strip fail "$tap" "$end"
echo "$cards $pass_end $(python3 -c "print(f'{$end - $tap:.1f}')")"
