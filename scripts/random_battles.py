#!/usr/bin/env python3
"""Many random computer-against-computer battles on the generated landscapes.

    scripts/random_battles.py [-n COUNT] [-j JOBS] [--seed S] [--bin BINARY] [--data DIR]
                              [--max-clock T] [--sizes 1,2,3] [--keep DIR]

Each battle gets a random landscape of the data folder, two to four sides of one to three
robots of random types (every type appears), far-apart starts on open ground, and a seed.
The game runs headless on the virtual clock. The report lists winners and draws, and for each
draw the living robots that could still fire (type, rounds left, last move note, distance to
the nearest enemy), so that a draw that is still being fought stands out.
Exit code 1 when a battle crashed, timed out or broke an invariant.
"""
import argparse
import concurrent.futures
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

TYPES = ["DozoVir", "Hawk", "BlackBird", "RoroDore", "AirViper", "M.R.M.Launcher", "Tubs",
         "ZividUdozoz", "GUN 016", "Rabbit", "Defence Bug", "Elefant", "Hammer"]
COLS, ROWS = 35, 27


def read_land(path):
    with open(path, "rb") as f:
        data = f.read()
    codes = struct.unpack_from("<%di" % (COLS * ROWS), data.ljust(4 + 4 * COLS * ROWS, b"\0"), 4)
    return [[codes[x * ROWS + y] for y in range(ROWS)] for x in range(COLS)]


def centre(x, y):
    return 26 + 28 * x + (14 if y % 2 else 0), 20 + 24 * y


def make_battle(rng, lands, sizes):
    landnr = rng.randrange(len(lands))
    grid = lands[landnr]
    sides = rng.choice([2, 2, 2, 3, 4])
    per_side = rng.choice(sizes)
    # Start areas far apart: left, right, top, bottom.
    areas = [(0, 6, 0, ROWS - 1), (COLS - 7, COLS - 1, 0, ROWS - 1),
             (10, COLS - 11, 0, 4), (10, COLS - 11, ROWS - 5, ROWS - 1)]
    facing = [0, 180, 300, 60]
    taken = set()
    robots = []
    for side in range(sides):
        x0, x1, y0, y1 = areas[side]
        open_fields = [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)
                       if grid[x][y] == 0 and (x, y) not in taken]
        for _ in range(per_side):
            if not open_fields:
                break
            x, y = open_fields.pop(rng.randrange(len(open_fields)))
            taken.add((x, y))
            robots.append((rng.choice(TYPES), facing[side], x, y, side))
    return landnr, robots


def write_scenario(path, landnr, robots):
    lines = [str(landnr), "hier steht der ScenarioName", "", "-1", "-1", str(len(robots) - 1)]
    grid = [[-1] * 6 for _ in range(4)]
    for i, (typ, a, wf, sf, side) in enumerate(robots):
        lines += ["--- name$ a wf sf comp spieler ---", typ, str(a), str(wf), str(sf), "-100",
                  str(side)]
        grid[side][grid[side].index(-1)] = i
    lines.append("--- StartZielgitter ---")
    lines += [str(r) for p in grid for r in p]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode())


def neighbours(x, y):
    odd = y % 2
    steps = [(1, 0), (-1, 0)] + ([(0, -1), (1, -1), (0, 1), (1, 1)] if odd
                                 else [(-1, -1), (0, -1), (-1, 1), (0, 1)])
    for dx, dy in steps:
        if 0 <= x + dx < COLS and 0 <= y + dy < ROWS:
            yield x + dx, y + dy


