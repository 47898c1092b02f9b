#!/usr/bin/env bash
# Regenerates the README's screenshots: ./tools/screenshots.sh (after ./test has built). Most are
# headless; the screens the contrast test measures come from its frames (a map of twenty levels
# there, so the grid scrolls), and the pause panel from the game in a window under Xvfb (which also
# needs xwd and ImageMagick's convert).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BA_BIN:-build/boyanimal}
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {  # name, flags...
  local name=$1
  shift
  "$bin" --headless --data-dir "$data" "$@" --screenshot "$out/$name.png"
}
shot home --at 1
shot level1-opening --level 1 --at 3
shot level1-laser --level 1 --at 29
shot level1-mouse --level 1 --answers pass --at 32
shot level-complete --level 1 --answers pass --at 37
shot settings --tap 170,100@3 --at 3.5
# Level 1 was entered above, so its opening now offers the skip.
shot level1-skip --level 1 --at 3
shot game-over-hint --level 2 --answers fail --at 21
shot ending --level 20 --wave 3 --answers pass --on-complete continue --at 7.5

frames=$(mktemp -d)
trap 'rm -rf "$data" "$frames"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BA_SCREENSHOTS="$frames" build/tests --gtest_filter='Contrast.*' >/dev/null
for screen in level-grid level-grid-scrolled rewarded-advert interstitial-advert; do
  cp "$frames/$screen.png" "$out/$screen.png"
done
SHOTS="$frames" tests/window/play-in-window.sh "$bin"
cp "$frames/pause-window.png" "$out/pause.png"
cp "$frames/pressed-window.png" "$out/pressed.png"

# The level gallery, docs/levels.md.
tools/gallery.sh
