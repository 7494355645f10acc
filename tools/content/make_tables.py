#!/usr/bin/env python3
"""Writes the board's tables into assets/data: elements, chains, mystery boxes, the default board, orders,
levels, bag prices, ad placements, named awards and the shop's groups; and the stories that the decoration
tasks name. The numbers live here so that the tables agree with each other; the JSON it writes is
committed, since the game reads it as it stands. Run it again after a change: tools/content/make_tables.py
"""

import json
import random
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "assets" / "data"
TEXT = Path(__file__).resolve().parents[2] / "assets" / "text"

# The resource id of an element's picture, outside the ids that the code names.
RES_BASE = 100000

# Chains in file order; their ids run from 0. (first id, levels, what, info key)
CHAINS = [
    (1001, 7, "pails", "pail"),
    (1101, 10, "shells", "item"),
    (1201, 7, "toolboxes", "toolbox"),
    (1301, 9, "timber", "item"),
    (2001, 7, "pantry", "pantry"),
    (2101, 9, "bakery", "item"),
    (3001, 7, "kettles", "kettle"),
    (3101, 8, "drinks", "item"),
    (4201, 7, "planters", "planter"),
    (4301, 8, "flowers", "item"),
    (10101, 5, "experience", "exp"),
    (10201, 5, "hearts", "heart"),
    (10301, 5, "gold", "gold"),
    (10401, 5, "diamonds", "diamond"),
    (10501, 3, "hourglasses", "hourglass"),
    (11001, 3, "piggy banks", "piggy"),
    (13001, 2, "gold chests", "chest"),
    (1, 3, "shell boxes", "mystery"),
    (4, 3, "sea boxes", "mystery"),
    (7, 3, "treasure boxes", "mystery"),
]

# Producer chain -> the chain of items it gives.
PRODUCES = {0: 1, 2: 3, 4: 5, 6: 7, 8: 9}
FACTORY = set(PRODUCES)
PIGGY, CHEST = 11001, 13001


def chain_ids(chain):
    first, levels, _, _ = CHAINS[chain]
    return [first + i for i in range(levels)]


def item(chain, level):
    """The element of a chain at a level counted from 1."""
    return CHAINS[chain][0] + level - 1


# What a producer of level k (1 to 7) gives: (item level, weight) and the pity entry, 1-based, or 0.
TAP_OUTPUTS = {
    1: ([(1, 85), (2, 15)], 0),
    2: ([(1, 60), (2, 30), (3, 10)], 0),
    3: ([(1, 45), (2, 35), (3, 20)], 3),
    4: ([(1, 35), (2, 35), (3, 20), (4, 10)], 4),
    5: ([(2, 45), (3, 35), (4, 20)], 3),
    6: ([(2, 40), (3, 30), (4, 20), (5, 10)], 4),
    7: ([(3, 50), (4, 30), (5, 17)], 0),
}

# The currency tiles: (first id, type, amounts by level).
CURRENCIES = {
    10101: ("exp", [1, 3, 7, 15, 32]),
    10201: ("heart", [2, 5, 11, 24, 50]),
    10301: ("gold", [2, 5, 11, 24, 50]),
    10401: ("diamond", [1, 3, 7, 15, 32]),
    10501: ("cd", [1, 2, 4]),  # hours
}

ITEM_SELL = [1, 1, 2, 3, 5, 8, 12, 18, 25, 35]
ITEM_GOLD = [5, 10, 20, 35, 60, 100, 160, 250, 380, 560]