def can_fight(s, r, rob):
    """Whether robot r could get within reach of a living enemy: the fields it may enter
    (terrain, wrecks and robots that cannot be pushed block), its reach the longest range
    among its weapons with rounds left (never more than angriffsweite). Lines of sight are
    not looked at."""
    reach = min([w["wafweite"] for w in r["waffen"]
                 if w.get("wafname", "") not in ("", "cancel") and w["wafanzahl"] > 0] or [0])
    reach = min(reach, r["angriffsweite"])
    if reach <= 0:
        return False
    ft = s["feld_typ"]
    blocked = {(o["wf"], o["sf"]) for o in s["robots"][: s["maxrobG"] + 1]
               if o["nr"] != r["nr"] and o["wf"] >= 0 and (o["zeit"] >= 99999 or o["unschiebbar"])}

    def enterable(x, y):
        c = ft[x][y]
        if c == 6 or (x, y) in blocked:
            return False
        if c == 1 and r["kein_wasser"]:
            return False
        if c == 2 and r["kein_wald"]:
            return False
        if 3 <= c <= 6 and r["kein_berg"]:
            return False
        return True

    start = (r["wf"], r["sf"])
    seen = {start}
    todo = [start]
    while todo and not r["stationaer"]:
        x, y = todo.pop()
        for f in neighbours(x, y):
            if f not in seen and enterable(*f):
                seen.add(f)
                todo.append(f)
    for o in rob:
        if o["spieler"] == r["spieler"]:
            continue
        for x, y in seen:
            cx, cy = centre(x, y)
            if math.hypot(cx - o["xpixel"], cy - o["ypixel"]) <= reach:
                return True
    return False


def rounds_left(r):
    return sum(w.get("wafanzahl", 0) for w in r["waffen"]
               if w.get("wafname", "") not in ("", "cancel") and w.get("wafanzahl", 0) > 0)


def run_one(args, nr, seed, landnr, robots):
    work = tempfile.mkdtemp(prefix="tk-battle-")
    try:
        for sub in ("land", "bmp", "wav", "hgs"):
            src = os.path.join(args.data, sub)
            if os.path.isdir(src):
                os.symlink(src, os.path.join(work, sub))
        os.makedirs(os.path.join(work, "scenarios"))
        write_scenario(os.path.join(work, "scenarios", "scenario0.txt"), landnr, robots)
        cmd = [args.bin, "--headless", "--fast", "--seed", str(seed), "--scenario", "0",
               "--data", work, "--dump-state", os.path.join(work, "state.json"),
               "--max-clock", str(args.max_clock)]
        try:
            proc = subprocess.run(cmd, capture_output=True, text=True, timeout=args.timeout,
                                  errors="replace")
            rc = proc.returncode
            out = proc.stdout + proc.stderr
        except subprocess.TimeoutExpired:
            rc, out = 124, "time-out"
        res = {"nr": nr, "seed": seed, "land": landnr, "robots": robots, "rc": rc,
               "winner": None, "clock": -1, "stall": "", "armed": [], "broken": False}
        res["broken"] = "invariant broken" in out
        logtext = ""
        try:
            with open(os.path.join(work, "TkTessarok_LOG.txt"), errors="replace") as f:
                for line in f:
                    if "patt_pruefen:" in line:
                        res["stall"] = line.strip()
                    if "INVARIANTE VERLETZT" in line:
                        res["broken"] = True
        except OSError:
            pass
        try:
            with open(os.path.join(work, "state.json")) as f:
                s = json.load(f)
        except (OSError, ValueError):
            return res
        res["winner"], res["clock"] = s.get("gewinner", -1), s.get("zeitnowG", -1)
        rob = [r for r in s["robots"][: s["maxrobG"] + 1] if r["zeit"] < 99999]
        for r in rob:
            foes = [math.hypot(r["xpixel"] - o["xpixel"], r["ypixel"] - o["ypixel"])
                    for o in rob if o["spieler"] != r["spieler"]]
            left = rounds_left(r)
            if left > 0 and foes:
                fight = can_fight(s, r, rob)
                res["armed"].append("%s(s%d) rounds=%d note=%s enemy=%dpx %s" % (
                    r["name"], r["spieler"], left, r["wegmeldung"], min(foes),
                    "COULD FIGHT" if fight else "cannot reach an enemy"))
                res["fightable"] = res.get("fightable", False) or fight
        return res
    finally:
        if args.keep:
            dest = os.path.join(args.keep, "battle%03d" % nr)
            shutil.rmtree(dest, ignore_errors=True)
            shutil.copytree(work, dest, symlinks=True)
        shutil.rmtree(work, ignore_errors=True)


