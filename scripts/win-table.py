#!/usr/bin/env python3
"""Plays missions without god mode and prints who won and when the ship died.

Each run is the real game on the headless back-end, started in a mission by
options.ini's level=N (so the ship is fitted as that mission's quick-start
pilot has it), with a fixed frame time and the seed HGE_SEED, steered by the
tests' own player (tests/player_script.cmake: it sweeps, holds the guns
2.4 s of every 3 s, launches a rocket every 3 s and presses Escape now and
then; it knows nothing of the level). A run stops once the log says the
mission was completed or aborted, or after --minutes of play.

    scripts/win-table.py [--build build-rel] [--missions 1-14] [--seeds 1,2,3]
                         [--jobs 3] [--minutes 8] [--player 'Y|500-640']
                         [--options 'offset=0']

Per mission and seed it prints W (won) or - (not won) and the mission times
of the deaths (each followed by a restart
from the last checkpoint passed, or by the end of the mission when none was
passed). Exit code 0; a run the game itself fails is reported as such.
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


def write_player_script(path, frames, player):
    """Writes the input script with the tests' own writer."""
    arguments = " ".join(f'"{a}"' for a in player.split("|") if a and a != "-")
    driver = path + ".cmake"
    with open(driver, "w") as out:
        out.write(f'include("{REPO}/tests/player_script.cmake")\n')
        out.write(f'zarvo_player_script("{path}" FRAMES {frames} {arguments})\n')
    subprocess.run(["cmake", "-P", driver], check=True, stdout=subprocess.DEVNULL)


def play(zarvo, game, mission, seed, minutes, player, options):
    frames = OPENING_FRAMES + int(minutes * 60 / FRAME_TIME)
    work = tempfile.mkdtemp(prefix=f"win-table-{mission:02d}-{seed}-")
    try:
        os.symlink(os.path.join(game, "data"), os.path.join(work, "data"))
        with open(os.path.join(work, "options.ini"), "w") as out:
            out.write("[options]\n")
            out.write(f"level={mission}\n")
            for line in options:
                out.write(line + "\n")
        script = os.path.join(work, "player.txt")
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
        ended = re.compile(rf"mission-(complete|aborted): level {mission}\b")
        done = False
        while process.poll() is None:
            time.sleep(0.25)
            if os.path.exists(log):
                with open(log, errors="replace") as text:
                    if ended.search(text.read()):
                        done = True
                        break
        if done and process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        seconds = time.monotonic() - started
        with open(log, errors="replace") as text:
            lines = text.read().splitlines()
        deaths = []
        won = None
        aborted = False
        for line in lines:
            match = re.search(rf"mission-lost: level {mission} at ([0-9.]+) s", line)
            if match:
                deaths.append(float(match.group(1)))
            if re.search(rf"mission-complete: level {mission}\b", line):
                won = True
            if re.search(rf"mission-aborted: level {mission}\b", line):
                aborted = True
        failed = not done and process.returncode not in (0, None)
        return {
            "mission": mission, "seed": seed, "won": bool(won), "aborted": aborted,
            "deaths": deaths, "failed": failed, "wall": seconds,
            "lines": [l for l in lines if "checkpoint" in l or "mission-" in l],
        }
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(REPO, "build-rel"),
                        help="build folder holding zarvo and game/ (default build-rel)")
    parser.add_argument("--missions", type=parse_list, default=list(range(1, 15)))
    parser.add_argument("--seeds", type=parse_list, default=[1, 2, 3])
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--minutes", type=float, default=8.0,
                        help="minutes of play before a run counts as not won")
    parser.add_argument("--player", default="-",
                        help="zarvo_player_script arguments, '|' separated (as the tests' PLAYER)")
    parser.add_argument("--options", default="",
                        help="more options.ini lines, '|' separated (god mode is never set)")
    parser.add_argument("--verbose", action="store_true", help="print each run's checkpoint and mission lines")
    args = parser.parse_args()

    zarvo = os.path.join(args.build, "zarvo")
    game = os.path.join(args.build, "game")
    if not os.access(zarvo, os.X_OK) or not os.path.isdir(os.path.join(game, "data", "config")):
        sys.exit(f"win-table: no zarvo or game folder in {args.build}: build it first")
    options = [o for o in args.options.split("|") if o]
    if any(o.replace(" ", "").startswith("god=") for o in options):
        sys.exit("win-table: the table is played without god mode")

    runs = [(m, s) for m in args.missions for s in args.seeds]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, zarvo, game, m, s, args.minutes, args.player, options): (m, s)
                   for m, s in runs}
        for future in concurrent.futures.as_completed(futures):
            result = future.result()
            results[futures[future]] = result
            print(f"  mission {result['mission']:2d} seed {result['seed']}: "
                  f"{'won' if result['won'] else 'not won'}, {len(result['deaths'])} deaths, "
                  f"{result['wall']:.0f} s", file=sys.stderr, flush=True)

    print(f"| mission | wins | " + " | ".join(f"seed {s}" for s in args.seeds) + " |")
    print("|---|---|" + "---|" * len(args.seeds))
    for m in args.missions:
        cells = []
        wins = 0
        for s in args.seeds:
            r = results[(m, s)]
            if r["failed"]:
                cells.append("game failed")
                continue
            wins += r["won"]
            mark = "W" if r["won"] else ("aborted" if r["aborted"] else "-")
            deaths = ", ".join(f"{d:.0f}" for d in r["deaths"])
            cells.append(f"{mark} ({len(r['deaths'])} deaths{': ' + deaths + ' s' if deaths else ''})")
        print(f"| {m} | {wins}/{len(args.seeds)} | " + " | ".join(cells) + " |")
    if args.verbose:
        for key in sorted(results):
            print(f"\nmission {key[0]} seed {key[1]}:")
            for line in results[key]["lines"]:
                print("  " + line)


if __name__ == "__main__":
    main()