def blank(element, chain, level):
    first, levels, _, info = CHAINS[chain]
    return {
        "id": element,
        "name": "",
        "res_id": RES_BASE + element,
        "defCount": 0,
        "cd": 0,
        "outputItem": [],
        "mergeId": element + 1 if level < levels else 0,
        "mergeList": chain,
        "mergeLv": level - 1,
        "onceReplies": 0,
        "maxCount": 0,
        "outputType": 0,
        "isDestory": 0,
        "sellPrice": 0,
        "speedUpPrice": 60,
        "info": info,
        "type": "normal",
        "click": 0,
        "defCountAuto": 0,
        "cdAuto": 0,
        "autoOutputItem": [],
        "autoOnceReplies": 0,
        "autoMaxCount": 0,
        "unlockPrice": 0,
        "bubblePrice": 0,
        "boxUnlockCd": 0,
        "bubbleProbability": 0,
        "ratio": [],
        "fixedTile": [],
        "product": 0,
        "rank": 10 * level,
        "priceDia": 0,
        "priceGold": 0,
    }


def producer(chain, level):
    row = blank(item(chain, level), chain, level)
    gives = PRODUCES[chain]
    outputs, product = TAP_OUTPUTS[level]
    row["outputItem"] = [str(item(gives, lv)) for lv, _ in outputs]
    row["ratio"] = [weight for _, weight in outputs]
    if level == 6:
        # Now and then a sealed piece two levels up, to be opened with an equal one.
        row["outputItem"].append(f"{item(gives, 6)}:2")
        row["ratio"].append(4)
    if level == 7:
        # The top producer gives a gold chest at least once every hundred taps.
        row["outputItem"].append(str(CHEST))
        row["ratio"].append(3)
        product = len(row["outputItem"])
    row["product"] = product
    # Charges enough that the first visit runs out of hearts before it runs out of taps.
    row["maxCount"] = 20 + 2 * level
    row["onceReplies"] = row["maxCount"]
    row["cd"] = 600 - 30 * (level - 1)
    row["sellPrice"] = 5 * level
    row["unlockPrice"] = 10 + 5 * level
    row["rank"] = 50 + level if level >= 6 else 10 * level
    row["priceDia"] = 10 * level
    row["priceGold"] = 100 * level * level
    if chain == 0 and level == 1:
        # The first taps of the first pail are the same for everyone: enough for a first merge and order.
        row["fixedTile"] = ["1101", "1101", "1101", "1102", "1101", "1101"]
    if chain == 8 and level == 1:
        # A seed packet cannot be refilled; once sown it is a sprout.
        row["cd"] = 0
        row["onceReplies"] = 0
        row["maxCount"] = 10
        row["isDestory"] = item(9, 1)
        row["info"] = "seed"
    if chain == 8 and level >= 5:
        row["cdAuto"] = 300 - 40 * (level - 5)
        row["autoOnceReplies"] = 1
        row["autoMaxCount"] = level - 3
        row["autoOutputItem"] = [str(item(9, 1)), str(item(9, 1)), str(item(9, level - 3))]
        # The barrow places its sprouts at once; the stall and the glasshouse wait for a cell to be freed.
        row["outputType"] = 1 if level == 5 else 2
        row["info"] = "planter_auto"
    return row


