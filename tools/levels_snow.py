"""The snow, levels 91 to 105: the submarine, torpedoes, sea mines, sinking ships, snow and ice, then
the combined levels up to the finale (docs/levels.md)."""

LEVELS = {}


# ---- levels 91 to 98 ----


# ---- levels 99 to 105 ----
