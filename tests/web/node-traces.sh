#!/usr/bin/env bash
# The web build's headless runner (under node) must play every level exactly as the native one:
# for every level of the game data and every outcome (all waves passed; a fail at each wave), the
# trace and every file written to the data folder must be byte-identical (but for the stamp of
# the content check, which names the program that ran it, and the native run's folder lock, which
# the browser has no use for: a page is one instance). The popups are played
# through (claim on completion, pay to continue), so the coin balance is compared too.
#
#   tests/web/node-traces.sh NATIVE_BINARY NODE_RUNNER_JS
set -euo pipefail
native=$(realpath "${1:?usage: node-traces.sh NATIVE_BINARY NODE_RUNNER_JS}")
node_js=$(realpath "${2:?usage: node-traces.sh NATIVE_BINARY NODE_RUNNER_JS}")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BA_CONTENT_DIR="$root/content"

# One line per case: level, then the answers.
python3 - "$root/content/assets/game.json" >"$work/cases" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
for level, data in enumerate(game["listMap"][0]["listLevel"], start=1):
    waves = len(data["listWave"])
    print(level, ",".join(["pass"] * waves))
    for fail in range(waves):
        print(level, ",".join(["pass"] * fail + ["fail"]))
PY

play() {  # play KIND LEVEL ANSWERS: prints the case's folder
  local kind=$1 level=$2 answers=$3 dir
  dir="$work/$kind/$level-$answers"
  mkdir -p "$dir/data"
  local flags=(--headless --level "$level" --answers "$answers" --on-complete claim --on-continue pay
    --until level:2 --max-seconds 300 --data-dir "$dir/data" --trace "$dir/trace.jsonl")
  if [ "$kind" = native ]; then
    "$native" "${flags[@]}" 2>"$dir/stderr" || echo "exit $?" >"$dir/status"
  else
    node "$node_js" "${flags[@]}" 2>"$dir/stderr" || echo "exit $?" >"$dir/status"
  fi
}
export -f play
export work native node_js
jobs=$(nproc)
while read -r level answers; do
  printf '%s %s %s\n' native "$level" "$answers" node "$level" "$answers"
done <"$work/cases" | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1" "$2"'

failed=0 total=0
while read -r level answers; do
  total=$((total + 1))
  a="$work/native/$level-$answers" b="$work/node/$level-$answers"
  if [ ! -s "$a/trace.jsonl" ] || ! diff -r -x content-checked -x lock "$a/data" "$b/data" >/dev/null || ! cmp -s "$a/trace.jsonl" "$b/trace.jsonl" ||
    ! diff <(cat "$a/status" 2>/dev/null) <(cat "$b/status" 2>/dev/null) >/dev/null; then
    failed=$((failed + 1))
    echo "DIFFERS: level $level answers $answers" >&2
    diff "$a/trace.jsonl" "$b/trace.jsonl" | head -5 >&2 || true
    diff -r -x content-checked -x lock "$a/data" "$b/data" | head -5 >&2 || true
    tail -3 "$b/stderr" >&2
  fi
done <"$work/cases"
echo "node traces: $((total - failed))/$total cases identical to the native build"
[ "$failed" -eq 0 ]
