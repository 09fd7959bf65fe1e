#!/usr/bin/env python3
"""Plays missions without god mode and prints who won, how often the ship was lost.

Each run is the real game on the headless back-end with a fixed frame time
and the seed HGE_SEED, steered by an input script written by the tests' own
writer (tests/player_script.cmake). The players press keys as a player
does; none knows the level or when its waves come:

  tester   the tests' player: sweeps x 40-880 on row 600, holds the guns
           2.4 s of every 3 s, a rocket every 3 s
  sweeper  a newcomer: sweeps the whole screen width on the bottom row with
           the guns held all the time, a rocket every 3 s
  wiggler  a careless one: wiggles at the bottom middle, guns held

All of them press Escape twice now and then, which closes a hint or message
box. By default each mission is started by options.ini's level=N (so the
ship is fitted as that mission's quick-start pilot has it), and a run stops
once the log says the mission was completed or aborted, or after --minutes
of play.

--menu instead flies the missions in a row from the main menu's "New game"
as a new pilot: "Agree" on the map at each briefing (a lost mission that
goes back to the briefing is retried by "Agree", at most --tries starts per
mission), never opening the Ship or Shop tab; the player lets go of the
guns for the click. The run stops once the last mission asked for is won,
a mission is started more than --tries times, or after --minutes of play
(by default 8 a mission asked for).

    scripts/win-table.py [--build build-rel] [--missions 1-14] [--seeds 1-5]
                         [--kinds tester,sweeper,wiggler] [--jobs 3]
                         [--minutes M] [--player 'Y|500-640']
                         [--options 'offset=0'] [--menu [--tries 5]]

Per mission and kind it prints the wins over the seeds, the wins with no
ship lost, and the ships lost in all; each run's line tells the mission
time the sky was cleared at (the last enemy gone); with --verbose each
run's mission times of the deaths (each followed by a restart from the last checkpoint
passed, or by the end of the mission when none was passed). Exit code 0; a
run the game itself fails is reported as such.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPENING_FRAMES = 3000  # the player script starts the fight at this frame
FRAME_TIME = 0.004


def parse_list(text):
    values = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        match = re.fullmatch(r"(\d+)-(\d+)", part)
        if match:
            values.extend(range(int(match.group(1)), int(match.group(2)) + 1))
        elif part.isdigit():
            values.append(int(part))
        else:
            raise argparse.ArgumentTypeError(f"not a number or range: {part}")
    return values


# The players' script arguments (player_script.cmake), "|" separated.
# Mouse x beyond 874 puts the ship at the right edge (its left side is the
# mouse's x); rows below 656 put it on the bottom row, where in the
# briefing no button lies under the held guns.
KINDS = {
    "tester": "-",
    "sweeper": "HOLDFIRE|Y|730|X|20-980",
    "wiggler": "HOLDFIRE|Y|730|X|390-490",
}
# What a new player does before the fight when flying from the main menu
# (the opening's pages turned by Enter, "New game", then the map's "Agree"):
# the tests' own script of it.
MENU_START = os.path.join(REPO, "tests", "fixtures", "program", "new-game.txt")
MENU_FROM = 2700
AGREE = "670,617"


def write_player_script(path, frames, player):
    """Writes the input script with the tests' own writer."""
    arguments = " ".join(f'"{a}"' for a in player.split("|") if a and a != "-")
    driver = path + ".cmake"
    with open(driver, "w") as out:
        out.write(f'include("{REPO}/tests/player_script.cmake")\n')
        out.write(f'zarvo_player_script("{path}" FRAMES {frames} {arguments})\n')
    subprocess.run(["cmake", "-P", driver], check=True, stdout=subprocess.DEVNULL)


