#!/usr/bin/env bash
# Soak run: many computer-against-computer battles, headless on the virtual clock.
#
#   scripts/soak.sh [-n SEEDS] [-b BINARY] [-d DATA] [-j JOBS] [-t TIMEOUT_S]
#
# Without -d a data folder is made in a temporary folder: landscape 0 with water, forest,
# hills and cliffs, and three battles (scenario 0: 1 against 1, 1: 3 against 3, 2: 6 against 6).
# Seed S plays scenario S mod 3 (with -d: every scenarioK.txt found, in turn).
# Reports winners and draws, the median clock at the end, the wall time per battle, and every
# broken invariant, crash or time-out. Exit code 1 when any battle failed.
set -euo pipefail

seeds=200
binary=""
data=""
jobs=2
timeout_s=300
while getopts "n:b:d:j:t:h" opt; do
    case $opt in
    n) seeds=$OPTARG ;;
    b) binary=$OPTARG ;;
    d) data=$OPTARG ;;
    j) jobs=$OPTARG ;;
    t) timeout_s=$OPTARG ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
    esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z $binary ]]; then
    for b in "$root"/build*/tessarok; do [[ -x $b ]] && binary=$b && break; done
fi
[[ -x $binary ]] || { echo "soak: no tessarok binary (use -b)"; exit 2; }

