#!/usr/bin/env python3
"""Hunts crashes with random input: mouse, buttons, wheel and keys in any order.

Each run is the real game on the headless back-end (fixed frame time, seed
HGE_SEED) fed a random input script made from the run's seed: moves over
the whole screen and onto the buttons a player meets, presses of any button
held for a while or let go at once, double clicks, wheel turns and keys
(Escape, Enter, Space, 1-4, letters, arrows, Delete, ...). A share of the
events are drags in the briefing: now and then a click on the Ship or Shop
tab's button first, then the left button pressed on a slot of that tab (the
ship's parts, the hold, the shop's stock, the buy and sell areas), carried
onto another, held there past the hover tooltip's delay (120 to 300 frames
without input) and let go. A run starts in one of these places, chosen by
its seed:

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

A run from the menu or as the veteran that ends cleanly has its pilots'
items checked: every record of the stored profile.dat must hold each item
its pilot started with (the fixture's record, or a new pilot's), fitted,
on a mount, in the hold or in the shop's stock, which the record keeps too:
a trade only moves an item between the pilot and the shop, so what was
bought and what was sold are both counted, and so is what a full hold sent
to the stock. A won mission is counted from the log: its gift and the
shop's restock ("mission gift:", "shop restock:") go to the pilot saved
after the win. An item missing is a finding ("item lost: NAME"), and so is
one from nowhere ("item gained: NAME"); the run's folder is kept with
item-check.txt beside the log. Cargo leaves with every mission started, so
it is left out of the runs that started one; a run that finished the
campaign is not checked, and the closing line counts those. The game
throws nothing away for want of a slot: any run whose log says an item was
dropped is a finding too ("item dropped: ...").

    scripts/crash-hunt.py [--build build-rel] [--seeds 1-100] [--frames 60000]
                          [--jobs 4] [--places menu,veteran,mission]
                          [--keep crash-hunt] [--replay]

It prints one line a finding and a closing line with the runs, the frames
played and the findings; the exit code is 1 when something was found.
"""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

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

# The briefing's slots as x, y, width, height on the screen while their tab
# is shown (the tabs place them in code, not in data).
HOLD_CELL = (126, 66)
SHIP_SLOTS = [
    (85, 89, 146, 146), (480, 90, 166, 146),                          # armour, drone
    (58, 226, 226, 226), (248, 103, 226, 226), (440, 226, 226, 226),  # weapons
    (246, 325, 226, 226), (454, 505, 188, 188),                       # launcher, shield
    (74, 505, 188, 188), (267, 529, 188, 188),                        # radar, engine
] + [(x, y) + HOLD_CELL for y in (234, 318, 402, 486, 570, 654) for x in (694, 837)]
SHOP_SLOTS = (
    [(x, y) + HOLD_CELL for y in (150, 234, 318, 402, 486, 570, 654) for x in (63, 206)]  # stock
    + [(x, y) + HOLD_CELL for y in (150, 234, 318, 402, 486, 570) for x in (694, 837)]  # hold
    + [(x, y) + HOLD_CELL for y in (155, 239, 552, 636) for x in (384, 528)]            # buy, sell
    + [(358, 86, 315, 250), (360, 486, 315, 250)])                                    # the areas
# A share of the events drags an item and rests over a slot, past the
# tooltip's delay (0.4 s, 100 frames).
DRAG_SHARE = 0.06
REST_FRAMES = (120, 300)

# A profile.dat record (helper/profile.h): the name, both item lists and the
# hold's names are stored scrambled, the mounts' texts plain.
RECORD_SIZE = 49272
TEXT_SIZE = 10240
ITEM_NAME_SIZE = 1024
# What a new pilot's record holds (Profile's constructor for a name).
NEW_PILOT = collections.Counter(["engine-01", "radar-01", "armor-01", "launcher-01", "shield-01",
                                 "vulcan-01", "goods-01"])
# What the game says when it throws an item away for want of room: never.
DROPPED = re.compile(r'No free slot for "[^"]+" in the \w+; the item is dropped'
                     r'|Profile keeps \d+ (?:hold items|weapon mounts), \d+ dropped')
# What a won mission gives and takes, and the pilot it was saved for.
GIFT = re.compile(r"mission gift: (\S+)")
BROUGHT = re.compile(r"shop restock: level \d+ brings (.*)$")
LEFT_SHOP = re.compile(r"shop restock: (\S+) leaves the shop")
SAVED = re.compile(r"profile saved: (.*), level -?\d+, money -?\d+$")


def point(rng):
    if rng.random() < 0.5:
        x, y = rng.choice(SPOTS)
        return x + rng.randint(-30, 30), y + rng.randint(-12, 12)
    # Now and then beyond the screen's edges too.
    return rng.randint(-20, 1044), rng.randint(-20, 788)


def tab_buttons(game):
    """Where to click the briefing's Ship and Shop tab buttons, from its layout."""
    buttons = ElementTree.parse(os.path.join(game, "data", "config", "brief.xml")).getroot().find("buttons")
    spot = {}
    for name in ("ship", "shop"):
        button = buttons.find(name)
        spot[name] = (int(button.get("x")) + 40, int(button.get("y")) + 20)
    return spot


