#!/usr/bin/env bash
# Random computer battles over the network on 127.0.0.1: each battle is played by a host and a
# joining machine (two processes) and once on one machine. Both network machines must end with
# the same state as the single one; a desync (exit 6), a lost machine (exit 7), a crash or a
# time-out fails the battle. Prints the wall times of the single and the network runs.
#
#   scripts/net_battles.sh [-n BATTLES] [-s SEED] [-t TIMEOUT_S] [-g GAME] [-p PORT]
#                          [-d DATA] [-m SIM]
#
# Defaults: 200 battles from seed 1, 120 s per battle, the game of build/, ports from 31000.
# Builds build/ (the game, tessarok-sim and the data folder) when they are missing or old,
# unless a data folder and a tessarok-sim are given (a build without the data).
set -euo pipefail

battles=200
seed=1
timeout_s=120
game=""
port0=31000
data=""
sim=""
while getopts "n:s:t:g:p:d:m:h" opt; do
    case $opt in
    n) battles=$OPTARG ;;
    s) seed=$OPTARG ;;
    t) timeout_s=$OPTARG ;;
    g) game=$OPTARG ;;
    p) port0=$OPTARG ;;
    d) data=$OPTARG ;;
    m) sim=$OPTARG ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
    esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [[ -z $data || -z $sim ]]; then
    [[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target tessarok tessarok-sim tessarok_data >/dev/null
    data=$root/build/data
    sim=build/tools/tessarok-sim
fi
game=${game:-build/tessarok}
work=$(mktemp -d /tmp/tessarok-net.XXXXXX)

now() { date +%s.%N; }
# A data folder of its own for each machine: the battle's landscape and scenario, the rest linked.
folder() {
    mkdir -p "$1"
    cp -r "$2"/land "$2"/scenarios "$1"/
    for sub in bmp wav hgs; do ln -s "$data/$sub" "$1/$sub"; done
    mkdir -p "$1/user"
}
play() { # folder dump stderr [args...]: the game, bounded by the time-out
    local dir=$1 dump=$2 err=$3
    shift 3
    XDG_CONFIG_HOME=$dir/user HOME=$dir/user timeout -k 5 "$timeout_s" "$game" --headless --fast \
        --lang en --data "$dir" --dump-state "$dump" --max-clock 200000 "$@" 2>"$err"
}

failed=0
single_times=()
net_times=()
for ((i = 0; i < battles; i++)); do
    s=$((seed + i))
    b=$work/battle$i
    "$sim" --write-battle "$s" --out "$b/written" --data "$data" >/dev/null
    for m in single host guest; do folder "$b/$m" "$b/written"; done
    rm -f "$b"/guest/scenarios/* # the host sends it

    t0=$(now)
    rc_single=0
    play "$b/single" "$b/single.json" "$b/single.err" --seed "$s" --scenario 0 || rc_single=$?
    t1=$(now)
    port=$((port0 + i % 20000))
    rc_host=0
    rc_guest=0
    play "$b/host" "$b/host.json" "$b/host.err" --seed "$s" --scenario 0 \
        --host "127.0.0.1:$port" --players 2 &
    host_pid=$!
    play "$b/guest" "$b/guest.json" "$b/guest.err" --scenario 0 --join "127.0.0.1:$port" &
    guest_pid=$!
    wait "$host_pid" || rc_host=$?
    wait "$guest_pid" || rc_guest=$?
    t2=$(now)
    single_times+=("$(awk "BEGIN{print $t1 - $t0}")")
    net_times+=("$(awk "BEGIN{print $t2 - $t1}")")

    why=""
    if [[ $rc_single -ne 0 ]]; then why="single machine exit $rc_single"
    elif [[ $rc_host -ne 0 || $rc_guest -ne 0 ]]; then why="exit host $rc_host, guest $rc_guest"
    elif ! cmp -s "$b/host.json" "$b/guest.json"; then why="host and guest end apart"
    elif ! cmp -s "$b/host.json" "$b/single.json"; then why="the network battle ends unlike one machine"
    fi
    if [[ -n $why ]]; then
        failed=$((failed + 1))
        echo "FAILED battle $i (seed $s): $why; kept in $b"
    else
        rm -rf "$b"
    fi
    printf '\r%d/%d battles, %d failed' "$((i + 1))" "$battles" "$failed" >&2
done
echo >&2

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
sum() { printf '%s\n' "$@" | awk '{s+=$1} END{printf "%.1f", s}'; }
echo "battles: $battles, failed: $failed"
echo "wall time per battle, median: one machine $(median "${single_times[@]}") s, two machines $(median "${net_times[@]}") s"
echo "wall time of all battles: one machine $(sum "${single_times[@]}") s, two machines $(sum "${net_times[@]}") s"
[[ $failed -eq 0 ]] && rmdir "$work" 2>/dev/null
[[ $failed -eq 0 ]]
