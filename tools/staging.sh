#!/usr/bin/env bash
# The staging check's table for every level, wave and answer (the level contract test's runs,
# played through and entered at the wave): docs/staging.tsv, after ./test has built. Each row is
# one action between a tap and its popup: level, wave, answer, what, when (seconds after the tap),
# how much of it was seen; FLAG rows are what the check found, and the test fails on any that
# app/staging/exceptions.txt does not list.
set -euo pipefail
cd "$(dirname "$0")/.."
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BA_STAGING_TABLE="$tables" \
  build/tests --gtest_filter='Map/EveryLevel.*' --gtest_brief=1 || status=$?
out=${1:-docs/staging.tsv}
{
  printf 'run\tlevel\twave\tanswer\twhat\twhen\tseen\n'
  for f in $(ls "$tables"/*.tsv | sort -V); do
    tail -n +2 "$f" | sed "s/^/$(basename "$f" .tsv)\t/"
  done
} >"$out"
echo "$out: $(grep -c . "$out") rows, $(grep -c $'\tFLAG ' "$out") flags"
exit $status
