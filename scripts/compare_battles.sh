#!/usr/bin/env bash
# Plays the same random battles with two builds of the game and compares their state dumps
# battle by battle: a change that must not alter any battle leaves every dump byte-equal.
#
#   scripts/compare_battles.sh -a OLD/tessarok -b NEW/tessarok [-n 200] [-s 1] [-d DATA]
#   scripts/compare_battles.sh -r KEPT_FOLDER -b NEW/tessarok ...   (reuse the old build's run)
#
# -r names a folder left by an earlier run (tessarok-sim --keep --work FOLDER) with the same
# -n and -s. Exits 1 when any dump differs or is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

old="" new="" ref="" battles=200 seed=1 data="build/data" sim="build/tools/tessarok-sim"
while getopts "a:b:r:n:s:d:m:" opt; do
  case $opt in
    a) old=$OPTARG ;;
    b) new=$OPTARG ;;
    r) ref=$OPTARG ;;
    n) battles=$OPTARG ;;
    s) seed=$OPTARG ;;
    d) data=$OPTARG ;;
    m) sim=$OPTARG ;;
    *) exit 2 ;;
  esac
done
[ -n "$new" ] || { echo "usage: $0 (-a OLD | -r KEPT) -b NEW [-n N] [-s SEED] [-d DATA]" >&2; exit 2; }

work=$(mktemp -d /tmp/compare_battles.XXXXXX)
play() { # game folder
  "$sim" --simulate "$battles" --seed "$seed" --game "$1" --data "$data" --work "$2" \
    --keep --quiet >"$2.txt" 2>&1 || true
}
if [ -z "$ref" ]; then
  [ -n "$old" ] || { echo "$0: -a or -r needed" >&2; exit 2; }
  ref="$work/old"
  play "$old" "$ref"
fi
play "$new" "$work/new"

differ=0
for ((i = 0; i < battles; i++)); do
  a="$ref/battle$i/state.json" b="$work/new/battle$i/state.json"
  if [ ! -f "$a" ] || [ ! -f "$b" ]; then
    echo "battle $i: dump missing"; differ=$((differ + 1))
  elif ! cmp -s "$a" "$b"; then
    echo "battle $i: dumps differ ($a $b)"; differ=$((differ + 1))
  fi
done
echo "$battles battles compared, $differ differ"
[ "$differ" -eq 0 ] && rm -rf "$work"
[ "$differ" -eq 0 ]
