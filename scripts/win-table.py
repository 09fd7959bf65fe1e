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
  half     the same over the lower half, the rows 430-690 up and down
  dodger   hops sideways 150-400 px every 0.5-1.4 s on the bottom row,
           fires in pulses (1.6 s held, 0.6 s let go), a rocket every 3 s
  wiggler  a careless one: wiggles at the bottom middle, guns held
  middle   keeps to the middle rows, 300-450 up and down, and sweeps the
           whole width slowly (8 px every 15 frames, some 7 s across),
           guns held, a rocket every 3 s
  darter   rests 2-5 s at a spot of the lower half (rows 430-690, the
           whole width), then darts to the next in a fifth of a second,
           guns held, a rocket every 3 s
  reader   flies the campaign from "New game" up to the last mission asked
           for, fighting as the sweeper; after each win it reads the
           closing message: it opens the Ship tab, drags the gift it names
           from the hold onto its mount (a gun onto the mount of its own
           kind's older model, else an empty wing, else the centre),
           presses Repair (it never buys) and agrees on the map (the
           portal button before the final battle); each start is a game of its own from the pilot saved at the last
           win, at most --tries starts a mission, each start after the
           first with the seed plus 1000 times the starts before it (a
           pilot does not fly a mission again the same way)

All but the tester draw their sweep's start (the dodger its hops, the
darter its spots and rests) from the run's seed. All of them press Escape
twice now and then, which closes a hint or message box. By default each
mission is started by options.ini's level=N (so the ship is fitted as that
mission's quick-start pilot has it), and a run stops
once the log says the mission was completed or aborted, or after --minutes
of play (by default 8, and 15 for the final battle, which each lost life
starts again from its director's first step).

--menu instead flies the missions in a row from the main menu's "New game"
as a new pilot: "Agree" on the map at each briefing (a lost mission that
goes back to the briefing is retried by "Agree", at most --tries starts per
mission), never opening the Ship or Shop tab; the player lets go of the
guns for the click. The run stops once the last mission asked for is won,
a mission is started more than --tries times, or after --minutes of play
(by default 15 a mission asked for: each life lost in the final battle
starts it again from its director's first step, so three lives there are
some ten minutes of play).

    scripts/win-table.py [--build build-rel] [--missions 1-14] [--seeds 1-5]
                         [--kinds tester,sweeper,half,dodger,wiggler,middle,darter,reader]
                         [--jobs 3]
                         [--minutes M] [--player 'Y|500-640']
                         [--options 'offset=0'] [--menu [--tries 5]]

Per mission and kind it prints the wins over the seeds, the wins with no
ship lost, the ships lost in all, the most lost in one start (a restart from a checkpoint is no new
start) and the most restarts one start made from one checkpoint; the reader's and --menu's cells count the seeds that reached the
mission); each run's line tells the mission
time the sky was cleared at (the last enemy gone). For the final battle it
then prints, per kind, the ships lost in each step of its director (the
carrier "mite", the "rocket-ship", the "weapons-system", "boss-9" after it,
...), so a lost cell shows which fight holds it. With --verbose each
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
    "half": "HOLDFIRE|Y|430-690|X|20-980",
    "dodger": "DODGE|Y|730|X|20-980",
    "wiggler": "HOLDFIRE|Y|730|X|390-490",
    "middle": "HOLDFIRE|Y|300-450|X|20-980|STEP|8",
    "darter": "HOLDFIRE|REST|Y|430-690|X|20-980",
    "reader": "HOLDFIRE|Y|730|X|20-980",
}
# The kinds whose inputs are drawn from the run's seed (the tester is the
# tests' own player, the same in every run).
SEEDED = {"sweeper", "half", "dodger", "wiggler", "middle", "darter", "reader"}
# The reader flies the campaign from "New game" and reads each closing
# message: after a win it opens the Ship tab, drags the gift from the hold
# onto its mount, repairs the armour and goes back to the map.
MENU_KINDS = {"reader"}
# What a new player does before the fight when flying from the main menu
# (the opening's pages turned by Enter, "New game", then the map's "Agree"):
# the tests' own script of it.
MENU_START = os.path.join(REPO, "tests", "fixtures", "program", "new-game.txt")
MENU_FROM = 2700
AGREE = "670,617"
# The final battle is started by the map's portal button, not by "Agree".
FINAL_MISSION = 14
TO_PORTAL = (880, 670)


