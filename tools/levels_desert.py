"""The desert, levels 76 to 90: the tank's cannon, missiles, enemies, crackers, the sea of sand and
mist, one at a time, then combined (docs/levels.md)."""

LEVELS = {}


# ---- levels 76 to 83 ----


# ---- levels 84 to 90 ----
