#!/usr/bin/env bash
# Regenerates the README's screenshots headless: ./tools/screenshots.sh (after ./play has built).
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
# The LEVELS button of the home panel (design pixels from the top left).
shot level-grid --tap 540,1520@1 --at 2
shot level1-opening --level 1 --at 3
shot level1-laser --level 1 --at 29
shot level1-mouse --level 1 --answers pass --at 32
shot level-complete --level 1 --answers pass --at 37