# The briefing's places a reader clicks: the tabs, the repair button, the
# hold's slots (two columns, six rows, filled row by row) and the ship's
# mounts by category (weapons by position).
SHIP_TAB = (415, 32)
MAP_TAB = (95, 32)
REPAIR = (925, 130)
HOLD_COLUMNS = (757, 900)
HOLD_ROWS = (267, 351, 435, 519, 603, 687)
MOUNTS = {"armor": (158, 162), "drone": (563, 163), "left": (171, 339), "center": (361, 216),
          "right": (553, 339), "launcher": (359, 438), "shield": (548, 599), "radar": (168, 599),
          "engine": (361, 623)}
GIFTS = os.path.join("data", "config", "gifts.xml")
# The opening's pages and "New game" (new-game.txt's lines before its
# "Agree"); with a profile "New game" opens the briefing at its level.
OPENING_LINES = 2000
BRIEFING_FROM = 2400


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


KEEP = None  # --keep: the folder each run's log is copied to


def run_game(zarvo, work, seed, frames, script, finished, name=None):
    """Runs the game in work until finished(log text) or its frames are played; the log's lines."""
    env = dict(os.environ)
    env.update({
        "HGE_BACKEND": "headless",
        "HGE_HEADLESS_FRAMES": str(frames),
        "HGE_HEADLESS_DT": str(FRAME_TIME),
        "HGE_SEED": str(seed),
        "HGE_INPUT_SCRIPT": script,
    })
    log = os.path.join(work, "zarvo.log")
    if os.path.exists(log):
        os.remove(log)
    process = subprocess.Popen([zarvo], cwd=work, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    done = False
    while process.poll() is None and not done:
        time.sleep(0.25)
        if os.path.exists(log):
            with open(log, errors="replace") as text:
                done = finished(text.read())
    stop_process(process)
    lines = []
    if os.path.exists(log):
        with open(log, errors="replace") as text:
            lines = text.read().splitlines()
        done = done or finished("\n".join(lines))
        if KEEP and name:
            shutil.copy(log, os.path.join(KEEP, name + ".log"))
    return lines, not done and process.returncode not in (0, None)


def is_progress_line(line):
    """The log lines --verbose shows: missions, checkpoints and the final battle's steps."""
    return ("checkpoint" in line or "mission-" in line or "final battle" in line
            or "weapons-system entering" in line)


def new_mission_entry():
    # Each start's ships lost (a restart from a checkpoint is no new start).
    # restarts: each start's restarts from each checkpoint, keyed (start, checkpoint time).
    # step: the final battle's director step the ship is in (None before the
    # first step of a life); lost_in: the ships lost in each step.
    return {"won": False, "aborted": False, "deaths": [], "starts": 0, "per_start": [], "cleared": None,
            "restarts": {}, "step": None, "lost_in": {}}


def read_missions(lines, per):
    """Adds the log's mission lines to per (mission: entry)."""
    for line in lines:
        match = re.search(r"mission-cleared: level (\d+) at ([0-9.]+) s", line)
        if match and int(match.group(1)) in per:
            per[int(match.group(1))]["cleared"] = float(match.group(2))
        # The director's steps name the final battle's fights; Boss9 is no
        # step of its own but follows the weapons system.
        match = re.search(r"final battle step: (\S+) at|final battle: (boss-9) and stones", line)
        if match and FINAL_MISSION in per:
            per[FINAL_MISSION]["step"] = match.group(1) or match.group(2)
            continue
        match = re.search(r"checkpoint restart: level (\d+) from ([0-9.]+) s", line)
        if match and int(match.group(1)) in per:
            entry = per[int(match.group(1))]
            key = (len(entry["per_start"]), match.group(2))
            entry["restarts"][key] = entry["restarts"].get(key, 0) + 1
            entry["step"] = None
            continue
        match = re.search(r"mission-(lost|complete|aborted|start): level (\d+)(?: at ([0-9.]+) s)?", line)
        if not match or int(match.group(2)) not in per:
            continue
        entry = per[int(match.group(2))]
        kind = match.group(1)
        if kind == "lost":
            entry["deaths"].append(float(match.group(3)))
            step = entry["step"] or "before the first step"
            entry["lost_in"][step] = entry["lost_in"].get(step, 0) + 1
            if not entry["per_start"]:
                entry["per_start"].append(0)
            entry["per_start"][-1] += 1
        elif kind == "complete":
            entry["won"] = True
        elif kind == "aborted":
            entry["aborted"] = True
        else:
            entry["starts"] += 1
            entry["per_start"].append(0)
            entry["step"] = None


def seeded(job):
    player = job["player"]
    if job["kind"] in SEEDED:
        player += f"|SEED|{job['seed']}"
    return player


def prepare_work(game, job, level=None, options=()):
    work = tempfile.mkdtemp(prefix=f"win-table-{job['kind']}-{job['missions'][0]:02d}-{job['seed']}-")
    os.symlink(os.path.join(game, "data"), os.path.join(work, "data"))
    with open(os.path.join(work, "options.ini"), "w") as out:
        out.write("[options]\n")
        if level:
            out.write(f"level={level}\n")
        for line in options:
            out.write(line + "\n")
    return work


def play(zarvo, game, job, minutes, options):
    """One run; job: mission (or the menu route's missions), seed, kind, player."""
    if job["kind"] in MENU_KINDS:
        return play_reader(zarvo, game, job, minutes, options)
    menu = job["menu"]
    missions = job["missions"]
    frames = OPENING_FRAMES + int(minutes * 60 / FRAME_TIME)
    work = prepare_work(game, job, None if menu else missions[0], options)
    try:
        script = os.path.join(work, "player.txt")
        player = seeded(job)
        if menu:
            player = f"{player}|NOOPENING|FROM|{MENU_FROM}|CLICKS|{AGREE}|EXTRA|{MENU_START}"
        write_player_script(script, frames, player)
        last = missions[-1]
        if menu:
            ended = re.compile(rf"mission-complete: level {last}\b")
            start = re.compile(r"mission-start: level (\d+)\b")
        else:
            ended = re.compile(rf"mission-(complete|aborted): level {last}\b")

        def finished(content):
            if ended.search(content):
                return True
            if not menu:
                return False
            starts = {}
            for number in start.findall(content):
                starts[number] = starts.get(number, 0) + 1
            return any(count > job["tries"] for count in starts.values())

        started = time.monotonic()
        lines, failed = run_game(zarvo, work, job["seed"], frames, script, finished,
                                 f"{job['kind']}-{missions[0]:02d}-{job['seed']}")
        result = {"job": job, "failed": failed, "wall": time.monotonic() - started,
                  "lines": [l for l in lines if is_progress_line(l)]}
        per = {m: new_mission_entry() for m in missions}
        read_missions(lines, per)
        result["per"] = per
        return result
    finally:
        shutil.rmtree(work, ignore_errors=True)


def gift_of(game, mission):
    with open(os.path.join(game, GIFTS), errors="replace") as text:
        match = re.search(rf'<gift id="{mission}" name="([^"]+)"', text.read())
    return match.group(1) if match else None


def gift_mount(gift, fitted):
    """The mount a reader puts the gift on: its category's, a gun on the mount
    of its own kind's older model, else an empty wing, else the centre."""
    kind = gift.rsplit("-", 1)[0]
    if kind in MOUNTS:
        return kind
    guns = {}
    for item in fitted:
        if "@" in item:
            name, position = item.split("@", 1)
            guns[position] = name.rsplit("-", 1)[0]
    for position, gun in guns.items():
        if gun == kind:
            return position
    for position in ("left", "right"):
        if position not in guns:
            return position
    return "center"


def click(frame, point):
    return [f"{frame} move {point[0]} {point[1]}", f"{frame + 2} press l", f"{frame + 4} release l"]


def fitting_lines(game, mission, hold, fitted):
    """The reader's briefing after a win of mission: the gift fitted, the armour repaired."""
    lines = click(BRIEFING_FROM, SHIP_TAB)
    gift = gift_of(game, mission)
    frame = BRIEFING_FROM + 200
    if gift and gift in hold:
        slot = len(hold) - 1 - hold[::-1].index(gift)
        source = (HOLD_COLUMNS[slot % 2], HOLD_ROWS[slot // 2])
        target = MOUNTS[gift_mount(gift, fitted)]
        lines += [f"{frame} move {source[0]} {source[1]}", f"{frame + 2} press l"]
        for step in range(1, 9):
            x = source[0] + (target[0] - source[0]) * step // 8
            y = source[1] + (target[1] - source[1]) * step // 8
            lines.append(f"{frame + 2 + 3 * step} move {x} {y}")
        lines.append(f"{frame + 30} release l")
    frame += 200
    lines += click(frame, REPAIR)
    lines += click(frame + 150, MAP_TAB)
    start = TO_PORTAL if mission + 1 == FINAL_MISSION else tuple(int(v) for v in AGREE.split(","))
    lines += click(frame + 350, start)
    return lines, frame + 500


def play_reader(zarvo, game, job, minutes, options):
    """The reader's route from "New game". Each start of a mission is a game
    of its own from the profile saved at the last win (a lost mission saves
    nothing), so that its briefing's clicks can use what the winning game's
    log told of the hold and the fitting; no click comes after "Agree", so a
    game that ended its mission waits in the briefing until it is stopped
    (the headless game plays far faster than the log can be watched)."""
    missions = list(range(1, job["missions"][-1] + 1))
    per = {m: new_mission_entry() for m in missions}
    result = {"job": job, "failed": False, "wall": 0.0, "lines": [], "per": per}
    work = prepare_work(game, job, None, options)
    started = time.monotonic()
    def frames_for(m):
        # Each life lost in the final battle starts it again from its
        # director's first step: it gets the longer bound the quick kinds get.
        stage = job.get("final_minutes", minutes) if m == FINAL_MISSION else minutes
        return OPENING_FRAMES + int(stage * 60 / FRAME_TIME)

    try:
        with open(MENU_START) as text:
            opening = [l.strip() for l in text if re.match(r"\d+ ", l) and int(l.split()[0]) < OPENING_LINES]
        hold, fitted = [], []
        for m in missions:
            extra = os.path.join(work, f"briefing-{m}.txt")
            if m == 1:
                shutil.copy(MENU_START, extra)
                fight_from = MENU_FROM
            else:
                lines, fight_from = fitting_lines(game, m - 1, hold, fitted)
                with open(extra, "w") as out:
                    out.write("\n".join(opening + lines) + "\n")
            script = os.path.join(work, f"player-{m}.txt")
            # The briefing after the win tells the hold the next game's clicks use.
            # The final battle's win ends in the ending, with no briefing after it.
            if m == FINAL_MISSION:
                won = re.compile(rf"mission-complete: level {m}\b")
            else:
                won = re.compile(rf"mission-complete: level {m}\b(.|\n)*briefing hold:")
            lost = re.compile(rf"mission-aborted: level {m}\b")

            def finished(content):
                return bool(won.search(content) or lost.search(content))

            for attempt in range(job["tries"]):
                # A pilot who starts a lost mission again does not fly it
                # the same way twice: each start after the first draws its
                # sweep and the game's own chances from a seed of its own.
                again = dict(job, seed=job["seed"] + 1000 * attempt)
                frames = frames_for(m)
                write_player_script(script, frames, f"{seeded(again)}|NOOPENING|FROM|{fight_from}|EXTRA|{extra}")
                lines, failed = run_game(zarvo, work, again["seed"], frames, script, finished,
                                         f"{job['kind']}-{m:02d}-{job['seed']}-{attempt + 1}")
                result["lines"] += [l for l in lines if is_progress_line(l)
                                    or "briefing hold" in l or "briefing:" in l]
                read_missions(lines, {m: per[m]})
                result["failed"] = failed
                if failed or per[m]["won"] or not per[m]["aborted"]:
                    break
                per[m]["aborted"] = False
            if failed or not per[m]["won"] or m == missions[-1]:
                break
            after = "\n".join(lines).split(f"mission-complete: level {m}", 1)[1]
            hold = [h.strip() for h in re.search(r"briefing hold:(.*)", after).group(1).split(",") if h.strip()]
            starts = [l for l in lines if f"mission-start: level {m}," in l]
            fitted = starts[-1].split("fitted ", 1)[1].split(",") if starts and "fitted " in starts[-1] else []
        return result
    finally:
        result["wall"] = time.monotonic() - started
        shutil.rmtree(work, ignore_errors=True)


def cell(runs):
    """Wins/runs, wins with no ship lost, ships lost in all, most lost in one start,
    most restarts of one start from one checkpoint."""
    wins = sum(r["won"] for r in runs)
    clean = sum(r["won"] and not r["deaths"] for r in runs)
    lost = sum(len(r["deaths"]) for r in runs)
    most = max((n for r in runs for n in r["per_start"]), default=0)
    restarts = max((n for r in runs for n in r["restarts"].values()), default=0)
    return f"{wins}/{len(runs)} W, {clean} clean, {lost} lost, most {most}, {restarts} from one checkpoint"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(REPO, "build-rel"),
                        help="build folder holding zarvo and game/ (default build-rel; a Release or "
                             "RelWithDebInfo build, a Debug one is far too slow)")
    parser.add_argument("--missions", type=parse_list, default=list(range(1, 15)))
    parser.add_argument("--seeds", type=parse_list, default=[1, 2, 3, 4, 5])
    parser.add_argument("--kinds", default="tester,sweeper,half,dodger,wiggler,middle,darter",
                        help="player kinds, ',' separated: " + ", ".join(KINDS))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--minutes", type=float, default=None,
                        help="minutes of play before a run counts as not won (default 8, 15 for the final "
                             "battle; with --menu, "
                             "for the whole route, 15 a mission)")
    parser.add_argument("--player", default="",
                        help="zarvo_player_script arguments, '|' separated (as the tests' PLAYER): "
                             "one more kind, 'custom'")
    parser.add_argument("--options", default="",
                        help="more options.ini lines, '|' separated (god mode is never set)")
    parser.add_argument("--menu", action="store_true",
                        help="fly the missions in a row from the main menu's New game")
    parser.add_argument("--tries", type=int, default=5,
                        help="starts of a mission allowed with --menu and to the reader")
    parser.add_argument("--keep", default=None,
                        help="a folder to copy each run's zarvo.log to (kind-mission-seed[-start].log)")
    parser.add_argument("--verbose", action="store_true", help="print each run's checkpoint, mission and final-battle lines")
    args = parser.parse_args()
    if args.keep:
        global KEEP
        KEEP = os.path.abspath(args.keep)
        os.makedirs(KEEP, exist_ok=True)

    zarvo = os.path.abspath(os.path.join(args.build, "zarvo"))
    game = os.path.abspath(os.path.join(args.build, "game"))
    if not os.access(zarvo, os.X_OK) or not os.path.isdir(os.path.join(game, "data", "config")):
        sys.exit(f"win-table: no zarvo or game folder in {args.build}: build it first")
    given_minutes = args.minutes
    if args.minutes is None:
        args.minutes = 15.0 * len(args.missions) if args.menu else 8.0
    # The reader plays each mission of its route in a game of its own.
    stage_minutes = args.minutes / len(args.missions) if args.menu else args.minutes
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
            if args.menu or kind in MENU_KINDS:
                job = {"menu": True, "missions": args.missions, "seed": seed, "kind": kind,
                       "player": player, "tries": args.tries}
                if kind in MENU_KINDS and not args.menu and given_minutes is None:
                    job["final_minutes"] = 15.0
                jobs.append(job)
            else:
                for m in args.missions:
                    jobs.append({"menu": False, "missions": [m], "seed": seed, "kind": kind,
                                 "player": player})
    def minutes_of(job):
        if job["kind"] in MENU_KINDS:
            return stage_minutes
        if given_minutes is None and job["missions"] == [FINAL_MISSION]:
            return 15.0
        return args.minutes

    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(play, zarvo, game, job,
                               minutes_of(job), options)
                   for job in jobs]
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
        # A route's mission counts for the seeds that reached it.
        return [r["per"][m] for r in results if r["job"]["kind"] == kind and not r["failed"]
                and m in r["per"] and (not r["job"]["menu"] or r["per"][m]["starts"])]

    failed = [r for r in results if r["failed"]]
    for r in failed:
        print(f"game failed: {r['job']['kind']} missions {r['job']['missions']} seed {r['job']['seed']}")
    if args.menu or any(kind in MENU_KINDS for kind in kinds):
        print(f"Through the menu, missions {args.missions[0]}-{args.missions[-1]} in a row, "
              f"at most {args.tries} starts each:")
        for kind in [k for k in kinds if args.menu or k in MENU_KINDS]:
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
        print()
    # Per mission and kind: wins, ships lost, most lost in one start.
    print("| mission | " + " | ".join(kinds) + " |")
    print("|---|" + "---|" * len(kinds))
    for m in args.missions:
        print(f"| {m} | " + " | ".join(cell(runs_of(kind, m)) for kind in kinds) + " |")
    if FINAL_MISSION in args.missions:
        print(f"\nMission {FINAL_MISSION}, ships lost in each step of its director:")
        for kind in kinds:
            lost_in = {}
            for run in runs_of(kind, FINAL_MISSION):
                for step, n in run["lost_in"].items():
                    lost_in[step] = lost_in.get(step, 0) + n
            print(f"  {kind}: " + (", ".join(f"{step} {n}" for step, n in
                                            sorted(lost_in.items(), key=lambda item: -item[1])) or "none"))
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