def plain_item(chain, level):
    row = blank(item(chain, level), chain, level)
    levels = CHAINS[chain][1]
    row["sellPrice"] = ITEM_SELL[level - 1]
    row["unlockPrice"] = 2 + 2 * level
    row["bubblePrice"] = 10 + 8 * level
    row["bubbleProbability"] = 5 if level >= 3 else 0
    row["rank"] = 50 + level if level >= levels - 2 else 10 * level
    row["priceGold"] = ITEM_GOLD[level - 1]
    row["priceDia"] = max(1, ITEM_GOLD[level - 1] // 10)
    return row


def currency(chain, level):
    first = CHAINS[chain][0]
    kind, amounts = CURRENCIES[first]
    row = blank(item(chain, level), chain, level)
    row["type"] = kind
    row["click"] = amounts[level - 1]
    row["rank"] = 50 + level if kind == "diamond" and level >= 4 else 10 * level
    row["priceGold"] = 20 * amounts[level - 1] if kind != "diamond" else 0
    row["priceDia"] = max(1, amounts[level - 1] // 2) if kind != "diamond" else 0
    return row


# Chests: (unlock seconds, openings, outputs with weights).
CHESTS = {
    11001: (300, 4, [("10301", 50), ("10201", 30), ("10101", 20)]),
    11002: (900, 6, [("10301", 35), ("10302", 20), ("10201", 25), ("10101", 15), ("10501", 5)]),
    11003: (1800, 8, [("10302", 30), ("10303", 15), ("10202", 25), ("10102", 15), ("10501", 10), ("1", 5)]),
    13001: (3600, 5, [("10401", 50), ("10402", 25), ("4", 15), ("2001:2", 10)]),
    13002: (7200, 8, [("10402", 35), ("10403", 20), ("5", 20), ("10502", 15), ("3001:2", 10)]),
}


def chest(chain, level):
    element = item(chain, level)
    seconds, openings, outputs = CHESTS[element]
    row = blank(element, chain, level)
    row["type"] = "box"
    row["boxUnlockCd"] = seconds
    row["maxCount"] = openings
    row["outputItem"] = [entry for entry, _ in outputs]
    row["ratio"] = [weight for _, weight in outputs]
    row["isDestory"] = -1  # gone once it is empty
    row["speedUpPrice"] = 120
    row["rank"] = 55 if element == 13002 else 10 * level + 20
    row["priceDia"] = 20 * level if element < CHEST else 60 * level
    return row


# The mystery-box chains, in the order of their groups.
MYSTERY_CHAINS = [chain for chain, (first, _, _, info) in enumerate(CHAINS) if info == "mystery"]


def mystery(chain, level):
    row = blank(item(chain, level), chain, level)
    row["type"] = "mystery_box"
    group = MYSTERY_CHAINS.index(chain)
    row["rank"] = 60 if group == 2 else 20 + 10 * level
    row["priceDia"] = 15 * (group + 1) * level
    return row


def elements():
    rows = []
    for chain, (first, levels, _, _) in enumerate(CHAINS):
        for level in range(1, levels + 1):
            if chain in FACTORY:
                rows.append(producer(chain, level))
            elif chain in PRODUCES.values():
                rows.append(plain_item(chain, level))
            elif first in CURRENCIES:
                rows.append(currency(chain, level))
            elif first in (PIGGY, CHEST):
                rows.append(chest(chain, level))
            else:
                rows.append(mystery(chain, level))
    return rows


def chains():
    rows = []
    for chain, (first, _, what, _) in enumerate(CHAINS):
        if chain in PRODUCES.values():
            form = next(source for source, gives in PRODUCES.items() if gives == chain)
            form = CHAINS[form][0]
        elif chain in FACTORY:
            form = first
        elif first == CHEST:
            form = CHAINS[0][0]  # the top pail gives the chests
        else:
            form = PIGGY
        rows.append({"id": chain, "name": what, "items": chain_ids(chain), "form": form,
                     "factory": 1 if chain in FACTORY else 0})
    return rows


# Mystery-box prizes by box element: (draws, [(element, count, weight, weight in the first and tenth box)]).
PRIZES = {
    1: (1, [(10301, 1, 40, 20), (10201, 1, 30, 20), (10101, 1, 20, 30), (1102, 1, 10, 30)]),
    2: (2, [(10302, 1, 35, 20), (10202, 1, 30, 20), (10102, 1, 20, 30), (1103, 1, 15, 30)]),
    3: (3, [(10302, 1, 30, 15), (10202, 1, 25, 15), (10401, 1, 20, 30), (1104, 1, 15, 20), (10501, 1, 10, 20)]),
    4: (1, [(10401, 1, 40, 20), (10303, 1, 30, 20), (1303, 1, 20, 30), (11001, 1, 10, 30)]),
    5: (2, [(10401, 2, 35, 20), (10303, 1, 25, 20), (1304, 1, 25, 30), (11001, 1, 15, 30)]),
    6: (3, [(10402, 1, 30, 15), (10304, 1, 25, 15), (2104, 1, 20, 30), (11002, 1, 15, 20), (10502, 1, 10, 20)]),
    7: (1, [(10402, 1, 40, 20), (10304, 1, 30, 20), (11002, 1, 20, 30), (13001, 1, 10, 30)]),
    8: (2, [(10403, 1, 35, 20), (10304, 1, 25, 20), (11003, 1, 25, 30), (13001, 1, 15, 30)]),
    9: (3, [(10403, 1, 30, 15), (10305, 1, 25, 15), (13002, 1, 20, 30), (11003, 1, 15, 20), (10503, 1, 10, 20)]),
}


def mystery_boxes():
    rows = []
    for element, (draws, prizes) in PRIZES.items():
        group, step = (element - 1) // 3 + 1, (element - 1) % 3 + 1
        rows.append({
            "id": f"box{group}-{step}",
            "count": draws,
            "data": [{"id": i + 1, "boxDetail": str(prize), "count": count, "props": weight, "props_h": first}
                     for i, (prize, count, weight, first) in enumerate(prizes)],
        })
    return rows


# The default board, top row first. "" is a free cell, "id:1" a seal, "id:2" a box. The open centre holds the
# first pail and toolbox; seals of small pieces ring it, and boxes further out hide the later producers.
BOARD = [
    ["1103:2", "1302:2", "1104:2", "3001:2", "1102:2", "1303:2", "11001:2", "1302:2", "1104:2", "4201:2"],
    ["1302:2", "1102:2", "1301:1", "1102:1", "1101:1", "1301:1", "1102:1", "1103:2", "1301:2", "1103:2"],
    ["1103:2", "1301:1", "1101:1", "1101", "", "1201", "", "1301:1", "1102:1", "2001:2"],
    ["2001:2", "1102:1", "1301:1", "", "1001", "", "1101", "1101:1", "1302:2", "1103:2"],
    ["1104:2", "1302:2", "1101:1", "1102:1", "1301:1", "1101:1", "1302:1", "1102:1", "1103:2", "1302:2"],
    ["3001:2", "1303:2", "1103:2", "1302:2", "4201:2", "1104:2", "1102:2", "1303:2", "11001:2", "1104:2"],
]


def board_text():
    return ",\n".join(",".join(cell for cell in row) for row in BOARD) + "\n"


# Level-up rewards: reaching level L + 1 grants row L. The producers arrive one by one; each has a sealed
# twin hidden on the default board.
PRODUCER_AT = {1: 1001, 2: 1201, 3: 2001, 4: 3001, 5: 4201}
LEVEL_EXP = [6, 14, 24, 36, 50, 66, 84, 104, 126, 150, 176, 204, 234, 266, 300, 336, 374, 414, 456, 500, 546,
             594, 644, 696, 750, 806, 864, 924, 986, 1050]


def levels():
    rows = []
    producers = [1001, 1201, 2001, 3001, 4201]
    for level in range(1, 31):
        # A heart tile of 24 hearts at each early level: the first quarter hour never waits for hearts.
        heart = 10204 + min(1, (level - 1) // 10)
        gold = 10301 + min(4, (level - 1) // 4)
        extra = PRODUCER_AT.get(level, producers[(level - 1) % 5])
        awd = [(heart, 1), (gold, 1), (extra, 1)]
        if level % 3 == 0:
            awd.append((PIGGY + min(2, level // 12), 1))
        if level % 4 == 0:
            awd.append((10501 + min(2, level // 12), 1))
        if level % 10 == 0:
            awd.append((1 + 3 * min(2, level // 10 - 1), 1))
        rows.append({"id": level, "exp": LEVEL_EXP[level - 1], "awd": "|".join(f"{k}:{v}" for k, v in awd)})
    return rows


def level_after(exp):
    level, need = 1, 0
    for requirement in LEVEL_EXP:
        need += requirement
        if exp < need:
            return level
        level += 1
    return level


def order_limit(level):
    return [1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6][level - 1] if level <= 11 else 7


# Item chains that orders use, with the level the player must have reached for their producer to arrive.
ORDER_CHAINS = [(1, 1), (3, 1), (5, 4), (7, 5), (9, 6)]
VALUE = [1, 2, 4, 7, 12, 20, 32, 50, 75, 110]  # worth of one piece by level, in experience
# Fish are paid for the taps an order takes: a piece of level L is 2^(L-1) first-level pieces, each a heart.
# The rate sets how fast a player who never pays gets through the room: about a week of three short visits.
FISH_PER_TAP = 1.1


def orders():
    rng = random.Random(20261229)
    rows = []
    exps = []
    opened = {}
    for num in range(1, 241):
        # A guaranteed lower bound of the player's level when the order opens: at most seven orders are
        # open at once, so every order seven or more numbers back has been delivered.
        level = level_after(sum(exps[: max(0, num - 7)]))
        usable = [chain for chain, need in ORDER_CHAINS if level >= need and (chain != 3 or num >= 3)]
        for chain in usable:
            opened.setdefault(chain, num)
        if num <= 3:
            needs = [(1102, 1)] if num == 1 else [(1101, 2)] if num == 2 else [(1103, 1)]
        else:
            kinds = 1 if num < 10 else rng.choice([1, 2]) if num < 40 else rng.choice([1, 2, 2, 3])
            picked = rng.sample(usable, min(kinds, len(usable)))
            # A new chain is asked for often while it is new.
            newest = max(usable, key=lambda chain: opened[chain])
            if newest not in picked and num - opened[newest] < 10:
                picked[-1] = newest
            needs = []
            for chain in picked:
                top = CHAINS[chain][1]
                cap = min(top, 2 + (num - opened[chain]) // 24)
                low = max(1, cap - 3)
                lv = rng.randint(low, cap)
                count = 2 if lv <= 2 and rng.random() < 0.5 else 1
                needs.append((item(chain, lv), count))
        worth = sum(VALUE[(element % 100) - 1] * count for element, count in needs)
        taps = sum(2 ** ((element % 100) - 1) * count for element, count in needs)
        fish = max(3, round(worth * 1.1 + num * 0.08)) if num <= 3 else round(taps * FISH_PER_TAP + num * 0.08)
        exp = max(2, round(worth * 0.5 + 1))
        exps.append(exp)
        rows.append({
            "id": 100 + num,
            "num": num,
            "aim": "|".join(f"{element}:{count}" for element, count in needs),
            "awd": str(fish),
            "exp": exp,
            "openlv": level,
            "head": rng.randint(1, 6) if num > 1 else 1,
        })
    return rows


def bag_prices():
    return [{"id": slot, "price": 20 * slot + 2 * slot * slot} for slot in range(1, 41)]


# Rewarded-ad placements: the mini shop's piggy row (also the default), its gold row, and the blind-box row.
# (id, opening level, event type, award)
ADS = [
    (100, 1, "piggy", ""),
    (101, 1, "gold", "10301:1"),
    (102, 2, "blindbox", "1:1"),
]


def ads():
    return [{"id": ad, "openLev": level, "maxCount": 1, "watchCd": 0, "eventType": kind, "award": award}
            for ad, level, kind, award in ADS]


# The seven days of the share event, one award string a day: gold, diamonds, hearts for a while, a heart tile
# and, on the last day, a mystery parcel.
SEVEN_SHARE = [
    "gold:100",
    "diamond:10",
    "gold:150,10201:1",
    "diamond:15",
    "gold:200,10202:1",
    "diamond:20,unheart:30",
    "diamond:50,2:1",
]


def awards():
    return [{"id": "sevenShare", "data": [{"id": day + 1, "awd": awd} for day, awd in enumerate(SEVEN_SHARE)]}]


# The stories, by the id that a decoration task names. Each has one guest who talks with Juniper; a line is
# (speaker, text key number): "J" is Juniper on the left, "G" the guest on the right, "" a narration line.
# The texts are in assets/text/story.json under story.<id>.<number>.
JUNIPER_HEAD = 3999  # the speakers' heads; a guest's is 4000 + its order head
STORIES = {
    "room1_fire": (1, ["", "J", "G", "J"]),
    "room1_gift": (2, ["G", "J", "G"]),
    "room1_desk": (3, ["G", "J", "G"]),
    "room1_welcome": (4, ["G", "J", "G"]),
    "room1_tea": (5, ["G", "J", "G"]),
    "room1_view": (6, ["G", "J", "G"]),
    "room1_nook": (6, ["", "J", "G"]),
    "room1_music": (1, ["G", "J", ""]),
    "room1_feast": (2, ["", "G", "J", "G"]),
}


def stories(names):
    rows = []
    for story, (guest, speakers) in STORIES.items():
        lines = []
        for number, speaker in enumerate(speakers, 1):
            key = f"story.{story}.{number}"
            if key not in names:
                raise SystemExit(f"{key} has no text in assets/text")
            # Both portraits stay on a speaker line, the listener's greyed; narration hides them.
            faces = speaker != ""
            lines.append({
                "text": key,
                "leftName": "story.juniper" if speaker == "J" else "",
                "rightName": f"guest.{guest}" if speaker == "G" else "",
                "leftImg": str(JUNIPER_HEAD) if faces else "",
                "rightImg": str(4000 + guest) if faces else "",
                "skip": "",
            })
        rows.append({"id": story, "data": lines})
    return rows


# The best-choice tiers, cheapest first: two packs each, a tier lasting its first row's time in seconds. The
# contents of the packs the catalogue fills agree with it.
BEST_CHOICE = [
    ("d", 3 * 86400, [("best_d_1", "10404:150|10502:1"), ("best_d_2", "10405:300|10503:1|1:1")]),
    ("c", 3 * 86400, [("best_c_1", "10405:400|10503:1|4:1"), ("best_c_2", "10405:800|10503:2|4:1")]),
    ("b", 3 * 86400, [("best_b_1", "10405:600|10205:100|7:1"), ("best_b_2", "10405:1200|10205:200|7:1")]),
    ("a", 3 * 86400, [("best_a_1", "10405:2000|10205:300|7:2"), ("best_a_2", "10405:2600|10205:400|7:3")]),
]


def shop_groups():
    rows = []
    for tier, seconds, packs in BEST_CHOICE:
        for idx, (gpid, awd) in enumerate(packs):
            rows.append({"type": tier, "idx": idx + 1, "gpid": gpid, "awd": awd, "time": seconds,
                         "title": "bestchoice"})
    return [{"id": "bestchioce", "data": rows}]


def write_table(name, rows):
    lines = ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows)
    (DATA / f"{name}.json").write_text('{"datas": [\n' + lines + "\n]}\n", encoding="utf-8")


def main():
    names = {}
    for path in sorted(TEXT.glob("*.json")):
        for key, value in json.loads(path.read_text(encoding="utf-8")).items():
            names[key] = value.get("en", "")
    rows = elements()
    for row in rows:
        row["name"] = names.get(f"tile.{row['id']}", "")
    write_table("merge_tile", rows)
    write_table("merge_list", chains())
    write_table("mystery_box", mystery_boxes())
    write_table("level", levels())
    write_table("task", orders())
    write_table("bag_price", bag_prices())
    write_table("ad", ads())
    write_table("award", awards())
    write_table("shop", shop_groups())
    write_table("plot", stories(names))
    (DATA / "board_def.json").write_text(board_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
