#!/usr/bin/env python3
"""Draws the art of the second world's four kitchens into content/art/w02_c0N/ (names w2cN_*): foods, stations
with their upgrades, and the room. Run it from the repository root after changing a drawing:

    python3 tools/art/kitchens_w02.py [w02_c01 ...]

Each kitchen's drawings are a module of their own (w02_cinema, w02_trattoria, w02_fruitbar, w02_waffles), the
pieces they share are in w02_kit, and the map's buildings and the hub's restaurant fronts in w02_fronts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from w02_cinema import c01_foods, c01_room, c01_stations
from w02_fronts import map_buildings, restaurant_fronts
from w02_fruitbar import c03_foods, c03_room, c03_stations
from w02_kit import out
from w02_trattoria import c02_foods, c02_room, c02_stations
from w02_waffles import c04_foods, c04_room, c04_stations


CUISINES = {
    "w02_c01": (c01_foods, c01_stations, c01_room),
    "w02_c02": (c02_foods, c02_stations, c02_room),
    "w02_c03": (c03_foods, c03_stations, c03_room),
    "w02_c04": (c04_foods, c04_stations, c04_room),
}

if __name__ == "__main__":
    if not sys.argv[1:]:
        map_buildings()
        restaurant_fronts()
    for name in sys.argv[1:] or CUISINES:
        for draw in CUISINES[name]:
            draw(out(name))
        print(name, len(os.listdir(out(name))), "sprites")
