#!/usr/bin/env python3
"""Plays the game from an empty data folder in short visits, as a player who comes back three times a day:
each visit is ten minutes of the scripted player's `play`, then eight hours away. It stops once room 1 is
finished or the visits run out, prints one line a visit, and exits 1 unless the room was finished with no
exception logged and no dead end met.

  tools/drive/playthrough.py SEED [--visits N] [--utc-offset SECONDS] [--drive build/driftwood-drive] [--log FILE]
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

VISIT_SECONDS = 600
AWAY_SECONDS = 8 * 3600


def tally(answer):
    words = answer.split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)}


def main():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seed", type=int)
    parser.add_argument("--visits", type=int, default=30)
    parser.add_argument("--utc-offset", type=int, default=0,
                        help="the device's time zone, in seconds ahead of UTC")
    parser.add_argument("--drive", default=str(root / "build" / "driftwood-drive"))
    parser.add_argument("--log", help="keeps the game's log in this file")
    args = parser.parse_args()

    log = open(args.log, "w+b") if args.log else tempfile.TemporaryFile()
    command = [args.drive, "--seed", str(args.seed), f"--utc-offset={args.utc_offset}"]
    game = subprocess.Popen(command, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def ask(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        line = game.stdout.readline().strip()
        if not line.startswith("ok"):
            raise SystemExit(f"{command}: {line or 'no answer'}")
        return line[3:]

    def dead_ends():
        log.flush()
        log.seek(0)
        return sum(b"play: dead end" in line for line in log)

    print(f"seed {args.seed}, UTC offset {args.utc_offset} s: visits of {VISIT_SECONDS} s, "
          f"{AWAY_SECONDS} s away between them")
    print("visit  level   fish  tasks  orders  hearts  heartwaits  exceptions  deadends")
    tasks = orders = 0
    finished = False
    first_task = None
    heart_waits_early = None
    exceptions = 0
    visit = 0
    for visit in range(1, args.visits + 1):
        if visit > 1:
            ask(f"away {AWAY_SECONDS}")
        played = tally(ask(f"play {VISIT_SECONDS}"))
        tasks += played["tasks"]
        orders += played["delivered"]
        if first_task is None and played["firsttask"] > 0:
            first_task = (visit - 1) * VISIT_SECONDS + played["firsttask"]
        if visit == 1:
            heart_waits_early = played["heartwaits"]
        exceptions = int(ask("stats").split('"exceptions":')[1].split(",")[0].rstrip("}"))
        print(f"{visit:5}  {ask('record lev'):>5}  {ask('record fish'):>5}  {tasks:5}  {orders:6}  "
              f"{ask('record heart'):>6}  {played['heartwaits']:10}  {exceptions:10}  {dead_ends():8}",
              flush=True)
        # The work data's slot of open tasks holds "1_-1" for room 1 once it is finished.
        if any("1_-1" in slot.split("<") for slot in ask("record workdata").split("|")):
            finished = True
            break
    game.stdin.close()
    game.wait()
    deads = dead_ends()
    print(f"room 1 {'finished in ' + str(visit) + ' visits' if finished else 'not finished'}; "
          f"first task after {first_task if first_task is not None else '-'} s of play; "
          f"waits for hearts in the first visit: {heart_waits_early}; exceptions {exceptions}; "
          f"dead ends {deads}")
    return 0 if finished and exceptions == 0 and deads == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