def inside(rng, slot):
    x, y, width, height = slot
    return x + rng.randint(8, width - 8), y + rng.randint(8, height - 8)


def drag_lines(rng, frame, tabs):
    """A drag that rests over a slot with the left button held; the frame it ends at."""
    lines = []
    tab = "ship" if rng.random() < 0.6 else "shop"
    slots = SHIP_SLOTS if tab == "ship" else SHOP_SLOTS
    if rng.random() < 0.5:
        x, y = tabs[tab]
        lines += [f"{frame} move {x} {y}", f"{frame + 1} press l", f"{frame + 2} release l"]
        frame += rng.randint(100, 160)  # the tab slides in
    x, y = inside(rng, rng.choice(slots))
    lines.append(f"{frame} move {x} {y}")
    frame += rng.choice([1, 2, 5])
    lines.append(f"{frame} press l")
    for _ in range(rng.randint(1, 2)):
        # A few steps on the way, so that the press becomes a drag.
        tx, ty = inside(rng, rng.choice(slots)) if rng.random() < 0.9 else point(rng)
        for step in range(1, 4):
            frame += rng.choice([1, 2, 3])
            lines.append(f"{frame} move {x + (tx - x) * step // 3} {y + (ty - y) * step // 3}")
        x, y = tx, ty
        frame += rng.randint(*REST_FRAMES)
    lines.append(f"{frame} release l")
    return lines, frame


def script_lines(rng, frames, tabs):
    # The opening's pages turned, then "New game" (a mission started by
    # options.ini is under way by then and takes the click as a shot).
    lines = [f"{150 * i} key enter" for i in range(1, 11)]
    lines += ["1950 move 830 297", "1960 press l", "1961 release l"]
    held = {}
    frame = 2000
    while frame < frames:
        frame += rng.choice([1, 2, 5, 10, 20, 40, 80, 150, 300])
        if rng.random() < DRAG_SHARE:
            if "l" in held:
                lines.append(f"{frame} release l")
                del held["l"]
            # Past whatever the events before still send, so that the rest
            # is one.
            start = max([frame] + [int(line.split()[0]) for line in lines[-6:]]) + 1
            drag, frame = drag_lines(rng, start, tabs)
            lines += drag
            continue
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


def text_field(record, offset, size, scrambled):
    field = record[offset:offset + size - 1].split(b"\0", 1)[0]
    if scrambled:
        field = bytes((byte - (0xE1 + (i * 13 + 5) % 31)) & 0xFF for i, byte in enumerate(field))
    return field.decode("latin-1")


def read_pilots(path, weapons):
    """Each record's name and the multiset of the items it holds.

    The items as the game reads them back (ItemLists::fromProfile): the
    fitted list without its weapons, which the mounts hold, the mounts, the
    hold and the shop's stock.
    """
    pilots = {}
    if not os.path.exists(path):
        return pilots
    with open(path, "rb") as data:
        whole = data.read()
    for start in range(0, len(whole) - RECORD_SIZE + 1, RECORD_SIZE):
        record = whole[start:start + RECORD_SIZE]
        offset = 16 + 1
        name = text_field(record, offset, TEXT_SIZE, True)
        offset += TEXT_SIZE + 3 + 8
        items = collections.Counter()
        for _ in range(3):
            items[text_field(record, offset, ITEM_NAME_SIZE, False)] += 1
            offset += 2 * ITEM_NAME_SIZE + 4
        offset += 4 + 4 + 1 + 3
        for _ in range(12):
            items[text_field(record, offset, ITEM_NAME_SIZE, True)] += 1
            offset += ITEM_NAME_SIZE + 4
        fitted = text_field(record, offset, TEXT_SIZE, True).split(",")
        stock = text_field(record, offset + TEXT_SIZE, TEXT_SIZE, True).split(",")
        items.update(item for item in fitted if item not in weapons)
        items.update(stock)
        del items[""]
        pilots[name] = items
    return pilots


def listed(items):
    return ", ".join(sorted(items.elements())) or "nothing"


def won_items(log):
    """What won missions changed for each pilot: the items gained and those the shop lost.

    A win logs its gift and the shop's restock before "mission-complete:",
    and the briefing then saves the pilot ("profile saved: NAME, ...").
    """
    changes = collections.defaultdict(lambda: (collections.Counter(), collections.Counter()))
    gained, lost = collections.Counter(), collections.Counter()
    won = False
    for line in log.splitlines():
        if "mission-start:" in line:
            gained, lost, won = collections.Counter(), collections.Counter(), False
        elif match := GIFT.search(line):
            gained[match[1]] += 1
        elif match := BROUGHT.search(line):
            gained.update(name for name in match[1].split(", ") if name)
        elif match := LEFT_SHOP.search(line):
            lost[match[1]] += 1
        elif "mission-complete:" in line:
            won = True
        elif won and (match := SAVED.search(line)):
            changes[match[1]][0].update(gained)
            changes[match[1]][1].update(lost)
            gained, lost, won = collections.Counter(), collections.Counter(), False
    return changes


