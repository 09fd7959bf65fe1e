#!/usr/bin/env python3
"""Prints the campaign's economy table from the shipped data.

For every level 1..14 it follows a pilot who wins each faction mission and
buys sensibly: money on arrival (the start money plus the rewards of the
missions won, less a full armour repair after each), what the shop offers,
the gift received, what is bought, and the ship's gun damage per second and
equipment against the quick-start fitting of that level.

"Sensibly" means: fit a gift or a shop item when the level's quick-start
fitting has a better one in that slot, then buy the cheapest guns that reach
the quick-start fitting's damage per second, and save the rest.

Usage: scripts/economy.py [repository root]   (exit code 1 when a level from
2 on falls short of its quick-start fitting)
"""

import itertools
import os
import re
import sys
import xml.etree.ElementTree as ET

LEVELS = range(1, 15)
FACTION = "zet"
MOUNTS = ("left", "center", "right")
EQUIPMENT = ("armor", "shield", "launcher", "radar", "engine", "drone")
GUNS = ("vulcan", "laser", "gatling", "gauss", "fulgurator", "neutron")
# A full repair after every mission: 2 per percent (the level's rate).
REPAIR = 200
# The shop's prune after a restock keeps none of these.
ALWAYS_PRUNED = ("launcher-01", "armor-01", "shield-01", "goods-01", "radar-01", "engine-01", "vulcan-01", "armor-01")


def read_xml(path):
    # The files say windows-1251 and hold ASCII only.
    with open(path, "rb") as f:
        return ET.fromstring(f.read().decode("cp1251").split("?>", 1)[1])


def family(name):
    return name.rsplit("-", 1)[0]


def tier(name):
    return int(name.rsplit("-", 1)[1]) if name else 0


class Data:
    def __init__(self, root):
        config = os.path.join(root, "data", "config")
        self.property = {}
        for item in read_xml(os.path.join(config, "property.xml")).iter("item"):
            self.property[item.get("name")] = float(item.get("value"))
        self.shop = {}
        for child in read_xml(os.path.join(config, "item-shop.xml")):
            names = [n.strip() for n in child.get("weapon", "").split(",") if n.strip()]
            self.shop[int(child.get("id"))] = names
        self.gifts = {}
        for child in read_xml(os.path.join(config, "gifts.xml")):
            if child.get("name"):
                self.gifts[int(child.get("id"))] = child.get("name")
        self.weapons = {}
        for weapon in read_xml(os.path.join(config, "weapons-user.xml")).iter("weapon"):
            barrels = {side: len(weapon.findall(side)) for side in MOUNTS}
            self.weapons[weapon.get("name")] = (
                float(weapon.get("damage", 0)), float(weapon.get("shotDelay", 0)), barrels)
        self.presets = read_presets(os.path.join(root, "source", "helper", "profile.cpp"))

    def price(self, name):
        return int(self.property[name])

    def reward(self, level):
        return int(self.property[FACTION + "-level-" + str(level)])

    def dps(self, gun, mount):
        if not gun or gun not in self.weapons:
            return 0.0
        damage, delay, barrels = self.weapons[gun]
        return damage * barrels[mount] / delay if delay > 0 else 0.0

    def ship_dps(self, mounts):
        return sum(self.dps(mounts.get(m), m) for m in MOUNTS)

    def preset(self, level):
        for first, last, fitted, mounts in self.presets:
            if first <= level <= last:
                return fitted, mounts
        return None


def read_presets(path):
    """The quick-start fittings, as the game's profile code lists them."""
    text = open(path, encoding="utf-8").read()
    body = text[text.index("kPresets[]"):]
    body = body[:body.index("};")]
    presets = []
    pattern = re.compile(r'\{(\d+),\s*(\d+),\s*"[^"]*",\s*"([^"]*)",\s*"[^"]*",\s*\{\{(.*?)\}\},', re.S)
    for match in pattern.finditer(body):
        mounts = {}
        # The new pilot's vulcan stays at the centre unless a preset moves one there.
        mounts["center"] = "vulcan-01"
        for item, position in re.findall(r'\{"([^"]+)",\s*"([^"]+)"\}', match.group(4)):
            mounts[position] = item
        fitted = {family(n): n for n in match.group(3).split(",") if n}
        presets.append((int(match.group(1)), int(match.group(2)), fitted, mounts))
    return presets


def prune(shop):
    def has(name):
        return name in shop

    def remove(name):
        if name in shop:
            shop.remove(name)

    for fam in ("laser", "vulcan", "gauss", "gatling", "armor", "shield", "launcher"):
        if has(fam + "-02") or has(fam + "-03"):
            remove(fam + "-01")
    if has("launcher-04"):
        remove("launcher-02")
    if has("launcher-04") and has("armor-02"):
        remove("armor-02")
    for name in ALWAYS_PRUNED:
        remove(name)


