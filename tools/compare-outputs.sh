#!/usr/bin/env bash
# Plays every outcome of every level headless and keeps what it leaves, so that two builds can be
# compared with `diff -r`:
#   tools/compare-outputs.sh BINARY OUT_DIR
# For each level of the game data, entered from its start and at each of its waves (--wave): all
# waves passed, and a fail at each wave, each as OUT_DIR/traces/L-wW-ANSWERS.jsonl with its data
# folder. For each wave entered with --wave, pictures: four frames from the level's start to its
# cards, the cards' moment, four frames of the pass and four of the fail from the tap to the
# popup (or to the next wave's cards), as the gallery takes them, and the first popup of each. Content comes from
# $BA_CONTENT_DIR, else this tree's content/. The data folders leave out the content check's stamp
# (it names the binary and the content's hash) and the folder lock (a pid).
set -euo pipefail
bin=$(realpath "${1:?usage: compare-outputs.sh BINARY OUT_DIR}")
out=${2:?usage: compare-outputs.sh BINARY OUT_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
export BA_CONTENT_DIR=${BA_CONTENT_DIR:-$root/content}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=${JOBS:-4}
rm -rf "$out"
mkdir -p "$out/traces" "$out/data" "$out/shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per case: level, entry wave, answers.
python3 - "$BA_CONTENT_DIR/assets/game.json" >"$work/cases" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
for level, data in enumerate(game["listMap"][0]["listLevel"], start=1):
    waves = len(data["listWave"])
    for entry in range(1, waves + 1):
        left = waves - entry + 1
        print(level, entry, ",".join(["pass"] * left))
        for fail in range(left):
            print(level, entry, ",".join(["pass"] * fail + ["fail"]))
PY

trace_case() {  # level, entry wave, answers
  local name="$1-w$2-$3" data="$work/data/$1-w$2-$3"
  mkdir -p "$data"
  "$bin" --headless --level "$1" --wave "$2" --answers "$3" --on-complete claim --on-continue pay \
    --until level:2 --max-seconds 300 --data-dir "$data" --trace "$out/traces/$name.jsonl" \
    2>"$work/$name.stderr" || echo "exit $?" >"$out/traces/$name.status"
  rm -f "$data/content-checked" "$data/lock"
  mv "$data" "$out/data/$name"
}

shot() {  # level, wave, answer, time, file
  local data
  data=$(mktemp -d "$work/shot.XXXXXX")
  "$bin" --headless --data-dir "$data" --level "$1" --wave "$2" --answers "$3" \
    --screenshot "$out/shots/$5" --at "$4" >/dev/null 2>&1 || echo "exit $?" >"$out/shots/$5.status"
  rm -rf "$data"
}
export -f trace_case shot
export bin out work

xargs -P "$jobs" -L 1 bash -c 'trace_case "$0" "$1" "$2"' <"$work/cases"

# Screenshot times, read off the pass and fail traces of each wave entered with --wave and its
# own answer first: the level's start to the cards, the cards' moment, and tap to end.
python3 - "$work/cases" "$out/traces" >"$work/shots" <<'PY'
import json, sys
cases, traces = sys.argv[1], sys.argv[2]
def moments(path):
    cards = tap = end = None
    handed = False
    for line in open(path):
        e = json.loads(line)
        if e["ev"] == "cards" and e.get("op") in ("show", "init") and cards is None:
            cards = e["t"]
        elif e["ev"] == "cards" and e.get("op") == "tap" and tap is None:
            tap = e["t"]
        elif tap is not None and e["ev"] == "nextwave":
            handed = True
        elif tap is not None and end is None and (
                e["ev"] == "popup" or (handed and e["ev"] == "cards" and e.get("op") == "show")):
            end = e["t"]
    return cards, tap, end if end is not None or tap is None else tap + 5
done = set()
for line in open(cases):
    level, entry, answers = line.split()
    if (level, entry) in done:
        continue
    done.add((level, entry))
    tag = f"level{int(level):02d}-wave{entry}"
    try:
        pc, ptap, pend = moments(f"{traces}/{level}-w{entry}-{answers}.jsonl")
        _, ftap, fend = moments(f"{traces}/{level}-w{entry}-fail.jsonl")
    except (OSError, ValueError):
        print(level, entry, "pass", 0, f"{tag}-missing.png")
        continue
    if pc is None or ptap is None or ftap is None:
        print(level, entry, "pass", 0, f"{tag}-nocards.png")
        continue
    for k in range(4):
        print(level, entry, "pass", f"{pc * k / 4:.3f}", f"{tag}-intro{k}.png")
    print(level, entry, "pass", f"{pc + 0.45:.3f}", f"{tag}.png")
    for answer, tap, end in (("pass", ptap, pend), ("fail", ftap, fend)):
        for k in range(4):
            print(level, entry, answer, f"{tap + (end - tap - 1 / 60) * k / 3:.3f}", f"{tag}-{answer}{k}.png")
    # The popup the wave's own answer brings, once it has settled.
    for answer, name in ((answers, "pass"), ("fail", "fail")):
        for line in open(f"{traces}/{level}-w{entry}-{answers if name == 'pass' else 'fail'}.jsonl"):
            e = json.loads(line)
            if e["ev"] == "popup":
                print(level, entry, answer, f"{e['t'] + 1.5:.3f}", f"{tag}-{name}-popup.png")
                break
PY
xargs -P "$jobs" -L 1 bash -c 'shot "$0" "$1" "$2" "$3" "$4"' <"$work/shots"
echo "compare-outputs: $(wc -l <"$work/cases") traces, $(find "$out/shots" -name '*.png' | wc -l) pictures in $out"