def check_items(work, log, before, weapons):
    """The findings of a run's stored pilots against what they started with and won."""
    after = read_pilots(os.path.join(work, "profile.dat"), weapons)
    flew = "mission-start:" in log
    won = won_items(log)
    report, found = [], []
    for name, items in sorted(after.items()):
        had = collections.Counter(before.get(name, NEW_PILOT))
        gained, left = won.get(name, (collections.Counter(), collections.Counter()))
        had = had + gained - left
        if flew:
            # Cargo goes with a mission started: the shop drops what it
            # bought and the ship's hold carries it off.
            for counter in (had, items):
                for item in [item for item in counter if item.startswith("goods-")]:
                    del counter[item]
        lost = had - items
        gained_here = items - had
        report.append(f"pilot {name}: had {listed(had)}; stored {listed(items)}"
                      + (f"; won {listed(gained)}, the shop let go of {listed(left)}" if gained or left else ""))
        found += [f"item lost: {item} (pilot {name})" for item in sorted(lost.elements())]
        found += [f"item gained: {item} (pilot {name})" for item in sorted(gained_here.elements())]
    report += [f"pilot {name}: gone from profile.dat" for name in sorted(set(before) - set(after))]
    with open(os.path.join(work, "item-check.txt"), "w") as out:
        out.write("\n".join(report + found) + "\n")
    return found


def play(zarvo, game, seed, frames, place, mission, god, tabs):
    work = tempfile.mkdtemp(prefix=f"crash-hunt-{seed}-")
    os.symlink(os.path.join(game, "data"), os.path.join(work, "data"))
    if place == "veteran":
        shutil.copy(VETERAN, os.path.join(work, "profile.dat"))
    if place == "mission":
        with open(os.path.join(work, "options.ini"), "w") as out:
            out.write(f"[options]\nlevel={mission}\n" + ("god=1\n" if god else ""))
    script = os.path.join(work, "input.txt")
    with open(script, "w") as out:
        out.write("\n".join(script_lines(random.Random(seed), frames, tabs)) + "\n")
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


def hunt(zarvo, game, seed, args, places, items):
    place, mission, god = place_of(seed, places)
    where = place + (f" {mission}" if mission else "") + (" god" if god else "")
    findings = []
    first = play(zarvo, game, seed, args.frames, place, mission, god, items["tabs"])
    log = first["log"]
    stats = {"quit": first["quit"], "missions": log.count("mission-start:"),
             "briefings": log.count("state: briefstate"), "checked": 0, "unchecked": 0}
    try:
        if first["bad"]:
            path = keep(first, args.keep, f"seed-{seed}")
            last = [l for l in first["output"].splitlines() if l.strip()][-1:] or [""]
            findings.append(f"seed {seed} ({where}): exit code {first['code']}: {last[0][:160]} -> {path}")
        else:
            dropped = [match[0] for match in DROPPED.finditer(log)]
            if dropped:
                path = keep(first, args.keep, f"seed-{seed}")
                findings += [f"seed {seed} ({where}): item dropped: {line} -> {path}" for line in dropped]
        if not first["bad"] and place in ("menu", "veteran"):
            if "campaign finished" in log:
                stats["unchecked"] = 1
            else:
                stats["checked"] = 1
                before = items["veteran"] if place == "veteran" else {}
                lost = check_items(first["work"], log, before, items["weapons"])
                if lost:
                    path = keep(first, args.keep, f"seed-{seed}")
                    findings += [f"seed {seed} ({where}): {line} -> {path}" for line in lost]
        if args.replay and not first["bad"]:
            second = play(zarvo, game, seed, args.frames, place, mission, god, items["tabs"])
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
    # What the item check reads: the weapons (the mounts hold them, the
    # fitted list repeats them) and the veteran's pilots before a run.
    weapons = {weapon.get("name") for weapon in ElementTree.parse(
        os.path.join(game, "data", "config", "weapons-user.xml")).getroot().iter("weapon")}
    items = {"tabs": tab_buttons(game), "weapons": weapons, "veteran": read_pilots(VETERAN, weapons)}
    findings = []
    quit_early = missions = briefings = checked = unchecked = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for future in concurrent.futures.as_completed(
                [pool.submit(hunt, zarvo, game, seed, args, places, items) for seed in args.seeds]):
            seed, where, found, stats = future.result()
            quit_early += stats["quit"]
            missions += stats["missions"]
            briefings += stats["briefings"]
            checked += stats["checked"]
            unchecked += stats["unchecked"]
            for line in found:
                print(line, flush=True)
            findings.extend(found)
    runs = len(args.seeds) * (2 if args.replay else 1)
    print(f"crash-hunt: {runs} runs of {args.frames} frames at most ({quit_early} ended by the player "
          f"first), {missions} mission starts, {briefings} briefings, items checked after {checked} runs "
          f"({unchecked} not: the campaign finished), {len(findings)} findings")
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