work=$(mktemp -d -t tessarok-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT

if [[ -z $data ]]; then
    data=$work/data
    python3 - "$data" <<'PY'
import os, struct, sys
d = sys.argv[1]
for sub in ("land", "scenarios", "bmp", "wav", "hgs"):
    os.makedirs(os.path.join(d, sub), exist_ok=True)
w, h = 1024, 768
row = bytes([60, 120, 80]) * w
with open(os.path.join(d, "land", "land0.bmp"), "wb") as f:
    f.write(b"BM" + struct.pack("<IIIIiiHHIIiiII", 54 + len(row) * h, 0, 54, 40, w, h, 1, 24, 0,
                                len(row) * h, 2835, 2835, 0, 0))
    f.write(row * h)
with open(os.path.join(d, "land", "land0.dat"), "wb") as f:
    f.write(struct.pack("<i", 0))
    for x in range(35):
        for y in range(27):
            c = 0
            if 15 <= x <= 18 and 10 <= y <= 15: c = 3 + (x - 15) % 3  # hills
            if x == 17 and y == 12: c = 6                            # cliffs
            if 8 <= x <= 10 and 2 <= y <= 6: c = 1                   # a lake
            if 24 <= x <= 27 and 18 <= y <= 22: c = 2                # forest
            f.write(struct.pack("<i", c))
battles = [
    [("Hawk", 0, 4, 8, 0), ("BlackBird", 180, 30, 16, 1)],
    [("Hawk", 0, 2, 4, 0), ("Hammer", 0, 3, 12, 0), ("DozoVir", 0, 2, 20, 0),
     ("BlackBird", 180, 32, 5, 1), ("RoroDore", 180, 31, 13, 1), ("Tubs", 180, 32, 21, 1)],
    [("Hawk", 0, 1, 2, 0), ("BlackBird", 0, 2, 6, 0), ("RoroDore", 0, 1, 10, 0),
     ("AirViper", 0, 2, 14, 0), ("GUN 016", 0, 1, 18, 0), ("Rabbit", 0, 2, 22, 0),
     ("Hammer", 180, 33, 2, 1), ("Elefant", 180, 32, 6, 1), ("ZividUdozoz", 180, 33, 10, 1),
     ("Tubs", 180, 32, 14, 1), ("M.R.M.Launcher", 180, 33, 18, 1), ("DozoVir", 180, 32, 22, 1)],
]
for nr, robs in enumerate(battles):
    lines = ["0", "soak battle %d" % nr, "", "-1", "-1", str(len(robs) - 1)]
    grid = [[-1] * 6 for _ in range(4)]
    for i, (typ, a, wf, sf, side) in enumerate(robs):
        lines += ["--- name$ a wf sf comp spieler ---", typ, str(a), str(wf), str(sf), "-100", str(side)]
        grid[side][grid[side].index(-1)] = i
    lines.append("--- StartZielgitter ---")
    lines += [str(r) for p in grid for r in p]
    with open(os.path.join(d, "scenarios", "scenario%d.txt" % nr), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode())
PY
fi

mapfile -t scenarios < <(ls "$data/scenarios" | sed -n 's/^scenario\([0-9]*\)\.txt$/\1/p' | sort -n)
[[ ${#scenarios[@]} -gt 0 ]] || { echo "soak: no scenarios in $data/scenarios"; exit 2; }

# One battle in its own copy of the data folder (the log file lives there).
battle() {
    local seed=$1 scenario=$2 dir=$work/run$1
    mkdir -p "$dir"
    cp -r "$data"/. "$dir"/
    local start end rc=0
    start=$(date +%s.%N)
    timeout -k 5 "$timeout_s" "$binary" --headless --fast --seed "$seed" --scenario "$scenario" \
        --data "$dir" --dump-state "$dir/state.json" >"$dir/out.txt" 2>&1 || rc=$?
    end=$(date +%s.%N)
    python3 - "$dir" "$seed" "$scenario" "$rc" "$start" "$end" <<'PY'
import json, os, sys
d, seed, scen, rc, start, end = sys.argv[1:]
winner, clock = "none", -1
try:
    s = json.load(open(os.path.join(d, "state.json")))
    winner, clock = s.get("gewinner", -1), s.get("zeitnowG", -1)
except Exception:
    pass
text = open(os.path.join(d, "out.txt"), errors="replace").read()
try:
    text += open(os.path.join(d, "TkTessarok_LOG.txt"), errors="replace").read()
except OSError:
    pass
broken = "INVARIANTE VERLETZT" in text or "invariant broken" in text
print(seed, scen, rc, winner, clock, "%.3f" % (float(end) - float(start)), int(broken))
PY
    rm -rf "$dir"
}
export -f battle
export work data binary timeout_s

results=$work/results.txt
for ((s = 1; s <= seeds; s++)); do
    echo "$s ${scenarios[$(((s - 1) % ${#scenarios[@]}))]}"
done | xargs -P "$jobs" -n 2 bash -c 'battle "$0" "$1"' >"$results"

python3 - "$results" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if l.strip()]
wins = draws = failed = broken = 0
clocks, walls = [], []
by_scen = {}
for seed, scen, rc, winner, clock, wall, inv in rows:
    rc, clock, wall, inv = int(rc), int(clock), float(wall), int(inv)
    walls.append(wall)
    by = by_scen.setdefault(scen, [0, 0, 0])
    if inv:
        broken += 1
    if rc != 0 or winner == "none":
        failed += 1
        by[2] += 1
        print("FAILED: seed %s scenario %s exit %d%s" % (seed, scen, rc, " (time-out)" if rc in (124, 137) else ""))
        continue
    clocks.append(clock)
    if int(winner) >= 0:
        wins += 1
        by[0] += 1
    else:
        draws += 1
        by[1] += 1
print("battles: %d   winner: %d   draw: %d   failed: %d" % (len(rows), wins, draws, failed))
for scen in sorted(by_scen, key=int):
    w, d, f = by_scen[scen]
    print("  scenario %s: winner %d, draw %d, failed %d" % (scen, w, d, f))
if clocks:
    print("median clock at the end: %d (min %d, max %d)" % (statistics.median(clocks), min(clocks), max(clocks)))
if walls:
    print("wall time per battle: median %.2f s, max %.2f s" % (statistics.median(walls), max(walls)))
print("invariant breaks: %d" % broken)
sys.exit(1 if failed or broken else 0)
PY
