#!/usr/bin/env bash
# Soak run: many random computer battles, played by the game built with its invariant check
# after every turn (a build without NDEBUG), headless on the virtual clock, two at a time.
#
#   scripts/soak.sh [-n BATTLES] [-s SEED] [-j JOBS] [-t TIMEOUT_S] [-o JSON] [-g GAME]
#
# Defaults: 1000 battles, seed 1, 2 at a time, 120 s wall-clock limit per battle.
# -g plays with another game binary that checks its invariants (a Debug or sanitizer build).
# Builds the simulation (build/, with the data folder) and the checking game (build-soak/)
# when they are missing or old. Reports crashes, invariant breaks, time-outs and draws by
# cause, with the per-type table of tessarok-sim. Exit code 1 when any battle failed.
set -euo pipefail

battles=1000
seed=1
jobs=2
timeout_s=120
json=""
game=""
while getopts "n:s:j:t:o:g:h" opt; do
    case $opt in
    n) battles=$OPTARG ;;
    s) seed=$OPTARG ;;
    j) jobs=$OPTARG ;;
    t) timeout_s=$OPTARG ;;
    o) json=$OPTARG ;;
    g) game=$OPTARG ;;
    *) sed -n '2,11p' "$0"; exit 2 ;;
    esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The simulation and the data folder come from the normal build.
[[ -f build/build.ninja ]] ||
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build --target tessarok-sim tessarok_data >/dev/null

# The game that checks its invariants: optimised, but with assertions (no NDEBUG).
if [[ -z $game ]]; then
    [[ -f build-soak/build.ninja ]] ||
        cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g" \
            -DTESSAROK_DATA=OFF -DTESSAROK_BENCH=OFF "${launcher[@]}" >/dev/null
    cmake --build build-soak --target tessarok >/dev/null
    game=build-soak/tessarok
fi

args=(--simulate "$battles" --seed "$seed" --jobs "$jobs" --timeout "$timeout_s"
      --game "$game" --data build/data)
[[ -n $json ]] && args+=(--json "$json")
echo "soak: $battles battles, seed $seed, invariants checked after every turn"
rc=0
build/tools/tessarok-sim "${args[@]}" || rc=$?
[[ $rc -eq 0 ]] && echo "soak: passed" || echo "soak: FAILED"
exit $rc