def analyse(folder):
    """Draw report for battles kept with --keep."""
    draws = fight = 0
    names = sorted(d for d in os.listdir(folder) if d.startswith("battle"))
    for d in names:
        try:
            s = json.load(open(os.path.join(folder, d, "state.json")))
        except (OSError, ValueError):
            print("%s: no state" % d)
            continue
        if s["gewinner"] >= 0:
            continue
        draws += 1
        rob = [r for r in s["robots"][: s["maxrobG"] + 1] if r["zeit"] < 99999]
        could = False
        lines = []
        for r in rob:
            if rounds_left(r) > 0 and any(o["spieler"] != r["spieler"] for o in rob):
                c = can_fight(s, r, rob)
                could |= c
                lines.append("    %s(s%d) rounds=%d note=%s %s" % (
                    r["name"], r["spieler"], rounds_left(r), r["wegmeldung"],
                    "COULD FIGHT" if c else "cannot reach an enemy"))
        fight += could
        print("%s clock %d%s" % (d, s["zeitnowG"], "  <-- still being fought" if could else ""))
        for l in lines:
            print(l)
    print("kept battles: %d  draws: %d  draws with a robot that could still fight: %d" % (
        len(names), draws, fight))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser()
    p.add_argument("-n", type=int, default=200)
    p.add_argument("-j", type=int, default=2)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--bin", default=os.path.join(root, "build", "tessarok"))
    p.add_argument("--data", default=os.path.join(root, "build", "data"))
    p.add_argument("--max-clock", type=int, default=12000)
    p.add_argument("--sizes", default="1,2,3")
    p.add_argument("--timeout", type=int, default=600)
    p.add_argument("--keep", default="")
    p.add_argument("--analyse", default="",
                   help="only report on the battles kept earlier in this folder (--keep)")
    args = p.parse_args()
    if args.analyse:
        analyse(args.analyse)
        return
    sizes = [int(s) for s in args.sizes.split(",")]
    landdir = os.path.join(args.data, "land")
    lands = []
    while os.path.exists(os.path.join(landdir, "land%d.dat" % len(lands))):
        lands.append(read_land(os.path.join(landdir, "land%d.dat" % len(lands))))
    if not lands:
        sys.exit("random_battles: no landscapes in " + landdir)

    jobs = []
    for nr in range(args.n):
        rng = random.Random(args.seed * 100003 + nr)
        landnr, robots = make_battle(rng, lands, sizes)
        jobs.append((nr, args.seed * 1000 + nr, landnr, robots))
    results = []
    with concurrent.futures.ThreadPoolExecutor(args.j) as ex:
        for res in ex.map(lambda j: run_one(args, *j), jobs):
            results.append(res)

    wins = draws = clock_end = failed = broken = 0
    for r in results:
        if r["broken"]:
            broken += 1
        if r["rc"] != 0 or r["winner"] is None:
            failed += 1
            print("FAILED battle %d seed %d exit %d" % (r["nr"], r["seed"], r["rc"]))
            continue
        if r["winner"] >= 0:
            wins += 1
        elif r["stall"]:
            draws += 1
            print("DRAW battle %d seed %d land %d clock %d: %s" % (
                r["nr"], r["seed"], r["land"], r["clock"],
                " ".join("%s@%d/%d(s%d)" % (t, x, y, s) for t, _, x, y, s in r["robots"])))
            print("    " + r["stall"])
            for a in r["armed"]:
                print("    armed: " + a)
        else:
            clock_end += 1
            print("CLOCK LIMIT battle %d seed %d land %d clock %d" % (
                r["nr"], r["seed"], r["land"], r["clock"]))
    draws_of = [r for r in results if r["stall"] and r["winner"] is not None and r["winner"] < 0]
    armed_draws = sum(1 for r in draws_of if r["armed"])
    fight_draws = sum(1 for r in draws_of if r.get("fightable"))
    print("battles: %d  winner: %d  draw: %d (armed robots left: %d, of which one could still "
          "reach an enemy: %d)  clock limit: %d  failed: %d  invariant breaks: %d" % (
              len(results), wins, draws, armed_draws, fight_draws, clock_end, failed, broken))
    sys.exit(1 if failed or broken else 0)


if __name__ == "__main__":
    main()