def stop_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def play(zarvo, game, job, minutes, options):
    """One run; job: mission (or the menu route's missions), seed, kind, player."""
    menu = job["menu"]
    missions = job["missions"]
    seed = job["seed"]
    player = job["player"]
    frames = OPENING_FRAMES + int(minutes * 60 / FRAME_TIME)
    work = tempfile.mkdtemp(prefix=f"win-table-{job['kind']}-{missions[0]:02d}-{seed}-")
    try:
        os.symlink(os.path.join(game, "data"), os.path.join(work, "data"))
        with open(os.path.join(work, "options.ini"), "w") as out:
            out.write("[options]\n")
            if not menu:
                out.write(f"level={missions[0]}\n")
            for line in options:
                out.write(line + "\n")
        script = os.path.join(work, "player.txt")
        if menu:
            player = f"{player}|NOOPENING|FROM|{MENU_FROM}|CLICKS|{AGREE}|EXTRA|{MENU_START}"
        write_player_script(script, frames, player)
        env = dict(os.environ)
        env.update({
            "HGE_BACKEND": "headless",
            "HGE_HEADLESS_FRAMES": str(frames),
            "HGE_HEADLESS_DT": str(FRAME_TIME),
            "HGE_SEED": str(seed),
            "HGE_INPUT_SCRIPT": script,
        })
        log = os.path.join(work, "zarvo.log")
        started = time.monotonic()
        process = subprocess.Popen([zarvo], cwd=work, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        last = missions[-1]
        if menu:
            ended = re.compile(rf"mission-complete: level {last}\b")
            start = re.compile(r"mission-start: level (\d+)\b")
        else:
            ended = re.compile(rf"mission-(complete|aborted): level {last}\b")
        done = False
        while process.poll() is None and not done:
            time.sleep(0.25)
            if os.path.exists(log):
                with open(log, errors="replace") as text:
                    content = text.read()
                if ended.search(content):
                    done = True
                elif menu:
                    starts = {}
                    for number in start.findall(content):
                        starts[number] = starts.get(number, 0) + 1
                    done = any(count > job["tries"] for count in starts.values())
        stop_process(process)
        seconds = time.monotonic() - started
        with open(log, errors="replace") as text:
            lines = text.read().splitlines()
        result = {"job": job, "failed": not done and process.returncode not in (0, None),
                  "wall": seconds,
                  "lines": [l for l in lines if "checkpoint" in l or "mission-" in l]}
        per = {}
        for m in missions:
            per[m] = {"won": False, "aborted": False, "deaths": [], "starts": 0, "cleared": None}
        for line in lines:
            match = re.search(r"mission-cleared: level (\d+) at ([0-9.]+) s", line)
            if match and int(match.group(1)) in per:
                per[int(match.group(1))]["cleared"] = float(match.group(2))
            match = re.search(r"mission-(lost|complete|aborted|start): level (\d+)(?: at ([0-9.]+) s)?", line)
            if not match or int(match.group(2)) not in per:
                continue
            entry = per[int(match.group(2))]
            kind = match.group(1)
            if kind == "lost":
                entry["deaths"].append(float(match.group(3)))
            elif kind == "complete":
                entry["won"] = True
            elif kind == "aborted":
                entry["aborted"] = True
            else:
                entry["starts"] += 1
        result["per"] = per
        return result
    finally:
        shutil.rmtree(work, ignore_errors=True)


def cell(runs):
    """wins/runs, wins with no ship lost, ships lost in all."""
    wins = sum(r["won"] for r in runs)
    clean = sum(r["won"] and not r["deaths"] for r in runs)
    lost = sum(len(r["deaths"]) for r in runs)
    return f"{wins}/{len(runs)} W, {clean} clean, {lost} lost"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(REPO, "build-rel"),
                        help="build folder holding zarvo and game/ (default build-rel; a Release or "
                             "RelWithDebInfo build, a Debug one is far too slow)")
    parser.add_argument("--missions", type=parse_list, default=list(range(1, 15)))
    parser.add_argument("--seeds", type=parse_list, default=[1, 2, 3, 4, 5])
    parser.add_argument("--kinds", default="tester,sweeper,wiggler",
                        help="player kinds, ',' separated: " + ", ".join(KINDS))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--minutes", type=float, default=None,
                        help="minutes of play before a run counts as not won (default 8; with --menu, "
                             "for the whole route, 8 a mission)")
    parser.add_argument("--player", default="",
                        help="zarvo_player_script arguments, '|' separated (as the tests' PLAYER): "
                             "one more kind, 'custom'")
    parser.add_argument("--options", default="",
                        help="more options.ini lines, '|' separated (god mode is never set)")
    parser.add_argument("--menu", action="store_true",
                        help="fly the missions in a row from the main menu's New game")
    parser.add_argument("--tries", type=int, default=5, help="starts of a mission allowed with --menu")
    parser.add_argument("--verbose", action="store_true", help="print each run's checkpoint and mission lines")
    args = parser.parse_args()

    zarvo = os.path.join(args.build, "zarvo")
    game = os.path.join(args.build, "game")
    if not os.access(zarvo, os.X_OK) or not os.path.isdir(os.path.join(game, "data", "config")):
        sys.exit(f"win-table: no zarvo or game folder in {args.build}: build it first")
    if args.minutes is None:
        args.minutes = 8.0 * (len(args.missions) if args.menu else 1)
    options = [o for o in args.options.split("|") if o]
    if any(o.replace(" ", "").startswith("god=") for o in options):
        sys.exit("win-table: the table is played without god mode")
    if args.menu and any(o.replace(" ", "").startswith(("level=", "offset=")) for o in options):
        sys.exit("win-table: --menu starts from the main menu, without level= or offset=")
    kinds = {}
    for name in [k for k in args.kinds.split(",") if k]:
        if name not in KINDS:
            sys.exit(f"win-table: no player kind '{name}' (kinds: {', '.join(KINDS)})")
        kinds[name] = KINDS[name]
    if args.player:
        kinds["custom"] = args.player

    jobs = []
    for kind, player in kinds.items():
        for seed in args.seeds:
            if args.menu:
                jobs.append({"menu": True, "missions": args.missions, "seed": seed, "kind": kind,
                             "player": player, "tries": args.tries})
            else:
                for m in args.missions:
                    jobs.append({"menu": False, "missions": [m], "seed": seed, "kind": kind,
                                 "player": player})
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(play, zarvo, game, job, args.minutes, options) for job in jobs]
        for future in concurrent.futures.as_completed(futures):
            result = future.result()
            results.append(result)
            job = result["job"]
            summary = ", ".join(
                f"{m}: {'won' if r['won'] else 'not won'}"
                + (f" at {r['cleared']:.0f} s" if r["won"] and r["cleared"] else "")
                + f" ({len(r['deaths'])} lost"
                + (f", {r['starts']} starts" if job["menu"] else "") + ")"
                for m, r in result["per"].items() if not job["menu"] or r["starts"])
            print(f"  {job['kind']} seed {job['seed']}: {summary}, {result['wall']:.0f} s",
                  file=sys.stderr, flush=True)

    def runs_of(kind, m):
        return [r["per"][m] for r in results if r["job"]["kind"] == kind and not r["failed"]
                and m in r["per"]]

    failed = [r for r in results if r["failed"]]
    for r in failed:
        print(f"game failed: {r['job']['kind']} missions {r['job']['missions']} seed {r['job']['seed']}")
    if args.menu:
        print(f"Through the menu, missions {args.missions[0]}-{args.missions[-1]} in a row, "
              f"at most {args.tries} starts each:")
        for kind in kinds:
            rows = sorted((r for r in results if r["job"]["kind"] == kind and not r["failed"]),
                          key=lambda r: r["job"]["seed"])
            done = sum(all(p["won"] for p in r["per"].values()) for r in rows)
            print(f"\n{kind}: the whole route in {done} of {len(rows)} seeds")
            print("| seed | " + " | ".join(f"mission {m}" for m in args.missions) + " |")
            print("|---|" + "---|" * len(args.missions))
            for r in rows:
                cells = []
                for m in args.missions:
                    p = r["per"][m]
                    if not p["starts"]:
                        cells.append("")
                    else:
                        cells.append(f"{'W' if p['won'] else '-'} {p['starts']} starts, {len(p['deaths'])} lost")
                print(f"| {r['job']['seed']} | " + " | ".join(cells) + " |")
    else:
        print("| mission | " + " | ".join(kinds) + " |")
        print("|---|" + "---|" * len(kinds))
        for m in args.missions:
            print(f"| {m} | " + " | ".join(cell(runs_of(kind, m)) for kind in kinds) + " |")
    if args.verbose:
        for r in sorted(results, key=lambda r: (r["job"]["kind"], r["job"]["missions"], r["job"]["seed"])):
            job = r["job"]
            deaths = "; ".join(f"{m}: " + ", ".join(f"{d:.0f}" for d in p["deaths"])
                               for m, p in r["per"].items() if p["deaths"])
            cleared = "; ".join(f"{m}: cleared at {p['cleared']:.0f} s" for m, p in r["per"].items() if p["cleared"])
            print(f"\n{job['kind']} missions {job['missions']} seed {job['seed']}: deaths at {deaths or 'none'}"
                  + (f"; {cleared}" if cleared else ""))
            for line in r["lines"]:
                print("  " + line)


if __name__ == "__main__":
    main()
