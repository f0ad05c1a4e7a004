"""The pieces the second world's four kitchens share: where their art goes, the food's box, the upgrade
levels of a station, and the bin, rack, counters, seat, burnt food and topping pots every kitchen draws."""

import os

from kitchen_pieces import back_counter, board, cabinet, knob, level_marks, seat, standing_shadow, trash_bin
from svgkit import INK, Drawing, path, rrect


ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art")
FOOD_BOX = (-80, -70, 160, 130)


# The three upgrade levels of a station and the suffixes of their sprites.
LEVELS = ((1, ""), (2, "_lv2"), (3, "_lv3"))


def cabinet_station(name, width, height, bodies):
    """Each upgrade level's drawing of a station standing on a cabinet: its shadow and its cabinet in the colours
    `bodies` gives that level, a (body, shade) pair. Yields the level, the drawing and its colours."""
    for lv, suffix in LEVELS:
        d = Drawing(name + suffix)
        standing_shadow(d, width)
        body = bodies[lv]
        cabinet(d, width, height, body[0], body[1])
        yield lv, d, body


def controls(d, lv, knob_x, knob_y, marks_y, marks_color="#FFCB3D"):
    """A station's two knobs, either side of its middle, and the marks of its upgrade level between them."""
    knob(d, -knob_x, knob_y)
    knob(d, knob_x, knob_y)
    level_marks(d, lv, 0, marks_y, marks_color)


def counter_front(folder, name, base, top, panels):
    """The front of the serving counter: its colour, the panels `panels` draws on it, and the top band."""
    d = Drawing(name)
    d.flat(rrect(-240, -80, 480, 160, 0), base, 0)
    panels(d)
    d.flat(rrect(-240, -80, 480, 26, 0), top, 0)
    d.line("M-240,-54H240", INK, 4)
    d.write(folder, (-240, -80, 480, 160))


def bin_and_rack(folder, prefix, bin_colors, rack_colors):
    """The kitchen's trash bin, marked with a cross, and the rack that holds its trays."""
    d = Drawing(prefix + "_trash_bin")
    trash_bin(d, *bin_colors,
              lambda d: d.flat(path("M-12,-92L12,-68M12,-92L-12,-68"), "none", 0, f' stroke="{INK}" stroke-width="6"'))
    d.write(folder, (-70, -200, 140, 220))
    d = Drawing(prefix + "_tray_rack")
    board(d, 540, *rack_colors)
    d.write(folder, (-286, -30, 572, 72))


def counters_and_seat(folder, prefix, back, front, seat_colors):
    """The sliced back and front counters of the room and the diners' seat."""
    d = Drawing(prefix + "_back_counter")
    back_counter(d, 300, 170, *back)
    d.write(folder, (-160, -90, 320, 180), slice_=(40, 60, 40, 30))
    d = Drawing(prefix + "_front_counter")
    back_counter(d, 300, 160, *front)
    d.write(folder, (-160, -85, 320, 170), slice_=(40, 60, 40, 30))
    d = Drawing(prefix + "_seat")
    seat(d, *seat_colors)
    d.write(folder, (-72, -104, 144, 116))


def out(cuisine):
    return os.path.join(ROOT, cuisine)


def burnt(folder, name):
    d = Drawing(name)
    d.shape(path("M-56,14Q-60,-20 -28,-26Q-12,-44 14,-32Q48,-34 54,-4Q62,22 30,28Q0,36 -30,30Q-54,28 -56,14Z"),
            "#5A3A32", "#2E1C1E", shine="M-40,-6Q-30,-18 -16,-20")
    for x, y in ((-24, -2), (6, -10), (26, 8), (-6, 14)):
        d.flat(path(f"M{x - 6},{y}L{x + 6},{y - 3}"), "none", 0, f' stroke="#FF8A3D" stroke-width="3"')
    d.line("M-10,-40Q-20,-52 -8,-62Q4,-70 -4,-82", "#9C8E98", 6, 0.6)
    d.line("M18,-36Q10,-48 22,-58", "#9C8E98", 5, 0.5)
    d.write(folder, (-80, -92, 160, 132))


def topping_pot(folder, name, draw):
    """A topping pot, jar or bottle standing on its board, with its pivot at the bottom."""
    d = Drawing(name)
    d.shadow(0, 6, 46, 10)
    draw(d)
    d.write(folder, (-56, -120, 112, 136))
