#!/usr/bin/env python3
"""Writes the numbered level scenes (assets/scenes/<n>.json) and their terrain sprites.

Every level is the shared level frame plus a few dozen placed objects, and 105 of them repeat the
same pieces (the mission record with fifteen languages per text, a ground whose sprite follows its
collider, vehicles with their goal detector, decoration). So each level is written here as a short
description and expanded into its scene; the generated files are committed, and a test
(ctest make_levels_up_to_date) fails when they differ from what this script writes.

    tools/make_levels.py            write every scene and sprite
    tools/make_levels.py --check    exit 1 naming each file that differs, write nothing

A description (tools/levels_<world>.py, one dict per level number; the pieces are in levelgen.py):
    camera               (minWidth, maxWidth[, minHeight, maxHeight]) of the level camera
    ground               the surface, left to right, in world units; the ground closes below it
    vehicles             vehicle(...) entries, the first one driven first
    objects              goal objects, props and decoration: crate(...), flag(...), tree(...), ...
    goals                [(kind, object, ...)] in the order the tracker checks them
    intro                the intro text in the fifteen languages
    world                the world whose look (background, ground colours, ambience) it has
    weather, ambience    the Game_Weather values (default Sun, the world's ambience)
    arrow, time          the mission arrow ("right" or "left") and the time limit in seconds
    texts                per goal kind, completed texts replacing the shared ones
    terrain              a ground sprite of its own instead of the generated one
    hint                 the page of the hint window (a HintTypes name); none: the hint button is disabled
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from levelgen import ASSETS, scene, terrain_sprite  # noqa: E402
import levels_countryside  # noqa: E402
import levels_outback  # noqa: E402
import levels_mines  # noqa: E402
import levels_jungle  # noqa: E402
import levels_volcano  # noqa: E402
import levels_desert  # noqa: E402
import levels_snow  # noqa: E402

LEVELS = {**levels_countryside.LEVELS, **levels_outback.LEVELS, **levels_jungle.LEVELS, **levels_mines.LEVELS,
          **levels_volcano.LEVELS, **levels_desert.LEVELS, **levels_snow.LEVELS}


def outputs():
    files = {}
    for number, level in sorted(LEVELS.items()):
        files[f"scenes/{number}.json"] = scene(number, level)
        if "terrain" not in level:
            files[f"sprites/terrain_lv{number}.json"] = terrain_sprite(level["ground"], level.get("world", "countryside"))
    return files


def main(argv):
    check = "--check" in argv
    stale = []
    for rel, doc in outputs().items():
        # Scenes one field a line like the other scenes; a sprite's long point lists on one line.
        text = json.dumps(doc, indent=1 if rel.startswith("scenes/") else None, ensure_ascii=False) + "\n"
        path = ASSETS / rel
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        if check:
            stale.append(rel)
        else:
            path.write_text(text, encoding="utf-8")
    for rel in stale:
        print(f"assets/{rel} differs from what tools/make_levels.py writes: run it and commit the result")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
