#!/bin/sh
# Builds the fuzz targets with clang in BUILD_DIR and runs each for SECONDS seconds.
# Usage: fuzz/run_fuzzers.sh BUILD_DIR SECONDS
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
src=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSAROK_FUZZ=ON -DTESSAROK_DATA=OFF -DTESSAROK_BENCH=OFF >/dev/null
ninja -C "$build" -j2 landscape_fuzz scenario_fuzz

seeds() { # fuzzer corpus-dir: a few valid inputs to start from
    mkdir -p "$2"
    case $1 in
    landscape_fuzz)
        # kind 1, all plain, one forest code, then a retro line
        head -c 3784 /dev/zero >"$2/plain.dat"
        printf 'RETRO ON\r\nnotes\r\n' >>"$2/plain.dat"
        ;;
    scenario_fuzz)
        {
            printf '0\r\nhier steht der ScenarioName\r\nDEFEND AREA\r\n3\r\n4\r\n1\r\n'
            printf -- '--- name$ a wf sf comp spieler ---\r\nDozoVir\r\n0\r\n3\r\n4\r\n0\r\n0\r\n'
            printf -- '--- name$ a wf sf comp spieler ---\r\nHawk\r\n180\r\n-2\r\n-2\r\n-100\r\n1\r\n'
            printf -- '--- StartZielgitter ---\r\n0\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n1\r\n'
            i=0
            while [ $i -lt 17 ]; do printf -- '-1\r\n'; i=$((i + 1)); done
        } >"$2/two.txt"
        ;;
    esac
}

status=0
for f in landscape_fuzz scenario_fuzz; do
    corpus="$build/fuzz/corpus_$f"
    seeds "$f" "$corpus"
    echo "== $f for ${seconds}s"
    if ! "$build/fuzz/$f" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$f-" "$corpus" 2>"$build/fuzz/$f.log"; then
        echo "$f FAILED, see $build/fuzz/$f.log" >&2
        tail -40 "$build/fuzz/$f.log" >&2
        status=1
    else
        grep -E 'stat::number_of_executed_units|Done' "$build/fuzz/$f.log" || true
    fi
done
exit $status
