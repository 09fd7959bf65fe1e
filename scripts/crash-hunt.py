#!/usr/bin/env python3
"""Hunts crashes with random input: mouse, buttons, wheel and keys in any order.

Each run is the real game on the headless back-end (fixed frame time, seed
HGE_SEED) fed a random input script made from the run's seed: moves over
the whole screen and onto the buttons a player meets, presses of any button
held for a while or let go at once, double clicks, wheel turns and keys
(Escape, Enter, Space, 1-4, letters, arrows, Delete, ...). A run starts in
one of these places, chosen by its seed:

  menu      a new game folder: the opening, the main menu, "New game"
  veteran   a pilot at level 14 (tests/fixtures/profile/level-14.dat)
  mission   options.ini level=N, N from 1 to 14 (the fight at once); every
            other such run with god=1, so that a random hand lives to
            see the mission's later waves and its boss

A run whose game ends with a signal, a sanitizer report or an exit code
other than 0 is a finding: its folder (input script, options, log and the
game's output) is kept under --keep and named on the terminal. --replay
plays each seed twice and reports runs whose logs differ (the lines of
timings left out), which is how reads of freed memory tend to show.

    scripts/crash-hunt.py [--build build-rel] [--seeds 1-100] [--frames 60000]
                          [--jobs 4] [--places menu,veteran,mission]
                          [--keep crash-hunt] [--replay]

It prints one line a finding and a closing line with the runs, the frames
played and the findings; the exit code is 1 when something was found.
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VETERAN = os.path.join(REPO, "tests", "fixtures", "profile", "level-14.dat")

# Where a player's pointer goes most: the menus' and the briefing's buttons
# (not the main menu's eject button, which would end most runs early),
# the pause window's, the message boxes' text and their closing buttons.
SPOTS = [
    (830, 297), (830, 360), (830, 420), (830, 480),               # main menu
    (670, 617), (540, 617), (800, 617), (255, 32), (380, 32),     # map, tabs
    (130, 32), (990, 20), (126, 183), (200, 184), (512, 650),     # briefing, shop
    (512, 438), (512, 380), (512, 330), (512, 500),               # pause window
    (224, 687), (344, 271), (512, 384), (300, 400), (700, 300),   # text boxes
]
KEYS = (["enter"] * 3 + ["space"] * 2 + ["1", "2", "3", "4"] * 2 +
        ["a", "z", "q", "x", "backspace", "delete", "tab", "left", "right", "up",
         "down", "grave", "f1", "shift", "ctrl", "alt", "0", "9", "period", "slash"])
BUTTONS = ["l"] * 6 + ["r"] * 3 + ["m"]
TIMING = re.compile(r"\b\d+(\.\d+)? ms\b|fps|frame time")


def point(rng):
    if rng.random() < 0.5:
        x, y = rng.choice(SPOTS)
        return x + rng.randint(-30, 30), y + rng.randint(-12, 12)
    # Now and then beyond the screen's edges too.
    return rng.randint(-20, 1044), rng.randint(-20, 788)


def script_lines(rng, frames):
    # The opening's pages turned, then "New game" (a mission started by
    # options.ini is under way by then and takes the click as a shot).
    lines = [f"{150 * i} key enter" for i in range(1, 11)]
    lines += ["1950 move 830 297", "1960 press l", "1961 release l"]
    held = {}
    frame = 2000
    while frame < frames:
        frame += rng.choice([1, 2, 5, 10, 20, 40, 80, 150, 300])
        roll = rng.random()
        if roll < 0.35:
            x, y = point(rng)
            lines.append(f"{frame} move {x} {y}")
        elif roll < 0.55:
            button = rng.choice(BUTTONS)
            if button in held:
                lines.append(f"{frame} release {button}")
                del held[button]
            else:
                lines.append(f"{frame} press {button}")
                held[button] = frame
                if rng.random() < 0.6:
                    up = frame + rng.choice([1, 2, 3, 8])
                    lines.append(f"{up} release {button}")
                    del held[button]
        elif roll < 0.65:
            x, y = point(rng)
            gap = rng.choice([1, 3, 8, 15, 20, 25])
            lines.append(f"{frame} move {x} {y}")
            for n in range(2):
                lines.append(f"{frame + 1 + n * gap} press l")
                lines.append(f"{frame + 2 + n * gap} release l")
        elif roll < 0.72:
            lines.append(f"{frame} wheel {rng.choice([-3, -1, 1, 2])}")
        elif roll < 0.723:
            # Rare: on the main menu Escape ends the game, and with it the run.
            lines.append(f"{frame} key escape")
            lines.append(f"{frame + rng.choice([1, 2, 10])} keyup escape")
        else:
            key = rng.choice(KEYS)
            lines.append(f"{frame} key {key}")
            lines.append(f"{frame + rng.choice([1, 2, 10, 60])} keyup {key}")
    return lines


def place_of(seed, places):
    rng = random.Random(seed * 7919)
    place = places[seed % len(places)]
    mission = rng.randint(1, 14) if place == "mission" else None
    god = place == "mission" and rng.random() < 0.5
    return place, mission, god


def play(zarvo, game, seed, frames, place, mission, god):
    work = tempfile.mkdtemp(prefix=f"crash-hunt-{seed}-")
    os.symlink(os.path.join(game, "data"), os.path.join(work, "data"))
    if place == "veteran":
        shutil.copy(VETERAN, os.path.join(work, "profile.dat"))
    if place == "mission":
        with open(os.path.join(work, "options.ini"), "w") as out:
            out.write(f"[options]\nlevel={mission}\n" + ("god=1\n" if god else ""))
    script = os.path.join(work, "input.txt")
    with open(script, "w") as out:
        out.write("\n".join(script_lines(random.Random(seed), frames)) + "\n")
    env = dict(os.environ)
    env.update({"HGE_BACKEND": "headless", "HGE_HEADLESS_FRAMES": str(frames),
                "HGE_HEADLESS_DT": "0.004", "HGE_SEED": str(seed), "HGE_INPUT_SCRIPT": script})
    with open(os.path.join(work, "output.txt"), "w") as out:
        code = subprocess.run([zarvo], cwd=work, env=env, stdout=out, stderr=subprocess.STDOUT).returncode
    with open(os.path.join(work, "output.txt"), errors="replace") as text:
        output = text.read()
    log = ""
    if os.path.exists(os.path.join(work, "zarvo.log")):
        with open(os.path.join(work, "zarvo.log"), errors="replace") as text:
            log = text.read()
    reported = "Sanitizer" in output or "runtime error" in output
    return {"work": work, "code": code, "bad": code != 0 or reported, "log": log, "output": output,
            "quit": "ExitGameState" in log}


def keep(result, keep_dir, name):
    os.makedirs(keep_dir, exist_ok=True)
    target = os.path.join(keep_dir, name)
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(result["work"], target, symlinks=True)
    return target


def steady(log):
    return [line for line in log.splitlines() if not TIMING.search(line)]


def hunt(zarvo, game, seed, args, places):
    place, mission, god = place_of(seed, places)
    where = place + (f" {mission}" if mission else "") + (" god" if god else "")
    findings = []
    first = play(zarvo, game, seed, args.frames, place, mission, god)
    stats = {"quit": first["quit"], "missions": first["log"].count("mission-start:"),
             "briefings": first["log"].count("state: briefstate")}
    try:
        if first["bad"]:
            path = keep(first, args.keep, f"seed-{seed}")
            last = [l for l in first["output"].splitlines() if l.strip()][-1:] or [""]
            findings.append(f"seed {seed} ({where}): exit code {first['code']}: {last[0][:160]} -> {path}")
        elif args.replay:
            second = play(zarvo, game, seed, args.frames, place, mission, god)
            try:
                if second["bad"] or steady(first["log"]) != steady(second["log"]):
                    path = keep(second, args.keep, f"seed-{seed}-replay")
                    findings.append(f"seed {seed} ({where}): the replay differs "
                                    f"(exit code {second['code']}) -> {path}")
            finally:
                shutil.rmtree(second["work"], ignore_errors=True)
    finally:
        shutil.rmtree(first["work"], ignore_errors=True)
    return seed, where, findings, stats


def parse_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(REPO, "build-rel"))
    parser.add_argument("--seeds", type=parse_range, default=parse_range("1-100"))
    parser.add_argument("--frames", type=int, default=60000, help="frames a run (250 a second)")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--places", default="menu,veteran,mission")
    parser.add_argument("--keep", default=os.path.join(os.getcwd(), "crash-hunt"),
                        help="where the runs that found something are kept")
    parser.add_argument("--replay", action="store_true")
    args = parser.parse_args()
    zarvo = os.path.abspath(os.path.join(args.build, "zarvo"))
    game = os.path.abspath(os.path.join(args.build, "game"))
    # A sanitized build reports what the tests' own run would, no more.
    os.environ.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(REPO, "tests", "lsan.supp")
                          + ":print_suppressions=0")
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    if not os.access(zarvo, os.X_OK) or not os.path.isdir(os.path.join(game, "data", "config")):
        sys.exit(f"crash-hunt: no zarvo or game folder in {args.build}: build it first")
    places = [p for p in args.places.split(",") if p]
    for p in places:
        if p not in ("menu", "veteran", "mission"):
            sys.exit(f"crash-hunt: no place '{p}' (menu, veteran, mission)")
    findings = []
    quit_early = missions = briefings = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for future in concurrent.futures.as_completed(
                [pool.submit(hunt, zarvo, game, seed, args, places) for seed in args.seeds]):
            seed, where, found, stats = future.result()
            quit_early += stats["quit"]
            missions += stats["missions"]
            briefings += stats["briefings"]
            for line in found:
                print(line, flush=True)
            findings.extend(found)
    runs = len(args.seeds) * (2 if args.replay else 1)
    print(f"crash-hunt: {runs} runs of {args.frames} frames at most ({quit_early} ended by the player "
          f"first), {missions} mission starts, {briefings} briefings, {len(findings)} findings")
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
