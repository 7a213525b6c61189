#!/bin/sh
# Builds the fuzz targets with clang in BUILD_DIR and runs each, either for SECONDS seconds or,
# with RUNS, for that many executions (then SECONDS is ignored; give 0).
#   fuzz/run_fuzzers.sh BUILD_DIR SECONDS [RUNS [TARGET...]]
# Seed corpora come from the real generated data folder (build/data) when it is there.
# Each target's log is BUILD_DIR/fuzz/TARGET.log; a crash leaves BUILD_DIR/fuzz/TARGET-crash-*.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS [RUNS [TARGET...]]" >&2
    exit 2
fi
build=$1
seconds=$2
runs=${3:-0}
shift 2
[ $# -gt 0 ] && shift
all="landscape_fuzz scenario_fuzz script_fuzz catalogue_fuzz picture_fuzz wav_fuzz net_message_fuzz saved_game_fuzz saved_game_field_fuzz"
targets=${*:-$all}
src=$(cd "$(dirname "$0")/.." && pwd)
data=$src/build/data

cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSAROK_FUZZ=ON -DTESSAROK_DATA=OFF -DTESSAROK_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
ninja -C "$build" -j2 $targets

copy() { # corpus-dir file...: the real files that exist
    dir=$1
    shift
    for file in "$@"; do [ -f "$file" ] && cp "$file" "$dir/" || true; done
}

seeds() { # fuzzer corpus-dir: valid inputs to start from
    mkdir -p "$2"
    case $1 in
    landscape_fuzz)
        # kind 1, all plain, then a retro line; and the shipped landscapes
        head -c 3784 /dev/zero >"$2/plain.dat"
        printf 'RETRO ON\r\nnotes\r\n' >>"$2/plain.dat"
        copy "$2" "$data"/land/land*.dat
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
        copy "$2" "$data"/scenarios/scenario*.txt
        # random battles of four sides and missions, written by the simulation's generator
        if [ -x "$src/build/tools/tessarok-sim" ]; then
            for s in 3 5 11; do
                tmp=$(mktemp -d)
                "$src/build/tools/tessarok-sim" --write-battle $s --out "$tmp" >/dev/null &&
                    cp "$tmp/scenarios/scenario0.txt" "$2/random$s.txt"
                rm -rf "$tmp"
            done
        fi
        ;;
    script_fuzz)
        printf 'wait 100\nkey SPACE\nclick 10 20 right\nmove 5 5\nbutton 2\n# note\n' >"$2/mixed.txt"
        copy "$2" "$src"/tests/scripts/*.txt
        ;;
    catalogue_fuzz)
        # the built-in catalogue, written by the target itself
        TESSAROK_FUZZ_SEED="$2/builtin.txt" "$build/fuzz/catalogue_fuzz" -runs=0 "$2" >/dev/null 2>&1
        ;;
    picture_fuzz)
        copy "$2" "$data"/bmp/rob0.bmp "$data"/bmp/RETROwaf0.bmp "$data"/bmp/image2.png \
            "$data"/bmp/RETROimage2.png
        # small JPEG files, written by the target itself
        TESSAROK_FUZZ_SEED="$2" "$build/fuzz/picture_fuzz" -runs=0 "$2" >/dev/null 2>&1
        # a 2x2 picture of 24 bits with its row padding
        python3 - "$2/tiny.bmp" <<'PY' || true
import struct, sys
rows = (b"\x00\x00\xff\x00\xff\x00" + b"\x00\x00") * 2
head = struct.pack("<2sIHHIIiiHHIIiiII", b"BM", 54 + len(rows), 0, 0, 54, 40, 2, 2, 1, 24, 0,
                   len(rows), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(head + rows)
PY
        ;;
    wav_fuzz)
        copy "$2" "$data"/wav/tks_beep.wav
        python3 - "$2" <<'PY' || true
import sys, wave
for name, ch, width, rate in (("mono8.wav", 1, 1, 8000), ("stereo16.wav", 2, 2, 22050)):
    with wave.open(sys.argv[1] + "/" + name, "wb") as w:
        w.setnchannels(ch); w.setsampwidth(width); w.setframerate(rate)
        w.writeframes(bytes((i * 37) & 255 for i in range(64 * ch * width)))
PY
        ;;
    net_message_fuzz)
        # one message of each kind, written by the target itself
        TESSAROK_FUZZ_SEED="$2" "$build/fuzz/net_message_fuzz" -runs=0 "$2" >/dev/null 2>&1
        ;;
    saved_game_fuzz)
        # a saved game of two robots, written by the target itself
        TESSAROK_FUZZ_SEED="$2" "$build/fuzz/saved_game_fuzz" -runs=0 "$2" >/dev/null 2>&1
        ;;
    saved_game_field_fuzz)
        # the body of the same saved game, a few lines to a file
        ninja -C "$build" saved_game_fuzz >/dev/null
        mkdir -p "$2/whole"
        TESSAROK_FUZZ_SEED="$2/whole" "$build/fuzz/saved_game_fuzz" -runs=0 "$2/whole" >/dev/null 2>&1
        tail -n +2 "$2/whole/two.sav" | split -l 6 - "$2/lines_"
        rm -rf "$2/whole"
        ;;
    esac
}

max_len() {
    case $1 in
    catalogue_fuzz | picture_fuzz | wav_fuzz) echo 16384 ;;
    saved_game_fuzz) echo 131072 ;; # every field is in the file: a saved game is large
    saved_game_field_fuzz) echo 2048 ;; # a few lines; the longest fields are cut, which is a case too
    *) echo 8192 ;;
    esac
}

status=0
for f in $targets; do
    corpus="$build/fuzz/corpus_$f"
    seeds "$f" "$corpus"
    if [ "$runs" -gt 0 ]; then
        limit="-runs=$runs"
        echo "== $f for $runs executions"
    else
        limit="-max_total_time=$seconds"
        echo "== $f for ${seconds}s"
    fi
    if ! "$build/fuzz/$f" "$limit" -max_len="$(max_len "$f")" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$f-" "$corpus" 2>"$build/fuzz/$f.log"; then
        echo "$f FAILED, see $build/fuzz/$f.log" >&2
        tail -40 "$build/fuzz/$f.log" >&2
        status=1
    else
        grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|Done' "$build/fuzz/$f.log" || true
    fi
done
exit $status
