#!/usr/bin/env bash
# Runs the end-to-end tests of two build folders with every state dump kept, and compares the
# dumps test by test: a change that must not alter any battle leaves them byte-equal.
#
#   scripts/compare_test_dumps.sh OLD_BUILD NEW_BUILD [ctest -R pattern]
#
# OLD_BUILD may also be a folder of dumps kept by an earlier run
# (TESSAROK_DUMP_ARCHIVE=FOLDER ctest ...).
set -euo pipefail
old=$1 new=$2 pattern=${3:-EndToEnd|Unbeobachtet|Aufnahme|Klangspur|Vordertuer|ComputerBattle|Scenarios|StopSignal}
work=$(mktemp -d /tmp/compare_test_dumps.XXXXXX)
sides="old new"
if ls "$old"/*.json >/dev/null 2>&1; then
  ln -s "$(realpath "$old")" "$work/old"
  sides=new
fi
for side in $sides; do
  build=$old
  [ "$side" = new ] && build=$new
  TESSAROK_DUMP_ARCHIVE="$work/$side" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$build" -R "$pattern" -j "$(nproc)" >"$work/$side.txt" 2>&1 || true
done
differ=0 same=0
for a in "$work"/old/*.json; do
  b="$work/new/$(basename "$a")"
  if [ ! -f "$b" ]; then
    echo "$(basename "$a"): no dump in the new build"; differ=$((differ + 1))
  elif cmp -s "$a" "$b"; then
    same=$((same + 1))
  else
    echo "$(basename "$a"): dumps differ"; differ=$((differ + 1))
  fi
done
echo "$same dumps equal, $differ differ (kept in $work)"
[ "$differ" -eq 0 ]