class Pilot:
    """A new pilot's ship, money, hold and the shop's stock."""

    def __init__(self, data):
        self.data = data
        self.money = int(data.property["user"])
        self.mounts = {"center": "vulcan-01"}
        self.fitted = {"engine": "engine-01", "radar": "radar-01", "armor": "armor-01",
                       "launcher": "launcher-01", "shield": "shield-01"}
        self.hold = []
        self.shop = []

    def sell(self, name):
        self.money += self.data.price(name) // 2

    def fit_equipment(self, wanted):
        bought = []
        for fam, need in wanted.items():
            have = self.fitted.get(fam, "")
            if tier(have) >= tier(need):
                continue
            gifts = sorted((n for n in self.hold if family(n) == fam and tier(n) >= tier(need)), key=tier)
            offers = sorted((n for n in self.shop if family(n) == fam and tier(n) >= tier(need)),
                            key=self.data.price)
            if gifts:
                self.hold.remove(gifts[0])
                new = gifts[0]
            elif offers and self.data.price(offers[0]) <= self.money + (self.data.price(have) // 2 if have else 0):
                new = offers[0]
                self.shop.remove(new)
                self.money -= self.data.price(new)
                bought.append(new)
            else:
                continue
            if have:
                self.sell(have)
            self.fitted[fam] = new
        return bought

    def fit_guns(self, target):
        """The cheapest guns on the three mounts that reach the target."""
        owned = [g for g in self.mounts.values() if g] + [n for n in self.hold if family(n) in GUNS]
        offers = [n for n in self.shop if family(n) in GUNS]
        units = [(g, True) for g in owned] + [(g, False) for g in offers]
        best = None
        choices = [None] + list(range(len(units)))
        for pick in itertools.product(choices, repeat=3):
            used = [i for i in pick if i is not None]
            if len(used) != len(set(used)):
                continue
            mounts = {m: units[i][0] for m, i in zip(MOUNTS, pick) if i is not None}
            cost = sum(self.data.price(units[i][0]) for i in used if not units[i][1])
            spare = sum(self.data.price(g) // 2 for j, (g, own) in enumerate(units) if own and j not in used)
            if cost > self.money + spare:
                continue
            dps = self.data.ship_dps(mounts)
            key = (dps < target - 1e-6, cost if dps >= target - 1e-6 else -dps, -dps)
            if best is None or key < best[0]:
                best = (key, pick, mounts, cost)
        _, pick, mounts, cost = best
        used = {i for i in pick if i is not None}
        bought = [units[i][0] for i in used if not units[i][1]]
        for name in bought:
            self.shop.remove(name)
        self.money -= cost
        kept = [g for j, (g, own) in enumerate(units) if own and j not in used]
        self.hold = [n for n in self.hold if family(n) not in GUNS]
        # Unused guns are sold only when the purchase needs their money.
        for name in sorted(kept, key=self.data.price):
            if self.money < 0:
                self.sell(name)
            else:
                self.hold.append(name)
        self.mounts = mounts
        return bought


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    data = Data(root)
    pilot = Pilot(data)
    short = []
    print("level | money on arrival | new in shop | gift received | bought | money left | "
          "gun dps | preset dps | equipment vs preset")
    print("---|---|---|---|---|---|---|---|---")
    for level in LEVELS:
        gift = ""
        if level > 1:
            pilot.money += data.reward(level - 1) - REPAIR
            gift = data.gifts.get(level - 1, "")
            if gift:
                pilot.hold.append(gift)
            pilot.shop += data.shop.get(level, [])
            prune(pilot.shop)
        arrival = pilot.money
        preset = data.preset(level)
        fitted, preset_mounts = preset if preset else ({}, {})
        target = data.ship_dps(preset_mounts)
        bought = pilot.fit_equipment(fitted) if level > 1 else []
        bought += pilot.fit_guns(target) if level > 1 else []
        dps = data.ship_dps(pilot.mounts)
        missing = [n for fam, n in fitted.items() if tier(pilot.fitted.get(fam, "")) < tier(n)]
        if level > 1 and (dps < target - 1e-6 or missing):
            short.append(level)
        guns = ",".join(pilot.mounts.get(m, "-") for m in MOUNTS)
        print(f"{level} | {arrival} | {','.join(data.shop.get(level, [])) or '-'} | {gift or '-'} | "
              f"{','.join(bought) or '-'} | {pilot.money} | {dps:.1f} ({guns}) | {target:.1f} | "
              f"{'missing ' + ','.join(missing) if missing else 'at least as good'}")
    print()
    print("money after each mission (reward less a full repair, before shopping):",
          ", ".join(f"{n}: +{data.reward(n) - REPAIR}" for n in range(1, 14)))
    if short:
        print("short of the quick-start fitting at levels", ",".join(map(str, short)))
        return 1
    print("every level from 2 on is reached with a ship at least as strong as its quick-start fitting"
          " (level 1 has no shop)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
