#!/usr/bin/env python3
"""Photographs every element on the board, two boards of them, with the scripted player.

    tools/content/contact_sheet.py [OUT_FOLDER]    # default docs/pictures

Reads the element table, so a new element shows up without editing this file.
"""
import json
import pathlib
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parents[2]
out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "docs" / "pictures").resolve()
out.mkdir(parents=True, exist_ok=True)

ids = [row["id"] for row in json.loads((root / "assets/data/merge_tile.json").read_text())["datas"]]
cells = 60
for page, start in enumerate(range(0, len(ids), cells), start=1):
    board = "A".join(str(i) for i in ids[start:start + cells])
    script = f"""store gp_openId P
store plot 1
store levP 5
store guideP {'1' * 32}
store boardP {board}
until btn_login
tap btn_login
until btn_toBoard
wait 2
tap btn_toBoard
wait 6
shot {out / f'elements-{page}.png'}
"""
    with tempfile.NamedTemporaryFile("w", suffix=".drive") as file:
        file.write(script)
        file.flush()
        subprocess.run([str(root / "build/driftwood-drive"), file.name], check=True, stdout=subprocess.DEVNULL)
    print(out / f"elements-{page}.png")
