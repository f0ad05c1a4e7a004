#!/usr/bin/env python3
"""Draws the art of the second world's four kitchens into content/art/w02_c0N/ (names w2cN_*): foods, stations
with their upgrades, and the room. Run it from the repository root after changing a drawing:

    python3 tools/art/kitchens_w02.py [w02_c01 ...]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from kitchen_pieces import (WHITE, back_counter, board, bowl, cabinet, crate, crumbs, dollop, drizzle, honey_drop,
                            knob, leaves, level_marks, paper_boat, paper_cup, plate, salt, scatter, seat, shavings,
                            standing_shadow, tall_glass, trash_bin)
from svgkit import INK, Drawing, circle, ellipse, path, rrect

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art")
FOOD_BOX = (-80, -70, 160, 130)


# The three upgrade levels of a station and the suffixes of their sprites.
LEVELS = ((1, ""), (2, "_lv2"), (3, "_lv3"))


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


# =============================================================================================================
# W02_C01: the cinema snack stand. Night-blue walls, marquee bulbs, red velvet and popcorn gold.
# =============================================================================================================

def topping_pot(folder, name, draw):
    """A topping pot, jar or bottle standing on its board, with its pivot at the bottom."""
    d = Drawing(name)
    d.shadow(0, 6, 46, 10)
    draw(d)
    d.write(folder, (-56, -120, 112, 136))


def c01_foods(f):
    def bucket(name, puffs, tops=()):
        d = Drawing(name)
        d.shadow(0, 52, 50, 9)
        # the puffs heaped over the rim
        for i, (x, y) in enumerate(((-34, -8), (-14, -20), (10, -22), (32, -8), (-22, -38), (4, -42), (22, -34),
                                    (-4, -6))):
            color, shade = puffs[i % len(puffs)]
            d.shape(path(f"M{x - 13},{y + 4}Q{x - 17},{y - 10} {x - 5},{y - 12}Q{x},{y - 21} {x + 8},{y - 12}"
                         f"Q{x + 18},{y - 8} {x + 13},{y + 4}Q{x + 4},{y + 12} {x - 13},{y + 4}Z"),
                    color, shade, stroke=3, offset=3)
        stripes = "".join(f'<path d="M{x},-10L{x * 0.8},56" stroke="#F0353F" stroke-width="14"/>'
                          for x in (-30, 0, 30))
        d.shape(path("M-50,-6L50,-6L40,50Q0,58 -40,50Z"), WHITE, "#E3D9E6", inner=stripes,
                shine="M-40,4L-34,40")
        d.flat(rrect(-54, -12, 108, 14, 7), "#FFCB3D", 3.5)
        for t in tops:
            t(d)
        d.write(f, (-80, -76, 160, 140))

    plain = [("#FFF6E3", "#E9D3A8")]
    caramel = [("#F2A93B", "#B5693A")]
    pink = [("#FF9CC8", "#D9508F")]
    salt_t = lambda d: salt(d, [(-30, -14), (-8, -30), (16, -24), (30, -12), (-16, -2), (8, -44), (2, -12)])
    caramel_t = lambda d: drizzle(d, "#C97A2A", "#8F4A1E", -40, 40, -22, amp=7, width=7)
    bucket("w2c1_popcorn", plain)
    bucket("w2c1_salted_popcorn", plain, [salt_t])
    bucket("w2c1_caramel_popcorn", caramel, [caramel_t])
    bucket("w2c1_pink_popcorn", pink)
    bucket("w2c1_salted_caramel_popcorn", caramel, [caramel_t, salt_t])
    bucket("w2c1_pink_caramel_popcorn", pink + caramel, [caramel_t])

    d = Drawing("w2c1_raw_popcorn")
    d.shadow(0, 44, 48, 9)
    d.shape(path("M-44,-20L44,-20L40,42Q0,50 -40,42Z"), "#E0B16A", "#B5793A", shine="M-34,-8L-30,30",
            inner='<path d="M-44,0H44" stroke="#B5793A" stroke-width="4"/>')
    for x, y in scatter(3, 14, -36, 36, -34, -18):
        d.flat(ellipse(x, y, 7, 5), "#FFCB3D", 2.5)
    d.line("M-44,-20Q-48,-30 -40,-34M44,-20Q48,-30 40,-34", INK, 3)
    d.write(f, FOOD_BOX)

    def corndog(name, body, shade, ketchup=False):
        d = Drawing(name)
        d.shadow(0, 40, 60, 8)
        d.line("M38,-4L74,-22", INK, 12)
        d.line("M38,-4L74,-22", "#F3D9AE", 7)
        d.shape(path("M-60,18Q-70,-6 -46,-18L22,-40Q50,-46 56,-22Q60,0 36,8L-32,30Q-54,36 -60,18Z"), body, shade,
                shine="M-46,4Q-48,-8 -36,-14L10,-30")
        if ketchup:
            d.line("M-44,8L-30,-16L-16,4L-2,-22L12,-2L26,-28L40,-10", INK, 12)
            d.line("M-44,8L-30,-16L-16,4L-2,-22L12,-2L26,-28L40,-10", "#E8283A", 7)
        d.write(f, FOOD_BOX)

    corndog("w2c1_raw_corndog", "#F5A08C", "#C96A5E")
    corndog("w2c1_corndog", "#F2B347", "#B5693A")
    corndog("w2c1_ketchup_corndog", "#F2B347", "#B5693A", True)

    def cob(name, kernel, shade, husk=False, butter=False, salted=False, steam=False):
        d = Drawing(name)
        plate(d, 70, 24, 26, rim="#F0353F")
        if husk:
            for a in (-22, 18):
                d.shape(path("M-64,14Q-30,-40 40,-30Q0,-10 -64,14Z").replace(
                    "/>", f' transform="rotate({a / 4})"/>'), "#8BD45A", "#3E9C3E", stroke=3, offset=3)
        rows = "".join(f'<path d="M{x},-34Q{x + 6},0 {x},30" stroke="{shade}" stroke-width="3"/>'
                       for x in range(-46, 50, 12))
        d.shape(path("M-56,6Q-58,-26 -20,-30L36,-26Q60,-22 60,0Q60,22 36,26L-20,30Q-56,32 -56,6Z"),
                kernel, shade, inner=rows, shine="M-44,-12Q-36,-22 -20,-22")
        if butter:
            d.shape(rrect(-18, -26, 36, 24, 5).replace("/>", ' transform="rotate(-8)"/>'), "#FFF08A", "#E9C23A",
                    stroke=3, offset=3)
            d.line("M-6,-4Q-8,8 -4,14", "#FFE45A", 6)
        if salted:
            salt(d, [(-38, -8), (-20, 12), (4, -16), (24, 10), (42, -6)])
        if steam:
            d.line("M-20,-42Q-30,-54 -20,-64", "#FFFFFF", 5, 0.8)
            d.line("M14,-42Q4,-54 14,-66", "#FFFFFF", 5, 0.8)
        d.write(f, FOOD_BOX)

    cob("w2c1_raw_corn_cob", "#F4E49A", "#C9B25A", husk=True)
    cob("w2c1_corn_cob", "#FFCB3D", "#E08A1F", steam=True)
    cob("w2c1_butter_corn", "#FFCB3D", "#E08A1F", butter=True)
    cob("w2c1_corn_cob_salted", "#FFCB3D", "#E08A1F", salted=True)
    cob("w2c1_salted_butter_corn", "#FFCB3D", "#E08A1F", butter=True, salted=True)

    d = Drawing("w2c1_soda")
    paper_cup(d, "#F0353F", "#FFFFFF")
    d.write(f, (-60, -110, 120, 166))
    d = Drawing("w2c1_slushie")
    paper_cup(d, "#25B0AB", "#25B0AB", dome=("#7FD6FF", "#3A8FE0"), straw="#A070F5")
    d.write(f, (-60, -130, 120, 186))

    d = Drawing("w2c1_nachos")
    d.shadow(0, 46, 64, 9)
    for x, y, a in ((-36, -6, -20), (-10, -18, 10), (16, -10, -8), (38, -2, 24), (0, 2, 0)):
        d.shape(path("M-20,12L0,-24L20,12Z").replace("/>", f' transform="translate({x} {y}) rotate({a})"/>'),
                "#FFD45A", "#E0992A", stroke=3, offset=3)
    drizzle(d, "#FFB41F", "#E0780F", -40, 40, -2, amp=6, width=8)
    paper_boat(d, "#F0353F", "#B52A36", y=22)
    d.write(f, FOOD_BOX)

    burnt(f, "w2c1_burnt")


def c01_stations(f):
    # The popper: a glass cabinet on a red cart; upgrades gild the roof.
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_popper" + suffix)
        standing_shadow(d, 190)
        cabinet(d, 190, 90, "#F0353F", "#B52A36")
        d.shape(rrect(-84, -214, 168, 128, 12), "#DFF4FF", "#9FD0E8", stroke=4,
                inner="".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#FFF6E3" stroke="#E9D3A8" stroke-width="2"/>'
                              for x, y in scatter(11, 16, -72, 72, -120, -96)),
                shine="M-70,-196L-70,-110")
        roof = {1: ("#F0353F", "#B52A36"), 2: ("#FFCB3D", "#F0991F"), 3: ("#A070F5", "#6F47CC")}[lv]
        d.shape(path("M-100,-210L100,-210L80,-250H-80Z"), roof[0], roof[1], stroke=4)
        d.flat(rrect(-36, -64, 72, 26, 8), "#FFF6E3", 3)
        level_marks(d, lv, 0, -232, "#FFF6E3")
        d.write(f, (-110, -262, 220, 286))
    # The deep fryer: a steel tub of golden oil.
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_fryer" + suffix)
        standing_shadow(d, 200)
        body = {1: ("#C9D6E3", "#8C9EB3"), 2: ("#FFCB3D", "#F0991F"), 3: ("#25B0AB", "#16818A")}[lv]
        cabinet(d, 200, 120, body[0], body[1])
        d.shape(rrect(-92, -150, 184, 40, 14), "#8C9EB3", "#5E6E84", stroke=4)
        d.flat(rrect(-80, -144, 160, 24, 10), "#F2B347", 3, ' opacity="0.95"')
        for x in (-50, 0, 50):
            d.flat(circle(x, -132, 5), "#FFE08A", 0)
        knob(d, -54, -60)
        knob(d, 54, -60)
        level_marks(d, lv, 0, -64)
        d.write(f, (-110, -170, 220, 194))
    # The corn steamer: a round kettle with a glass dome.
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_steamer" + suffix)
        standing_shadow(d, 190)
        body = {1: ("#25B0AB", "#16818A"), 2: ("#FFCB3D", "#F0991F"), 3: ("#E0458F", "#A62C76")}[lv]
        cabinet(d, 190, 100, body[0], body[1])
        d.shape(path("M-86,-96Q-86,-150 0,-156Q86,-150 86,-96Z"), "#E8F7FF", "#A7D4EA", stroke=4,
                shine="M-62,-110Q-56,-136 -30,-142")
        d.flat(circle(0, -160, 10), body[0], 3)
        level_marks(d, lv, 0, -52, "#FFF6E3")
        d.write(f, (-105, -180, 210, 204))
    # Raw stations: the kernel sack, the corn-dog freezer and the crate of cobs.
    d = Drawing("w2c1_kernel_sack")
    standing_shadow(d, 150)
    d.shape(path("M-62,0Q-76,-60 -50,-110L50,-110Q76,-60 62,0Z"), "#E0B16A", "#B5793A", stroke=4,
            shine="M-46,-20Q-56,-60 -40,-96")
    for x, y in scatter(5, 16, -44, 44, -124, -104):
        d.flat(ellipse(x, y, 8, 6), "#FFCB3D", 2.5)
    d.flat(rrect(-36, -70, 72, 34, 8), "#F0353F", 3)
    d.flat(path("M-10,-62L0,-46L10,-62Z"), "#FFF6E3", 2)
    d.write(f, (-90, -140, 180, 160))

    d = Drawing("w2c1_freezer")
    standing_shadow(d, 170)
    cabinet(d, 170, 110, "#7FD6FF", "#3A8FE0")
    d.flat(rrect(-70, -100, 140, 34, 10), "#DFF4FF", 3.5)
    for x in (-44, -14, 16, 46):
        d.line(f"M{x - 10},-80L{x + 10},-90", "#F5A08C", 10)
    d.flat(path("M-8,-46L8,-46M0,-54L0,-38"), "none", 0, f' stroke="{WHITE}" stroke-width="4"')
    d.write(f, (-95, -124, 190, 146))

    d = Drawing("w2c1_cob_crate")
    crate(d, 160, 66, "#74CC45", "#3E9C3E")
    for x in (-46, -10, 26, 56):
        d.shape(ellipse(x - 4, -70, 14, 30).replace("/>", f' transform="rotate(20 {x} -70)"/>'), "#F4E49A",
                "#C9B25A", stroke=3, offset=3)
    d.write(f, (-92, -110, 184, 130))

    # Toppings: a shaker of salt, a pot of caramel, a jar of berry syrup, a ketchup bottle and a butter dish,
    # each on its own little tray.
    topping_pot(f, "w2c1_salt", lambda d: (
        d.shape(path("M-26,0L-30,-70Q-30,-84 0,-86Q30,-84 30,-70L26,0Z"), "#FFFFFF", "#CFD8E8", stroke=3.5,
                shine="M-20,-10L-22,-66"),
        d.shape(path("M-28,-74Q-28,-102 0,-104Q28,-102 28,-74Z"), "#C9D6E3", "#8C9EB3", stroke=3.5),
        [d.flat(circle(x, -92, 3), INK, 0) for x in (-10, 0, 10)]))
    topping_pot(f, "w2c1_caramel", lambda d: (
        d.shape(path("M-40,-60L40,-60L34,0H-34Z"), "#F0991F", "#B5693A", stroke=3.5, shine="M-30,-50L-26,-10"),
        d.flat(ellipse(0, -60, 40, 10), "#C97A2A", 3.5),
        d.line("M36,-50Q56,-50 52,-30", INK, 6)))
    topping_pot(f, "w2c1_berry", lambda d: (
        d.shape(rrect(-34, -74, 68, 74, 16), "#FF9CC8", "#D9508F", stroke=3.5, shine="M-24,-62L-24,-14"),
        d.shape(rrect(-38, -88, 76, 18, 7), "#F3D9AE", "#B5693A", stroke=3.5),
        d.flat(circle(0, -38, 12), "#F5404F", 3)))
    topping_pot(f, "w2c1_ketchup", lambda d: (
        d.shape(path("M-24,0L-26,-70Q-26,-80 -14,-82H14Q26,-80 26,-70L24,0Z"), "#F0353F", "#B52A36",
                stroke=3.5, shine="M-16,-10L-18,-66"),
        d.shape(path("M-12,-82L-6,-104H6L12,-82Z"), "#FFF6E3", "#E9D3A8", stroke=3),
        d.flat(rrect(-16, -54, 32, 20, 6), "#FFF6E3", 2.5)))
    topping_pot(f, "w2c1_butter", lambda d: (
        d.shape(ellipse(0, -14, 46, 16), "#C9D6E3", "#8C9EB3", stroke=3.5),
        d.shape(rrect(-28, -50, 56, 34, 7), "#FFF08A", "#E9C23A", stroke=3.5, shine="M-20,-42H8")))

    d = Drawing("w2c1_topping_board")
    board(d, 600, "#F0353F", "#B52A36")
    d.write(f, (-316, -30, 632, 72))

    # Drinks: the soda fountain and the slushie churner, each with the cup it fills; the nacho warmer.
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_soda_fountain" + suffix)
        standing_shadow(d, 160)
        body = {1: ("#F0353F", "#B52A36"), 2: ("#FFCB3D", "#F0991F"), 3: ("#1F4560", "#13304A")}[lv]
        d.shape(rrect(-74, -240, 148, 236, 22), body[0], body[1], stroke=4, shine="M-58,-220L-58,-30")
        d.shape(rrect(-56, -222, 112, 74, 14), "#5A2A1E", "#3A1A14", stroke=3.5,
                inner='<circle cx="-20" cy="-190" r="6" fill="#FFF6E3" opacity="0.6"/>'
                      '<circle cx="18" cy="-176" r="4" fill="#FFF6E3" opacity="0.6"/>')
        d.flat(rrect(-20, -146, 40, 30, 6), "#C9D6E3", 3)
        d.flat(rrect(-60, -30, 120, 18, 8), "#C9D6E3", 3)
        level_marks(d, lv, 0, -250)
        d.write(f, (-90, -268, 180, 290))
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_slushie_machine" + suffix)
        standing_shadow(d, 160)
        body = {1: ("#1F4560", "#13304A"), 2: ("#FFCB3D", "#F0991F"), 3: ("#E0458F", "#A62C76")}[lv]
        d.shape(rrect(-72, -110, 144, 106, 20), body[0], body[1], stroke=4)
        d.shape(path("M-66,-110L-60,-240Q0,-256 60,-240L66,-110Z"), "#7FD6FF", "#3A8FE0", stroke=4,
                inner='<path d="M-60,-170Q0,-200 60,-170" stroke="#C9F0FF" stroke-width="10" fill="none"/>',
                shine="M-48,-128L-44,-226")
        d.flat(rrect(-18, -104, 36, 26, 6), "#C9D6E3", 3)
        level_marks(d, lv, 0, -48, "#FFF6E3")
        d.write(f, (-90, -268, 180, 290))
    d = Drawing("w2c1_cup_soda")
    paper_cup(d, "#F0353F", "#FFFFFF")
    d.write(f, (-60, -110, 120, 166))
    d = Drawing("w2c1_cup_slushie")
    paper_cup(d, "#25B0AB", "#25B0AB", dome=("#DFF4FF", "#A7D4EA"), straw="#A070F5")
    d.write(f, (-60, -130, 120, 186))
    for lv, suffix in LEVELS:
        d = Drawing("w2c1_nacho_warmer" + suffix)
        standing_shadow(d, 190)
        body = {1: ("#FFCB3D", "#F0991F"), 2: ("#F0353F", "#B52A36"), 3: ("#A070F5", "#6F47CC")}[lv]
        cabinet(d, 190, 80, body[0], body[1])
        d.shape(rrect(-84, -176, 168, 100, 16), "#FFF3D0", "#E9C98A", stroke=4,
                inner="".join(
                    f'<path d="M{x - 14},-90L{x},-116L{x + 14},-90Z" fill="#FFD45A" stroke="#4A2638" '
                    f'stroke-width="2.5"/>' for x in range(-60, 70, 24)),
                shine="M-70,-160H-20")
        d.shape(path("M-92,-176Q0,-206 92,-176Z"), body[0], body[1], stroke=4)
        d.flat(ellipse(0, -150, 30, 10), "#FF8A3D", 0, ' opacity="0.35"')
        level_marks(d, lv, 0, -40, "#FFF6E3")
        d.write(f, (-105, -210, 210, 232))
    d = Drawing("w2c1_nacho_tray")
    paper_boat(d, "#F0353F", "#B52A36", y=22)
    d.write(f, FOOD_BOX)

    bin_and_rack(f, "w2c1", ("#1F4560", "#13304A", "#F0353F"), ("#E9A55C", "#B5693A"))



def film_poster(d, x, y, w, h, kind):
    """A film poster in a gold frame, centred on (x, y): its own picture (a space trip, a love story, a friendly
    monster, a desert ride), a blank title band and a strip of film along the foot. No words."""
    left, top = x - w / 2, y - h / 2
    sky = {"space": ("#2A3A8A", "#13304A"), "love": ("#FFB8D2", "#E0458F"), "monster": ("#8EDAF0", "#25B0AB"),
           "desert": ("#FFCB3D", "#F7705A")}[kind]
    art = ""
    if kind == "space":
        art += "".join(f'<circle cx="{left + w * fx}" cy="{top + h * fy}" r="{r}" fill="#FFF6E3"/>'
                       for fx, fy, r in ((0.2, 0.15, 3), (0.75, 0.12, 4), (0.85, 0.4, 3), (0.15, 0.45, 4)))
        art += (f'<circle cx="{x}" cy="{top + h * 0.34}" r="{w * 0.22}" fill="#FFCB3D" stroke="{INK}" stroke-width="4"/>'
                f'<ellipse cx="{x}" cy="{top + h * 0.34}" rx="{w * 0.38}" ry="{w * 0.09}" fill="none" '
                f'stroke="#F7705A" stroke-width="7" transform="rotate(-14 {x} {top + h * 0.34})"/>')
    elif kind == "love":
        cy = top + h * 0.36
        s = w * 0.2
        art += (f'<path d="M{x},{cy + s * 1.1}C{x - s * 2},{cy - s * 0.2} {x - s * 0.9},{cy - s * 1.6} {x},{cy - s * 0.5}'
                f'C{x + s * 0.9},{cy - s * 1.6} {x + s * 2},{cy - s * 0.2} {x},{cy + s * 1.1}Z" fill="#F0353F" '
                f'stroke="{INK}" stroke-width="4"/>')
        art += "".join(f'<circle cx="{left + w * fx}" cy="{top + h * fy}" r="6" fill="#FFF6E3" opacity="0.9"/>'
                       for fx, fy in ((0.18, 0.16), (0.82, 0.2), (0.8, 0.52)))
    elif kind == "monster":
        ground = top + h * 0.58
        art += f'<path d="M{left},{ground}Q{x},{ground - h * 0.1} {left + w},{ground}V{top + h}H{left}Z" fill="#74CC45"/>'
        bx, by = x, ground - h * 0.12
        art += (f'<path d="M{bx - w * 0.28},{ground - 2}Q{bx - w * 0.3},{by - h * 0.14} {bx},{by - h * 0.16}'
                f'Q{bx + w * 0.3},{by - h * 0.14} {bx + w * 0.28},{ground - 2}Z" fill="#A070F5" stroke="{INK}" stroke-width="4"/>'
                f'<circle cx="{bx - w * 0.09}" cy="{by - h * 0.06}" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="{bx + w * 0.09}" cy="{by - h * 0.06}" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="{bx - w * 0.09}" cy="{by - h * 0.055}" r="3" fill="{INK}"/>'
                f'<circle cx="{bx + w * 0.09}" cy="{by - h * 0.055}" r="3" fill="{INK}"/>'
                f'<path d="M{bx - w * 0.08},{by + h * 0.01}Q{bx},{by + h * 0.05} {bx + w * 0.08},{by + h * 0.01}" '
                f'fill="none" stroke="{INK}" stroke-width="3"/>')
    else:
        ground = top + h * 0.6
        art += (f'<circle cx="{x}" cy="{ground - h * 0.04}" r="{w * 0.26}" fill="#FFF3C4" opacity="0.9"/>'
                f'<path d="M{left},{ground}H{left + w}V{top + h}H{left}Z" fill="#E9A55C"/>')
        cx = x + w * 0.2
        art += (f'<path d="M{cx},{ground + 4}V{ground - h * 0.3}M{cx},{ground - h * 0.12}H{cx - w * 0.12}'
                f'V{ground - h * 0.22}M{cx},{ground - h * 0.17}H{cx + w * 0.1}V{ground - h * 0.26}" fill="none" '
                f'stroke="#3E9C3E" stroke-width="12"/>')
    # the title band and the film strip
    art += (f'<rect x="{left + w * 0.12}" y="{top + h * 0.66}" width="{w * 0.76}" height="{h * 0.09}" rx="{h * 0.045}" '
            f'fill="#FFF6E3"/>'
            f'<rect x="{left}" y="{top + h * 0.82}" width="{w}" height="{h * 0.18}" fill="{INK}"/>')
    art += "".join(f'<rect x="{left + 8 + i * (w - 16) / 6}" y="{top + h * 0.86}" width="{(w - 16) / 6 - 8}" '
                   f'height="{h * 0.1}" rx="3" fill="#FFF6E3" opacity="0.85"/>' for i in range(6))
    d.shape(rrect(left, top, w, h, 10), d.gradient(*sky), sky[1], stroke=5, inner=art, offset=0)
    d.flat(rrect(left - 12, top - 12, w + 24, h + 24, 16), "none", 0, ' stroke="#FFCB3D" stroke-width="8"')
    d.flat(rrect(left - 16, top - 16, w + 32, h + 32, 18), "none", 0, f' stroke="{INK}" stroke-width="3"')


def c01_room(f):
    # The back wall: night-blue velvet, a marquee of bulbs, film posters and the screen glowing through a window.
    d = Drawing("w2c1_bg_back")
    d.flat(rrect(-960, -620, 1920, 620, 0), d.gradient("#3A2A6A", "#25184A"), 0)
    for x in range(-960, 960, 120):
        d.flat(rrect(x, -620, 60, 620, 0), "#2F2260", 0, ' opacity="0.55"')
    # the window onto the screening room
    # the film on the screen: a rocket climbing past a ringed planet, and the audience's heads before it
    film = ('<rect x="-240" y="-500" width="480" height="190" rx="10" fill="#1F4560"/>'
            '<path d="M-240,-340Q-120,-380 0,-350Q120,-320 240,-360V-310H-240Z" fill="#3E9C3E"/>'
            '<circle cx="130" cy="-440" r="34" fill="#FFCB3D"/>'
            '<ellipse cx="130" cy="-440" rx="58" ry="12" fill="none" stroke="#F7705A" stroke-width="6" '
            'transform="rotate(-14 130 -440)"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#FFF6E3"/>'
                      for x, y in ((-200, -470), (-120, -430), (-30, -480), (60, -400), (200, -380)))
            + '<path d="M-80,-370L-40,-460L-20,-380Z" fill="#FFF6E3" stroke="#4A2638" stroke-width="4"/>'
            '<circle cx="-46" cy="-415" r="8" fill="#25B0AB" stroke="#4A2638" stroke-width="3"/>'
            '<path d="M-70,-372Q-62,-340 -50,-366Q-40,-336 -30,-376" fill="#F0991F"/>')
    d.shape(rrect(-300, -520, 600, 300, 30), "#6FB7FF", "#3A6FC0", stroke=6,
            inner=film + '<path d="M-300,-300Q0,-340 300,-300V-220H-300Z" fill="#1F2A5A"/>'
                  + "".join(f'<circle cx="{x}" cy="-262" r="24" fill="#13304A"/>' for x in range(-260, 300, 60)),
            shine="M-270,-490H-100")
    # posters of the films showing
    for x, kind in ((-720, "space"), (-500, "love"), (500, "monster"), (720, "desert")):
        film_poster(d, x, -405, 160, 230, kind)
    # marquee bulbs along the top
    d.flat(rrect(-960, -612, 1920, 52, 0), "#F0353F", 0)
    for x in range(-940, 960, 48):
        d.flat(circle(x, -586, 11), "#FFE46A", 3)
    d.flat(rrect(-960, -64, 1920, 64, 0), "#B52A36", 0)
    d.write(f, (-960, -620, 1920, 620))

    d = Drawing("w2c1_counter_front")
    d.flat(rrect(-240, -80, 480, 160, 0), "#B52A36", 0)
    for x in (-180, -60, 60, 180):
        d.flat(rrect(x - 40, -56, 80, 110, 16), "#D2343F", 3)
    d.flat(rrect(-240, -80, 480, 26, 0), "#FFCB3D", 0)
    d.line("M-240,-54H240", INK, 4)
    d.write(f, (-240, -80, 480, 160))

    d = Drawing("w2c1_floor")
    d.flat(rrect(-104, -104, 208, 208, 0), "#3C2A58", 0)
    d.flat(rrect(-104, -104, 104, 104, 0), "#4A3470", 0)
    d.flat(rrect(0, 0, 104, 104, 0), "#4A3470", 0)
    d.flat(circle(-52, -52, 8), "#FFCB3D", 0, ' opacity="0.35"')
    d.write(f, (-104, -104, 208, 208))

    counters_and_seat(f, "w2c1", ("#FFCB3D", "#F0991F", "#1F4560", "#13304A", "#FFCB3D"),
                      ("#FFCB3D", "#F0991F", "#B52A36", "#7E1E2A", "#FFF6E3"),
                      ("#B52A36", "#7E1E2A", "#F0353F", "#B52A36"))

    d = Drawing("w2c1_lamp")
    d.line("M0,-140V-40", INK, 5)
    d.shape(path("M-60,0Q-60,-46 0,-50Q60,-46 60,0Z"), "#FFCB3D", "#F0991F", stroke=4)
    d.flat(ellipse(0, 4, 40, 10), "#FFF6E3", 3)
    d.write(f, (-70, -140, 140, 160))

    d = Drawing("w2c1_clapper")
    d.shape(rrect(-50, -30, 100, 60, 8), "#1F4560", "#13304A", stroke=4)
    d.shape(path("M-54,-34L46,-60L50,-44L-50,-18Z"), "#FFF6E3", "#C9D6E3", stroke=4,
            inner="".join(f'<path d="M{x},-50L{x + 12},-26" stroke="{INK}" stroke-width="8"/>'
                          for x in (-36, -8, 20)))
    d.write(f, (-64, -72, 128, 110))


# =============================================================================================================
# W02_C02: the meatball trattoria. Terracotta walls, lanterns, green shutters and checked linen.
# =============================================================================================================

def c02_foods(f):
    def meatball_bowl(name, ball, shade, sauce=False, cheese=False, raw=False):
        d = Drawing(name)
        d.shadow(0, 48, 62, 9)
        bowl(d, "#FFF6E3", "#E3CDA5", y=4, w=64, depth=40)
        if sauce:
            d.shape(path("M-56,4Q-40,-18 0,-20Q40,-18 56,4Q30,14 0,14Q-30,14 -56,4Z"), "#F0353F", "#B52A36",
                    stroke=3, offset=3)
        for x, y in ((-30, -4), (0, -14), (30, -4), (-14, -28), (16, -30)):
            d.shape(circle(x, y, 17), ball, shade, stroke=3, offset=4,
                    shine=f"M{x - 9},{y - 5}Q{x - 6},{y - 11} {x},{y - 12}")
            if raw:
                d.flat(circle(x + 5, y + 3, 3), "#FFF6E3", 0)
        if sauce:
            drizzle(d, "#F0353F", "#B52A36", -40, 40, -22, amp=5, width=7)
        if cheese:
            shavings(d, [(-30, -22, 20), (-4, -36, -30), (22, -20, 40), (8, -6, 10), (-18, -8, -40), (34, -36, 0)])
        d.write(f, FOOD_BOX)

    meatball_bowl("w2c2_raw_meatballs", "#F2A3A0", "#C96A6A", raw=True)
    meatball_bowl("w2c2_meatballs", "#B5693A", "#7A3A1E")
    meatball_bowl("w2c2_meatballs_sauce", "#B5693A", "#7A3A1E", sauce=True)
    meatball_bowl("w2c2_meatballs_parmesan", "#B5693A", "#7A3A1E", cheese=True)
    meatball_bowl("w2c2_meatballs_sauce_parmesan", "#B5693A", "#7A3A1E", sauce=True, cheese=True)

    d = Drawing("w2c2_raw_pasta")
    d.shadow(0, 40, 60, 8)
    for i in range(9):
        x = -24 + i * 6
        d.line(f"M{x - 30},40L{x + 30},-40", INK, 8)
        d.line(f"M{x - 30},40L{x + 30},-40", "#FFE08A", 4)
    d.shape(rrect(-14, -12, 28, 22, 6).replace("/>", ' transform="rotate(-53)"/>'), "#F0353F", "#B52A36",
            stroke=3, offset=3)
    d.write(f, FOOD_BOX)

    def pasta(name, sauce=False, cheese=False, basil=False):
        d = Drawing(name)
        plate(d, 72, 27, 22, rim="#74CC45")
        swirl = "".join(
            f'<path d="M{-46 + k * 4},{8 - k * 2}Q{-20},{-36 + k * 3} {20 + k},{-20 + k * 3}Q{44},{0} {10},{18}" '
            f'fill="none" stroke="#E8B84A" stroke-width="4"/>' for k in range(0, 12, 3))
        d.shape(path("M-52,12Q-56,-30 -8,-34Q46,-36 52,4Q46,22 0,24Q-44,24 -52,12Z"), "#FFE08A", "#E0A93A",
                inner=swirl, stroke=3.5)
        if sauce:
            d.shape(path("M-34,-6Q-34,-28 0,-30Q34,-28 34,-6Q20,6 0,6Q-20,6 -34,-6Z"), "#F0353F", "#B52A36",
                    stroke=3, offset=3, shine="M-20,-18Q-14,-24 -4,-24")
        if cheese:
            shavings(d, [(-24, -20, 20), (0, -30, -30), (20, -14, 40), (-6, -8, 10), (30, -2, -20)])
        if basil:
            leaves(d, [(-8, -38, -20), (12, -36, 30), (2, -28, 80)])
        d.write(f, FOOD_BOX)

    pasta("w2c2_pasta")
    pasta("w2c2_pasta_sauce", sauce=True)
    pasta("w2c2_pasta_basil", basil=True)
    pasta("w2c2_pasta_parmesan", cheese=True)
    pasta("w2c2_pasta_sauce_basil", sauce=True, basil=True)
    pasta("w2c2_pasta_sauce_parmesan", sauce=True, cheese=True)
    pasta("w2c2_pasta_parmesan_basil", cheese=True, basil=True)
    pasta("w2c2_pasta_sauce_parmesan_basil", sauce=True, cheese=True, basil=True)

    def carrots(name, color, shade, raw=False, honey=False):
        d = Drawing(name)
        if not raw:
            d.shadow(0, 44, 66, 9)
            d.shape(rrect(-66, 4, 132, 32, 12), "#C9D6E3", "#8C9EB3", stroke=3.5)
        else:
            d.shadow(0, 40, 60, 8)
        for x, a in ((-30, -14), (0, 6), (30, -4)):
            d.shape(path("M-12,-34Q0,-40 12,-34L3,34Q0,40 -3,34Z").replace(
                "/>", f' transform="translate({x} -2) rotate({a + 70})"/>'), color, shade, stroke=3, offset=3)
            if raw:
                leaves(d, [(x - 40 * math.cos(math.radians(a + 70 - 90)) * 0.0 - 34, -8 + a * 0.2, a)])
            else:
                d.line(f"M{x - 16},{-6}L{x - 8},{2}M{x + 2},{-8}L{x + 10},{0}", "#7A3A1E", 3, 0.8)
        if honey:
            drizzle(d, "#FFCB3D", "#F0991F", -44, 44, -8, amp=6, width=7)
            d.flat(circle(-20, -14, 4), WHITE, 0, ' opacity="0.8"')
            honey_drop(d, 40, -34)
        d.write(f, FOOD_BOX)

    carrots("w2c2_raw_roast_carrots", "#FF9A3D", "#E0661F", raw=True)
    carrots("w2c2_roast_carrots", "#E0782A", "#A5481E")
    carrots("w2c2_roast_carrots_honey", "#E0782A", "#A5481E", honey=True)

    d = Drawing("w2c2_garlic_bread")
    d.shadow(0, 44, 62, 8)
    for x, a in ((-30, -10), (0, 4), (30, 14)):
        d.shape(path("M-26,30Q-34,-10 -18,-30Q0,-42 18,-30Q34,-10 26,30Z").replace(
            "/>", f' transform="translate({x} 0) rotate({a})"/>'), "#F7C26A", "#C98A3A", stroke=3.5, offset=4)
    crumbs(d, scatter(8, 12, -50, 50, -22, 18), "#74CC45", "#3E9C3E")
    d.write(f, FOOD_BOX)

    def ice(d):
        for x, y in ((-12, -36), (10, -20), (-6, -4)):
            d.flat(rrect(x - 9, y - 9, 18, 18, 4), "#E8F7FF", 2.5, ' opacity="0.9"')
        d.flat(circle(22, -60, 14), "#FFE46A", 3)
        d.flat(circle(22, -60, 8), "#FFF6B0", 0)

    d = Drawing("w2c2_iced_tea")
    tall_glass(d, "#E0902A", "#A55A1E", extra=ice)
    d.write(f, (-60, -110, 120, 166))
    d = Drawing("w2c2_orange_soda")
    d.shadow(0, 46, 34, 8)
    d.shape(path("M-24,44L-24,-20Q-24,-40 -10,-52L-10,-80H10L10,-52Q24,-40 24,-20L24,44Z"), "#FF9A2A",
            "#E0661F", stroke=3.5, shine="M-14,-20L-14,32")
    d.flat(rrect(-22, -14, 44, 30, 6), "#FFF6E3", 3)
    d.flat(circle(0, 1, 9), "#FF9A2A", 2.5)
    d.flat(rrect(-13, -92, 26, 14, 4), "#F0353F", 3)
    d.write(f, (-60, -110, 120, 166))
    burnt(f, "w2c2_burnt")


def c02_stations(f):
    for lv, suffix in LEVELS:
        d = Drawing("w2c2_skillet" + suffix)
        standing_shadow(d, 210)
        body = {1: ("#1F4560", "#13304A"), 2: ("#74CC45", "#3E9C3E"), 3: ("#E9A55C", "#B5693A")}[lv]
        cabinet(d, 210, 110, body[0], body[1])
        d.flat(rrect(-96, -128, 192, 22, 8), "#2E3440", 3.5)
        for x in (-50, 50):
            d.flat(ellipse(x, -118, 34, 8), "#F7705A", 0, ' opacity="0.6"')
        d.line("M40,-140L104,-150", INK, 14)
        d.line("M40,-140L104,-150", "#5E3A2A", 8)
        d.shape(ellipse(-6, -140, 74, 20), "#4A4F5C", "#2E3440", stroke=4)
        d.flat(ellipse(-6, -142, 60, 13), "#2E3440", 0)
        knob(d, -60, -58)
        knob(d, 60, -58)
        level_marks(d, lv, 0, -60)
        d.write(f, (-115, -172, 230, 196))
    for lv, suffix in LEVELS:
        d = Drawing("w2c2_pasta_pot" + suffix)
        standing_shadow(d, 210)
        body = {1: ("#1F4560", "#13304A"), 2: ("#74CC45", "#3E9C3E"), 3: ("#E9A55C", "#B5693A")}[lv]
        cabinet(d, 210, 110, body[0], body[1])
        d.shape(path("M-70,-110L-66,-186Q0,-196 66,-186L70,-110Z"), "#C9D6E3", "#8C9EB3", stroke=4,
                shine="M-54,-176L-54,-124")
        d.flat(ellipse(0, -186, 66, 14), "#7FC4E8", 4)
        for x in (-80, 80):
            d.flat(rrect(x - 12, -176, 24, 14, 6), "#8C9EB3", 3)
        d.line("M-20,-200Q-30,-214 -20,-226M16,-200Q6,-214 16,-228", WHITE, 5, 0.8)
        knob(d, -60, -58)
        knob(d, 60, -58)
        level_marks(d, lv, 0, -60)
        d.write(f, (-115, -236, 230, 260))
    for lv, suffix in LEVELS:
        d = Drawing("w2c2_oven" + suffix)
        standing_shadow(d, 210)
        dome = {1: ("#E9A55C", "#B5693A"), 2: ("#F7705A", "#D24B45"), 3: ("#FFCB3D", "#F0991F")}[lv]
        d.shape(path("M-100,-6L-100,-120Q-100,-220 0,-226Q100,-220 100,-120L100,-6Z"), dome[0], dome[1],
                stroke=4, shine="M-80,-120Q-80,-190 -20,-204",
                inner="".join(f'<path d="M-100,{y}H100" stroke="{dome[1]}" stroke-width="3" opacity="0.6"/>'
                              for y in (-150, -100, -50)))
        d.shape(path("M-60,-20L-60,-90Q-60,-130 0,-132Q60,-130 60,-90L60,-20Z"), "#3A1A14", "#1E0E0A", stroke=4,
                inner='<ellipse cx="0" cy="-30" rx="46" ry="14" fill="#FF8A3D" opacity="0.8"/>')
        level_marks(d, lv, 0, -176, "#FFF6E3")
        d.write(f, (-112, -240, 224, 264))
    d = Drawing("w2c2_meatball_tray")
    crate(d, 160, 60, "#C9D6E3", "#8C9EB3")
    for x, y in scatter(21, 8, -56, 56, -76, -60):
        d.shape(circle(x, y, 13), "#F2A3A0", "#C96A6A", stroke=3, offset=3)
    d.write(f, (-92, -100, 184, 120))
    d = Drawing("w2c2_pasta_shelf")
    standing_shadow(d, 150)
    d.shape(path("M-40,0L-44,-120Q0,-128 44,-120L40,0Z"), "#DFF4FF", "#A7D4EA", stroke=4,
            inner="".join(f'<path d="M{x},-4L{x + 8},-116" stroke="#FFE08A" stroke-width="5"/>'
                          for x in range(-36, 40, 9)), shine="M-32,-20L-34,-104")
    d.shape(rrect(-48, -136, 96, 20, 8), "#F0353F", "#B52A36", stroke=3.5)
    d.write(f, (-80, -150, 160, 170))
    d = Drawing("w2c2_carrot_crate")
    crate(d, 160, 66, "#E9A55C", "#B5693A")
    for x in (-46, -14, 18, 50):
        d.shape(path("M-9,-30L9,-30L0,24Z").replace("/>", f' transform="translate({x} -70) rotate(180)"/>'),
                "#FF9A3D", "#E0661F", stroke=3, offset=3)
        leaves(d, [(x, -104, -90)])
    d.write(f, (-92, -124, 184, 144))

    topping_pot(f, "w2c2_sauce", lambda d: (
        d.shape(path("M-44,-50L44,-50L38,0H-38Z"), "#C9D6E3", "#8C9EB3", stroke=3.5),
        d.flat(ellipse(0, -50, 44, 11), "#F0353F", 3.5),
        d.line("M-6,-58L18,-96", INK, 9), d.line("M-6,-58L18,-96", "#E9A55C", 5)))
    topping_pot(f, "w2c2_parmesan", lambda d: (
        d.shape(path("M-40,0L-40,-50L40,-66L40,0Z"), "#FFE89A", "#E9C23A", stroke=3.5,
                inner="".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#E9C23A"/>'
                              for x, y in ((-20, -30), (10, -20), (24, -44), (-6, -12))))))
    topping_pot(f, "w2c2_basil", lambda d: (
        d.shape(path("M-30,0L-36,-46H36L30,0Z"), "#F7705A", "#D24B45", stroke=3.5),
        leaves(d, [(-14, -60, -30), (10, -66, 20), (0, -80, 80), (22, -54, 60), (-24, -72, -70)])))
    topping_pot(f, "w2c2_honey", lambda d: (
        d.shape(path("M-30,0Q-44,-40 -26,-70H26Q44,-40 30,0Z"), "#FFCB3D", "#F0991F", stroke=3.5,
                shine="M-22,-16Q-30,-40 -18,-60"),
        d.shape(rrect(-30, -84, 60, 16, 7), "#E9A55C", "#B5693A", stroke=3)))
    d = Drawing("w2c2_topping_board")
    board(d, 470, "#74CC45", "#3E9C3E")
    d.write(f, (-250, -30, 500, 72))
    d = Drawing("w2c2_bread_basket")
    d.shadow(0, 6, 80, 12)
    for x, a in ((-34, -20), (0, 0), (34, 20)):
        d.shape(path("M-20,0Q-24,-50 0,-60Q24,-50 20,0Z").replace(
            "/>", f' transform="translate({x} -30) rotate({a})"/>'), "#F7C26A", "#C98A3A", stroke=3.5, offset=4)
    d.shape(path("M-80,-40L80,-40L64,4H-64Z"), "#E9A55C", "#B5693A", stroke=4,
            inner="".join(f'<path d="M{x},-40L{x + 10},4" stroke="#B5693A" stroke-width="4"/>'
                          for x in range(-70, 80, 20)))
    d.write(f, (-92, -116, 184, 136))
    for lv, suffix in LEVELS:
        for name, glass in (("w2c2_tea_urn", "#E0902A"), ("w2c2_soda_cooler", "#FF9A2A")):
            d = Drawing(name + suffix)
            standing_shadow(d, 150)
            body = {1: ("#74CC45", "#3E9C3E"), 2: ("#E9A55C", "#B5693A"), 3: ("#FFCB3D", "#F0991F")}[lv]
            d.shape(rrect(-66, -70, 132, 66, 16), body[0], body[1], stroke=4)
            d.shape(path("M-58,-70L-58,-200Q0,-214 58,-200L58,-70Z"), glass, "#A55A1E", stroke=4,
                    inner='<path d="M-58,-180Q0,-194 58,-180" stroke="#FFF6E3" stroke-width="6" fill="none" '
                          'opacity="0.5"/>', shine="M-44,-86L-44,-186")
            d.flat(rrect(-14, -66, 28, 22, 6), "#C9D6E3", 3)
            d.flat(rrect(-64, -214, 128, 18, 8), body[0], 3.5)
            level_marks(d, lv, 0, -34, "#FFF6E3")
            d.write(f, (-80, -240, 160, 262))
    d = Drawing("w2c2_glass_tea")
    tall_glass(d, "#F3E6CF", "#D9C49E")
    d.write(f, (-60, -110, 120, 166))
    bin_and_rack(f, "w2c2", ("#74CC45", "#3E9C3E", "#1F4560"), ("#FFF6E3", "#E3CDA5"))


def c02_room(f):
    d = Drawing("w2c2_bg_back")
    d.flat(rrect(-960, -620, 1920, 620, 0), d.gradient("#F2A06A", "#D9744A"), 0)
    for x, y in scatter(40, 40, -950, 950, -600, -80):
        d.flat(ellipse(x, y, 26, 10), "#E58A5A", 0, ' opacity="0.6"')
    for x in (-560, 0, 560):
        d.shape(path(f"M{x - 170},-120L{x - 170},-380Q{x - 170},-520 {x},-520Q{x + 170},-520 {x + 170},-380L"
                     f"{x + 170},-120Z"), "#8EDAF0", "#5BC4D0", stroke=6,
                inner=f'<path d="M{x - 170},-220Q{x},-300 {x + 170},-230V-120H{x - 170}Z" fill="#74CC45"/>'
                      f'<path d="M{x - 120},-240Q{x - 60},-300 {x},-250" fill="#3E9C3E"/>'
                      f'<path d="M{x},-520V-120M{x - 170},-330H{x + 170}" stroke="#FFF6E3" stroke-width="10"/>')
        for s in (-1, 1):
            d.shape(rrect(x + s * 190 - 30, -510, 60, 390, 8), "#3E9C3E", "#2A6E2E", stroke=5,
                    inner="".join(f'<path d="M{x + s * 190 - 24},{y}h48" stroke="#2A6E2E" stroke-width="5"/>'
                                  for y in range(-490, -130, 30)))
    for x in (-280, 280):
        d.line(f"M{x},-620V-480", INK, 4)
        d.shape(path(f"M{x - 36},-480Q{x - 40},-420 {x},-400Q{x + 40},-420 {x + 36},-480Z"), "#F0353F", "#B52A36",
                stroke=4)
        d.flat(ellipse(x, -420, 16, 20), "#FFE46A", 0, ' opacity="0.8"')
    d.flat(rrect(-960, -70, 1920, 70, 0), "#B5693A", 0)
    d.write(f, (-960, -620, 1920, 620))
    d = Drawing("w2c2_counter_front")
    d.flat(rrect(-240, -80, 480, 160, 0), "#FFF6E3", 0)
    for x in range(-240, 240, 40):
        for y in range(-54, 80, 40):
            if (x // 40 + y // 40) % 2 == 0:
                d.flat(rrect(x, y, 40, 40, 0), "#F0353F", 0, ' opacity="0.85"')
    d.flat(rrect(-240, -80, 480, 26, 0), "#B5693A", 0)
    d.line("M-240,-54H240", INK, 4)
    d.write(f, (-240, -80, 480, 160))
    d = Drawing("w2c2_floor")
    d.flat(rrect(-104, -104, 208, 208, 0), "#C96A3A", 0)
    for x, y in ((-104, -104), (0, 0)):
        d.flat(rrect(x + 4, y + 4, 96, 96, 8), "#E08A4A", 0)
    for x, y in ((0, -104), (-104, 0)):
        d.flat(rrect(x + 4, y + 4, 96, 96, 8), "#D97A3E", 0)
    d.write(f, (-104, -104, 208, 208))
    counters_and_seat(f, "w2c2", ("#FFF6E3", "#E3CDA5", "#3E9C3E", "#2A6E2E", "#FFCB3D"),
                      ("#FFF6E3", "#E3CDA5", "#B5693A", "#7A3A1E", "#FFCB3D"),
                      ("#B5693A", "#7A3A1E", "#74CC45", "#3E9C3E"))
    d = Drawing("w2c2_lantern")
    d.line("M0,-140V-60", INK, 5)
    d.shape(path("M-34,-60Q-40,0 0,12Q40,0 34,-60Z"), "#FFCB3D", "#F0991F", stroke=4)
    d.flat(rrect(-24, -70, 48, 14, 6), "#B5693A", 3)
    d.write(f, (-50, -140, 100, 160))
    d = Drawing("w2c2_olive_jar")
    d.shadow(0, 4, 40, 8)
    d.shape(rrect(-30, -80, 60, 82, 16), "#DFF4FF", "#A7D4EA", stroke=3.5,
            inner="".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="7" fill="#6E8E2E" stroke="#4A2638" '
                          f'stroke-width="2"/>' for x, y in scatter(2, 8, -18, 18, -60, -10)))
    d.flat(rrect(-34, -92, 68, 16, 6), "#F0353F", 3)
    d.write(f, (-50, -100, 100, 116))


# =============================================================================================================
# W02_C03: the tropical fruit bar. Rose walls, bamboo, palm leaves and a sea-green counter.
# =============================================================================================================

def c03_foods(f):
    def fruit_bowl(name, pieces, yogurt=False, honey=False, pista=False):
        d = Drawing(name)
        d.shadow(0, 48, 62, 9)
        bowl(d, "#C98A4A", "#8F5A2A", y=6, w=64, depth=40)
        pieces(d)
        if yogurt:
            dollop(d, -4, -30, r=28)
        if honey:
            drizzle(d, "#FFCB3D", "#F0991F", -44, 44, -14, amp=6, width=7)
            honey_drop(d, 42, -40)
        if pista:
            crumbs(d, scatter(12, 10, -40, 40, -36, -2))
        d.write(f, FOOD_BOX)

    def mango_slices(d, grilled=False):
        for x, a in ((-30, -20), (-8, -6), (14, 8), (34, 22)):
            d.shape(path("M-10,20Q-16,-10 0,-34Q16,-10 10,20Z").replace(
                "/>", f' transform="translate({x} -4) rotate({a})"/>'), "#FFB52E", "#F07A1F", stroke=3, offset=3)
        if grilled:
            d.line("M-44,-20L-20,4M-20,-30L6,-2M6,-32L30,-6M28,-26L46,-10", "#4A2010", 8)

    def strawberry_halves(d, grilled=False):
        for x, y, a in ((-30, -6, -18), (0, -16, 0), (30, -6, 18)):
            d.shape(path("M-16,-14Q0,-24 16,-14Q18,8 0,22Q-18,8 -16,-14Z").replace(
                "/>", f' transform="translate({x} {y}) rotate({a})"/>'), "#F5404F", "#B52A36", stroke=3,
                offset=3)
            d.flat(path(f"M{x - 6},{y - 4}Q{x},{y - 10} {x + 6},{y - 4}Q{x + 4},{y + 8} {x},{y + 12}"
                        f"Q{x - 4},{y + 8} {x - 6},{y - 4}Z"), "#FFB2B8", 0)
        if grilled:
            d.line("M-44,-16L-16,8M-14,-28L14,-2M14,-18L40,4", "#4A2010", 8)

    def kiwi_wedges(d):
        for x, y, a in ((-30, -6, -24), (0, -16, 0), (30, -6, 24)):
            d.shape(path("M-22,8Q-24,-16 0,-24Q24,-16 22,8Z").replace(
                "/>", f' transform="translate({x} {y}) rotate({a})"/>'), "#8BD45A", "#4E9A2E", stroke=3, offset=3)
            d.flat(ellipse(x, y - 4, 6, 4), "#F6F3C0", 0)
            for k in (-10, -4, 4, 10):
                d.flat(circle(x + k, y - 8 + abs(k) * 0.4, 1.8), INK, 0)

    fruit_bowl("w2c3_mango_slices", mango_slices)
    fruit_bowl("w2c3_mango_yogurt", mango_slices, yogurt=True)
    fruit_bowl("w2c3_mango_honey", mango_slices, honey=True)
    fruit_bowl("w2c3_mango_pista", mango_slices, pista=True)
    fruit_bowl("w2c3_grilled_mango", lambda d: mango_slices(d, True))
    fruit_bowl("w2c3_strawberry_slices", strawberry_halves)
    fruit_bowl("w2c3_strawberry_yogurt", strawberry_halves, yogurt=True)
    fruit_bowl("w2c3_strawberry_honey", strawberry_halves, honey=True)
    fruit_bowl("w2c3_strawberry_yogurt_honey", strawberry_halves, yogurt=True, honey=True)
    fruit_bowl("w2c3_grilled_strawberry", lambda d: strawberry_halves(d, True))
    fruit_bowl("w2c3_grilled_strawberry_honey", lambda d: strawberry_halves(d, True), honey=True)
    fruit_bowl("w2c3_kiwi_wedges", kiwi_wedges)
    fruit_bowl("w2c3_kiwi_yogurt", kiwi_wedges, yogurt=True)
    fruit_bowl("w2c3_kiwi_honey", kiwi_wedges, honey=True)
    fruit_bowl("w2c3_kiwi_pista", kiwi_wedges, pista=True)
    fruit_bowl("w2c3_kiwi_honey_pista", kiwi_wedges, honey=True, pista=True)

    d = Drawing("w2c3_raw_mango")
    d.shadow(0, 44, 54, 8)
    d.shape(path("M-50,10Q-56,-34 -6,-38Q50,-40 54,0Q54,36 6,40Q-46,42 -50,10Z"), "#FFB52E", "#F07A1F",
            inner='<ellipse cx="30" cy="-14" rx="26" ry="20" fill="#F5404F" opacity="0.55"/>',
            shine="M-38,-10Q-30,-26 -10,-28")
    leaves(d, [(-10, -46, -30)])
    d.write(f, FOOD_BOX)
    d = Drawing("w2c3_raw_strawberry")
    d.shadow(0, 44, 44, 8)
    d.shape(path("M0,44C-36,30 -52,-6 -38,-24C-26,-40 26,-40 38,-24C52,-6 36,30 0,44Z"), "#F5404F", "#B52A36",
            shine="M-30,-12Q-26,-24 -12,-28")
    for x, y in scatter(4, 9, -26, 26, -16, 24):
        d.flat(ellipse(x, y, 2, 3), "#FFE9A8", 0)
    d.flat(path("M-26,-30L-12,-46L0,-34L12,-48L26,-30Q0,-20 -26,-30Z"), "#74CC45", 3)
    d.write(f, FOOD_BOX)
    d = Drawing("w2c3_raw_kiwi")
    d.shadow(0, 40, 52, 8)
    d.shape(ellipse(0, 0, 50, 36), "#A5793A", "#6E4A22",
            inner="".join(f'<path d="M{x},{y}l4,-4" stroke="#6E4A22" stroke-width="2"/>'
                          for x, y in scatter(6, 24, -40, 40, -26, 26)), shine="M-36,-10Q-30,-24 -12,-28")
    d.write(f, FOOD_BOX)
    d = Drawing("w2c3_mango_smoothie")
    tall_glass(d, "#FFB52E", "#F07A1F", foam=("#FFE08A", "#F0C04A"), straw="#25B0AB")
    d.write(f, (-60, -130, 120, 186))
    d = Drawing("w2c3_coconut_water")
    d.shadow(0, 44, 48, 8)
    d.line("M14,-40L30,-96", INK, 10)
    d.line("M14,-40L30,-96", "#E0458F", 6)
    d.shape(circle(0, 0, 44), "#8F5A2A", "#5A3A1E", shine="M-30,-10Q-26,-28 -8,-34")
    d.shape(ellipse(0, -30, 30, 10), "#FFF6E3", "#E3CDA5", stroke=3)
    d.flat(path("M-40,-20Q-60,-30 -56,-50Q-36,-40 -30,-30Z"), "#74CC45", 3)
    d.write(f, (-70, -110, 140, 166))
    d = Drawing("w2c3_pista_cup")
    d.shadow(0, 44, 40, 8)
    d.shape(path("M-38,-16L38,-16L30,40Q0,48 -30,40Z"), "#FFF6E3", "#E3CDA5", stroke=3.5,
            inner='<path d="M-38,4H38" stroke="#25B0AB" stroke-width="8"/>')
    d.shape(path("M-36,-16Q-34,-44 0,-46Q34,-44 36,-16Z"), "#B5DE7A", "#74A83A", stroke=3.5,
            shine="M-22,-26Q-16,-36 -4,-38")
    crumbs(d, [(-14, -30), (4, -36), (18, -26), (-2, -22)], "#74CC45")
    d.write(f, FOOD_BOX)
    burnt(f, "w2c3_burnt")


def c03_stations(f):
    for lv, suffix in LEVELS:
        d = Drawing("w2c3_cutting_board" + suffix)
        d.shadow(0, 10, 100, 16)
        wood = {1: ("#E9A55C", "#B5693A"), 2: ("#F3D9AE", "#C9A26A"), 3: ("#B5DE7A", "#74A83A")}[lv]
        d.shape(rrect(-96, -36, 192, 48, 20), wood[0], wood[1], stroke=4, shine="M-76,-24H-10")
        d.flat(circle(76, -12, 8), wood[1], 3)
        d.line("M-70,-50L10,-66", INK, 12)
        d.line("M-70,-50L10,-66", "#C9D6E3", 7)
        d.line("M10,-66L40,-72", INK, 14)
        d.line("M10,-66L40,-72", "#1F4560", 9)
        level_marks(d, lv, -40, -8, "#FFF6E3")
        d.write(f, (-110, -92, 220, 120))
    for lv, suffix in LEVELS:
        d = Drawing("w2c3_fruit_grill" + suffix)
        standing_shadow(d, 200)
        body = {1: ("#25B0AB", "#16818A"), 2: ("#F7705A", "#D24B45"), 3: ("#FFCB3D", "#F0991F")}[lv]
        cabinet(d, 200, 110, body[0], body[1])
        d.shape(rrect(-94, -136, 188, 34, 10), "#3A3F4C", "#22252E", stroke=4,
                inner="".join(f'<path d="M{x},-132V-106" stroke="#5E6470" stroke-width="5"/>'
                              for x in range(-80, 90, 18)))
        d.flat(ellipse(0, -104, 80, 8), "#FF8A3D", 0, ' opacity="0.7"')
        knob(d, -56, -58)
        knob(d, 56, -58)
        level_marks(d, lv, 0, -60, "#FFF6E3")
        d.write(f, (-110, -160, 220, 184))

    def crate_of(name, color, shade, draw):
        d = Drawing(name)
        crate(d, 160, 62, "#B5DE7A", "#74A83A")
        draw(d, color, shade)
        d.write(f, (-92, -116, 184, 136))

    crate_of("w2c3_mango_crate", "#FFB52E", "#F07A1F", lambda d, c, s: [
        d.shape(ellipse(x, -72, 24, 18), c, s, stroke=3, offset=3) for x in (-44, 0, 44)])
    crate_of("w2c3_strawberry_basket", "#F5404F", "#B52A36", lambda d, c, s: [
        d.shape(path("M0,18C-18,10 -24,-4 -18,-12C-12,-20 12,-20 18,-12C24,-4 18,10 0,18Z").replace(
            "/>", f' transform="translate({x} -74)"/>'), c, s, stroke=3, offset=3) for x in (-46, -16, 14, 44)])
    crate_of("w2c3_kiwi_crate", "#A5793A", "#6E4A22", lambda d, c, s: [
        d.shape(ellipse(x, -72, 22, 17), c, s, stroke=3, offset=3) for x in (-46, -2, 42)])

    topping_pot(f, "w2c3_yogurt", lambda d: (
        d.shape(path("M-40,-50L40,-50L34,0H-34Z"), "#25B0AB", "#16818A", stroke=3.5),
        d.flat(ellipse(0, -50, 40, 10), "#FFFFFF", 3.5), dollop(d, 0, -56, r=18)))
    topping_pot(f, "w2c3_honey", lambda d: (
        d.shape(path("M-34,0Q-46,-40 -28,-70H28Q46,-40 34,0Z"), "#FFCB3D", "#F0991F", stroke=3.5,
                shine="M-24,-16Q-32,-40 -20,-60"),
        d.line("M0,-70L24,-104", INK, 8), d.line("M0,-70L24,-104", "#E9A55C", 4),
        d.flat(circle(26, -106, 9), "#E9A55C", 3)))
    topping_pot(f, "w2c3_pistachio", lambda d: (
        d.shape(path("M-42,-44L42,-44L34,0H-34Z"), "#F3D9AE", "#C9A26A", stroke=3.5),
        crumbs(d, scatter(9, 12, -34, 34, -58, -44))))
    d = Drawing("w2c3_topping_board")
    board(d, 380, "#25B0AB", "#16818A")
    d.write(f, (-206, -30, 412, 72))
    d = Drawing("w2c3_pista_fridge")
    standing_shadow(d, 170)
    d.shape(rrect(-78, -170, 156, 166, 22), "#DFF4FF", "#A7D4EA", stroke=4, shine="M-62,-150L-62,-30")
    for y in (-120, -60):
        d.flat(rrect(-66, y, 132, 8, 4), "#A7D4EA", 2)
        for x in (-40, 0, 40):
            d.shape(path("M-14,-4L14,-4L11,-28H-11Z").replace("/>", f' transform="translate({x} {y})"/>'),
                    "#B5DE7A", "#74A83A", stroke=2.5, offset=2)
    d.write(f, (-92, -190, 184, 212))
    for lv, suffix in LEVELS:
        for name, tank, tank_shade in (("w2c3_blender", "#FFB52E", "#F07A1F"),
                                       ("w2c3_coconut_tap", "#FFF6E3", "#E3CDA5")):
            d = Drawing(name + suffix)
            standing_shadow(d, 150)
            body = {1: ("#E0458F", "#A62C76"), 2: ("#25B0AB", "#16818A"), 3: ("#FFCB3D", "#F0991F")}[lv]
            d.shape(rrect(-62, -80, 124, 76, 18), body[0], body[1], stroke=4)
            if name == "w2c3_blender":
                d.shape(path("M-50,-80L-40,-210H40L50,-80Z"), tank, tank_shade, stroke=4,
                        shine="M-36,-96L-30,-196")
                d.flat(rrect(-46, -224, 92, 18, 8), body[0], 3.5)
            else:
                d.shape(circle(0, -150, 62), "#8F5A2A", "#5A3A1E", stroke=4, shine="M-44,-160Q-40,-190 -14,-200")
                d.flat(ellipse(0, -196, 30, 10), tank, 3)
                d.flat(path("M-50,-200Q-80,-220 -70,-250Q-44,-230 -36,-206Z"), "#74CC45", 3)
            d.flat(rrect(-12, -76, 24, 22, 6), "#C9D6E3", 3)
            level_marks(d, lv, 0, -30, "#FFF6E3")
            d.write(f, (-80, -262, 160, 284))
    d = Drawing("w2c3_glass_smoothie")
    tall_glass(d, "#FFF6E3", "#E3CDA5", straw="#25B0AB")
    d.write(f, (-60, -110, 120, 166))
    bin_and_rack(f, "w2c3", ("#25B0AB", "#16818A", "#E0458F"), ("#E9A55C", "#B5693A"))


def c03_room(f):
    d = Drawing("w2c3_bg_back")
    d.flat(rrect(-960, -620, 1920, 620, 0), d.gradient("#FFB8C8", "#F28AA8"), 0)
    for x in range(-960, 960, 64):
        d.flat(rrect(x, -620, 30, 620, 0), "#FFC8D4", 0, ' opacity="0.5"')
    d.shape(rrect(-420, -520, 840, 330, 40), "#8EDAF0", "#5BC4D0", stroke=6,
            inner='<path d="M-420,-300Q-200,-340 0,-300Q200,-260 420,-300V-190H-420Z" fill="#25B0AB"/>'
                  '<path d="M-420,-250Q0,-290 420,-250V-190H-420Z" fill="#F3D9AE"/>'
                  '<circle cx="250" cy="-430" r="50" fill="#FFE46A"/>',
            shine="M-390,-490H-200")
    for x in (-420, 420):
        d.shape(rrect(x - 18, -540, 36, 370, 12), "#E9C06A", "#B5893A", stroke=5,
                inner="".join(f'<path d="M{x - 18},{y}h36" stroke="#B5893A" stroke-width="5"/>'
                              for y in range(-500, -180, 60)))
    for x, s in ((-800, 1), (800, -1), (-620, 1), (620, -1)):
        d.flat(path(f"M{x},-620Q{x + s * 160},-520 {x + s * 60},-330Q{x + s * 30},-470 {x},-620Z"), "#3E9C3E", 4)
        d.flat(path(f"M{x},-620Q{x + s * 200},-560 {x + s * 180},-420Q{x + s * 100},-520 {x},-620Z"), "#74CC45",
               4)
    d.flat(rrect(-960, -64, 1920, 64, 0), "#16818A", 0)
    d.write(f, (-960, -620, 1920, 620))
    d = Drawing("w2c3_counter_front")
    d.flat(rrect(-240, -80, 480, 160, 0), "#25B0AB", 0)
    for x in range(-240, 240, 30):
        d.flat(rrect(x + 2, -52, 26, 132, 8), "#E9C06A", 2)
    d.flat(rrect(-240, -80, 480, 26, 0), "#FFF6E3", 0)
    d.line("M-240,-54H240", INK, 4)
    d.write(f, (-240, -80, 480, 160))
    d = Drawing("w2c3_floor")
    d.flat(rrect(-104, -104, 208, 208, 0), "#F3D9AE", 0)
    for y in range(-104, 104, 26):
        d.line(f"M-104,{y}H104", "#E0BE86", 3)
    d.write(f, (-104, -104, 208, 208))
    counters_and_seat(f, "w2c3", ("#FFF6E3", "#E3CDA5", "#E0458F", "#A62C76", "#FFCB3D"),
                      ("#FFF6E3", "#E3CDA5", "#25B0AB", "#16818A", "#FFCB3D"),
                      ("#E9C06A", "#B5893A", "#E0458F", "#A62C76"))
    d = Drawing("w2c3_hibiscus")
    for a in range(0, 360, 72):
        d.shape(ellipse(0, -22, 16, 24).replace("/>", f' transform="rotate({a})"/>'), "#F0353F", "#B52A36",
                stroke=3, offset=3)
    d.flat(circle(0, 0, 9), "#FFCB3D", 3)
    d.write(f, (-50, -50, 100, 100))


# =============================================================================================================
# W02_C04: the waffle and milkshake parlour. Mint and cream stripes, chrome and a warm griddle glow.
# =============================================================================================================

def c04_foods(f):
    def waffle(name, dough, shade, syrup=False, cream=False, berry=False, ice=False):
        d = Drawing(name)
        plate(d, 70, 26, 24, rim="#E0458F")
        grid = "".join(f'<path d="M{x},-40V36" stroke="{shade}" stroke-width="5"/>' for x in range(-36, 40, 18))
        grid += "".join(f'<path d="M-52,{y}H52" stroke="{shade}" stroke-width="5"/>' for y in range(-26, 30, 16))
        d.shape(rrect(-52, -40, 104, 64, 14).replace("/>", ' transform="skewX(-6)"/>'), dough, shade, inner=grid,
                shine="M-40,-30H-4")
        if syrup:
            drizzle(d, "#C97A2A", "#7A3A1E", -44, 44, -12, amp=8, width=8)
        if cream:
            dollop(d, -14, -38, r=26)
        if berry:
            for x, y in ((16, -34), (34, -22), (4, -20)):
                d.shape(path("M0,12C-12,6 -14,-4 -10,-8C-6,-12 6,-12 10,-8C14,-4 12,6 0,12Z").replace(
                    "/>", f' transform="translate({x} {y})"/>'), "#F5404F", "#B52A36", stroke=2.5, offset=2)
        if ice:
            d.shape(circle(20, -44, 20), "#FFB8D2", "#E07AA2", stroke=3, offset=3, shine="M8,-52Q12,-60 20,-60")
            d.flat(path("M4,-34Q20,-26 36,-34"), "none", 0, ' stroke="#E07AA2" stroke-width="3"')
        d.write(f, FOOD_BOX)

    gold = ("#F7C25A", "#C9863A")
    red = ("#E0405A", "#9C2A3E")
    choco = ("#8F5A3A", "#5A341E")
    waffle("w2c4_waffle", *gold)
    waffle("w2c4_waffle_syrup", *gold, syrup=True)
    waffle("w2c4_waffle_cream", *gold, cream=True)
    waffle("w2c4_waffle_strawberry", *gold, berry=True)
    waffle("w2c4_waffle_syrup_cream", *gold, syrup=True, cream=True)
    waffle("w2c4_waffle_cream_strawberry", *gold, cream=True, berry=True)
    waffle("w2c4_waffle_ice_cream", *gold, ice=True)
    waffle("w2c4_red_waffle", *red)
    waffle("w2c4_red_waffle_cream", *red, cream=True)
    waffle("w2c4_red_waffle_strawberry", *red, berry=True)
    waffle("w2c4_red_waffle_cream_strawberry", *red, cream=True, berry=True)
    waffle("w2c4_choco_waffle", *choco)
    waffle("w2c4_choco_waffle_ice_cream", *choco, ice=True)

    def batter(name, color, shade, swirl=None):
        d = Drawing(name)
        d.shadow(0, 48, 60, 9)
        bowl(d, "#DFF4FF", "#A7D4EA", y=0, w=60, depth=44)
        d.flat(ellipse(0, 0, 54, 10), color, 3)
        if swirl:
            d.line("M-36,0Q-16,-8 0,0Q16,8 34,-2", swirl, 6)
        d.line("M20,-6L52,-54", INK, 10)
        d.line("M20,-6L52,-54", "#E9A55C", 6)
        d.write(f, FOOD_BOX)

    batter("w2c4_raw_waffle", "#FFE6A0", "#E9C06A")
    batter("w2c4_raw_red_waffle", "#E0405A", "#9C2A3E")
    batter("w2c4_mixed_choco_waffle", "#FFE6A0", "#E9C06A", swirl="#7A4A2A")

    def shake(name, liquid, shade, cherry="#F0353F"):
        d = Drawing(name)
        def top(d):
            d.flat(circle(6, -108, 11), cherry, 3)
            d.line("M6,-118Q10,-130 18,-134", INK, 3)
        tall_glass(d, liquid, shade, top=-60, foam=(WHITE, "#E4DCD2"), straw="#E0458F", extra=top)
        d.write(f, (-60, -140, 120, 196))

    shake("w2c4_vanilla_milkshake", "#FFF0C0", "#E9C98A")
    shake("w2c4_chocolate_milkshake", "#8F5A3A", "#5A341E")
    shake("w2c4_strawberry_milkshake", "#FF9CC8", "#D9508F")

    d = Drawing("w2c4_round_tart")
    d.shadow(0, 44, 56, 8)
    d.shape(path("M-54,0Q-54,30 0,34Q54,30 54,0Z"), "#E9A55C", "#B5693A", stroke=3.5,
            inner="".join(f'<path d="M{x},4V30" stroke="#B5693A" stroke-width="3"/>' for x in range(-44, 50, 11)))
    d.shape(ellipse(0, 0, 54, 18), "#FFE6A0", "#E9C06A", stroke=3.5)
    for x, y in ((-26, -2), (0, -6), (26, -2), (-12, 6), (14, 6)):
        d.flat(circle(x, y, 8), "#5B58C9" if (x + y) % 3 else "#F5404F", 2.5)
    d.write(f, FOOD_BOX)
    d = Drawing("w2c4_heart_tart")
    d.shadow(0, 44, 52, 8)
    heart = "M0,36C-30,18 -54,-2 -50,-22C-46,-42 -16,-44 0,-24C16,-44 46,-42 50,-22C54,-2 30,18 0,36Z"
    d.shape(path(heart), "#E9A55C", "#B5693A", stroke=3.5)
    d.shape(path(heart).replace("/>", ' transform="translate(0 -4) scale(0.78)"/>'), "#F0406A", "#B52A4E",
            stroke=3, shine="M-28,-22Q-20,-32 -8,-26")
    dollop(d, 0, -16, r=12)
    d.write(f, FOOD_BOX)
    burnt(f, "w2c4_burnt")


def c04_stations(f):
    for lv, suffix in LEVELS:
        d = Drawing("w2c4_waffle_iron" + suffix)
        standing_shadow(d, 200)
        body = {1: ("#E0458F", "#A62C76"), 2: ("#25B0AB", "#16818A"), 3: ("#FFCB3D", "#F0991F")}[lv]
        cabinet(d, 200, 100, body[0], body[1])
        d.shape(rrect(-84, -126, 168, 30, 10), "#C9D6E3", "#8C9EB3", stroke=4)
        d.shape(path("M-80,-126L-70,-196Q0,-214 70,-196L80,-126Z"), "#C9D6E3", "#8C9EB3", stroke=4,
                inner="".join(f'<path d="M{x},-200V-126" stroke="#8C9EB3" stroke-width="4"/>'
                              for x in range(-60, 70, 20)), shine="M-62,-136L-56,-186")
        d.line("M80,-170L120,-176", INK, 14)
        d.line("M80,-170L120,-176", "#1F4560", 8)
        d.flat(ellipse(0, -112, 70, 6), "#FF8A3D", 0, ' opacity="0.6"')
        level_marks(d, lv, 0, -52, "#FFF6E3")
        d.write(f, (-110, -228, 240, 252))

    def jug(name, color, shade):
        d = Drawing(name)
        standing_shadow(d, 130)
        d.shape(path("M-46,0L-50,-100Q-50,-120 -30,-124L30,-124Q50,-120 50,-100L46,0Z"), "#DFF4FF", "#A7D4EA",
                stroke=4, shine="M-36,-20L-38,-100",
                inner=f'<rect x="-50" y="-80" width="100" height="80" fill="{color}"/>'
                      f'<path d="M-50,-80Q0,-70 50,-80" stroke="{shade}" stroke-width="4" fill="none"/>')
        d.line("M46,-100Q80,-96 76,-60Q72,-30 46,-30", INK, 12)
        d.line("M46,-100Q80,-96 76,-60Q72,-30 46,-30", "#DFF4FF", 6)
        d.flat(path("M-50,-124L-66,-136L-40,-130Z"), "#DFF4FF", 3)
        d.write(f, (-80, -150, 170, 170))

    jug("w2c4_batter_jug", "#FFE6A0", "#E9C06A")
    jug("w2c4_red_batter", "#E0405A", "#9C2A3E")

    d = Drawing("w2c4_mixer")
    standing_shadow(d, 160)
    d.shape(path("M-60,0L-60,-40Q-60,-60 -30,-60H10L10,-180Q10,-200 40,-200H60V0Z"), "#A070F5", "#6F47CC",
            stroke=4, shine="M-48,-12V-40")
    d.shape(path("M-40,-56Q-46,-10 0,-6Q46,-10 40,-56Z"), "#C9D6E3", "#8C9EB3", stroke=4)
    d.shape(path("M-64,-200H60V-160H-40Q-64,-160 -64,-180Z"), "#A070F5", "#6F47CC", stroke=4)
    d.line("M-20,-160V-90", INK, 8)
    d.line("M-20,-160V-90", "#C9D6E3", 4)
    d.line("M-34,-94Q-20,-70 -6,-94", INK, 4)
    d.write(f, (-84, -214, 168, 236))

    topping_pot(f, "w2c4_syrup", lambda d: (
        d.shape(path("M-26,0L-30,-70Q-30,-84 -12,-86H12Q30,-84 30,-70L26,0Z"), "#C97A2A", "#7A3A1E", stroke=3.5,
                shine="M-20,-10L-22,-66"),
        d.flat(rrect(-22, -56, 44, 24, 6), "#FFF6E3", 2.5),
        d.shape(path("M-10,-86L-8,-104H8L10,-86Z"), "#E0458F", "#A62C76", stroke=3)))
    topping_pot(f, "w2c4_cream", lambda d: (
        d.shape(path("M-40,-44L40,-44L34,0H-34Z"), "#FFB8D2", "#E07AA2", stroke=3.5),
        dollop(d, 0, -50, r=24)))
    topping_pot(f, "w2c4_strawberry", lambda d: (
        d.shape(path("M-42,-44L42,-44L34,0H-34Z"), "#FFF6E3", "#E3CDA5", stroke=3.5),
        [d.shape(path("M0,12C-12,6 -14,-4 -10,-8C-6,-12 6,-12 10,-8C14,-4 12,6 0,12Z").replace(
            "/>", f' transform="translate({x} -54)"/>'), "#F5404F", "#B52A36", stroke=2.5, offset=2)
         for x in (-20, 0, 20)]))
    topping_pot(f, "w2c4_ice_cream", lambda d: (
        d.shape(path("M-42,-40L42,-40L34,0H-34Z"), "#C9D6E3", "#8C9EB3", stroke=3.5),
        d.shape(circle(-14, -50, 18), "#FFB8D2", "#E07AA2", stroke=3, offset=3),
        d.shape(circle(14, -52, 18), "#FFF0C0", "#E9C98A", stroke=3, offset=3)))
    d = Drawing("w2c4_topping_board")
    board(d, 470, "#FFF6E3", "#E3CDA5")
    d.write(f, (-250, -30, 500, 72))

    def tart_stand(name, tart):
        d = Drawing(name)
        d.shadow(0, 4, 80, 12)
        d.line("M0,-4V-40", INK, 12)
        d.line("M0,-4V-40", "#C9D6E3", 6)
        d.shape(ellipse(0, -44, 84, 16), "#DFF4FF", "#A7D4EA", stroke=4)
        d.shape(path("M-84,-46Q-84,-150 0,-154Q84,-150 84,-46Z"), "#F3FBFF", "#C9E4F0", stroke=4,
                shine="M-60,-70Q-60,-120 -24,-136")
        d.add(f'<g opacity="0.95">{tart}</g>')
        d.flat(circle(0, -158, 9), "#E0458F", 3)
        d.write(f, (-96, -172, 192, 194))

    tart_stand("w2c4_round_tart_stand",
               '<ellipse cx="0" cy="-64" rx="52" ry="14" fill="#E9A55C" stroke="#4A2638" stroke-width="3"/>'
               '<ellipse cx="0" cy="-70" rx="44" ry="10" fill="#FFE6A0"/>'
               '<circle cx="-16" cy="-72" r="6" fill="#5B58C9"/><circle cx="10" cy="-70" r="6" fill="#F5404F"/>')
    tart_stand("w2c4_heart_tart_stand",
               '<path d="M0,-56C-24,-66 -40,-80 -36,-94C-32,-106 -10,-106 0,-94C10,-106 32,-106 36,-94'
               'C40,-80 24,-66 0,-56Z" fill="#F0406A" stroke="#4A2638" stroke-width="3"/>')
    for lv, suffix in LEVELS:
        for name, tank, shade in (("w2c4_shake_vanilla", "#FFF0C0", "#E9C98A"),
                                  ("w2c4_shake_chocolate", "#8F5A3A", "#5A341E"),
                                  ("w2c4_shake_strawberry", "#FF9CC8", "#D9508F")):
            d = Drawing(name + suffix)
            standing_shadow(d, 150)
            body = {1: ("#C9D6E3", "#8C9EB3"), 2: ("#25B0AB", "#16818A"), 3: ("#FFCB3D", "#F0991F")}[lv]
            d.shape(rrect(-64, -74, 128, 70, 18), body[0], body[1], stroke=4)
            d.shape(rrect(-20, -230, 96, 156, 20), body[0], body[1], stroke=4)
            d.shape(path("M-54,-170L-46,-96H6L14,-170Z"), tank, shade, stroke=4, shine="M-44,-160L-38,-104")
            d.line("M-20,-210H-40V-176", INK, 8)
            d.flat(circle(28, -200, 12), tank, 3)
            level_marks(d, lv, 0, -34, "#FFF6E3")
            d.write(f, (-80, -246, 172, 268))
    d = Drawing("w2c4_shake_glass")
    tall_glass(d, "#FFF6E3", "#E3CDA5", straw="#E0458F")
    d.write(f, (-60, -110, 120, 166))
    bin_and_rack(f, "w2c4", ("#E0458F", "#A62C76", "#C9D6E3"), ("#C9D6E3", "#8C9EB3"))


def c04_room(f):
    d = Drawing("w2c4_bg_back")
    d.flat(rrect(-960, -620, 1920, 620, 0), "#FFF6E3", 0)
    for x in range(-960, 960, 120):
        d.flat(rrect(x, -620, 60, 620, 0), "#BDEBD6", 0)
    # the shakes board: vanilla, chocolate and strawberry in tall glasses, each with cream, a cherry and a straw
    def shake(x, color, shade):
        return (f'<path d="M{x + 14},-480L{x + 40},-540" stroke="#F0353F" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="M{x - 48},-450L{x - 36},-310Q{x},-300 {x + 36},-310L{x + 48},-450Z" fill="{color}" '
                f'stroke="{INK}" stroke-width="5"/>'
                f'<path d="M{x - 30},-440L{x - 22},-320" stroke="{shade}" stroke-width="10" opacity="0.6"/>'
                f'<path d="M{x - 54},-450Q{x - 50},-500 {x - 16},-494Q{x},-520 {x + 20},-496Q{x + 52},-500 {x + 54},-450Z" '
                f'fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
                f'<circle cx="{x + 2}" cy="-512" r="13" fill="#F0353F" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M{x - 36},-300H{x + 36}" stroke="{INK}" stroke-width="6"/>')
    d.shape(rrect(-360, -540, 720, 300, 150), "#FFB8D2", "#E07AA2", stroke=6,
            inner=shake(-190, "#FFF0C0", "#E9C98A") + shake(0, "#A0643A", "#6E3E22") + shake(190, "#FF8AB8", "#E0458F"),
            shine="M-300,-510H-120")
    for x in (-640, 640):
        d.shape(path(f"M{x - 60},-200L{x - 40},-400Q{x},-420 {x + 40},-400L{x + 60},-200Z"), "#FFF0C0", "#E9C98A",
                stroke=5)
        d.flat(path(f"M{x - 70},-400Q{x - 70},-470 {x},-480Q{x + 70},-470 {x + 70},-400Z"), WHITE, 5)
        d.flat(circle(x + 10, -494, 20), "#F0353F", 4)
    d.flat(rrect(-960, -620, 1920, 40, 0), "#E0458F", 0)
    for x in range(-960, 960, 80):
        d.flat(path(f"M{x},-580Q{x + 40},-530 {x + 80},-580Z"), "#E0458F", 0)
    d.flat(rrect(-960, -64, 1920, 64, 0), "#C9D6E3", 0)
    d.write(f, (-960, -620, 1920, 620))
    d = Drawing("w2c4_counter_front")
    d.flat(rrect(-240, -80, 480, 160, 0), "#E0458F", 0)
    for x in range(-240, 240, 60):
        d.flat(rrect(x + 4, -50, 52, 126, 20), "#F06AA8", 0)
    d.flat(rrect(-240, -80, 480, 26, 0), "#C9D6E3", 0)
    d.line("M-240,-54H240", INK, 4)
    d.write(f, (-240, -80, 480, 160))
    d = Drawing("w2c4_floor")
    d.flat(rrect(-104, -104, 208, 208, 0), "#FFFFFF", 0)
    d.flat(rrect(-104, -104, 104, 104, 0), "#2A3A5A", 0)
    d.flat(rrect(0, 0, 104, 104, 0), "#2A3A5A", 0)
    d.write(f, (-104, -104, 208, 208))
    counters_and_seat(f, "w2c4", ("#C9D6E3", "#8C9EB3", "#74CCB0", "#3E9C80", "#FFF6E3"),
                      ("#C9D6E3", "#8C9EB3", "#E0458F", "#A62C76", "#FFF6E3"),
                      ("#C9D6E3", "#8C9EB3", "#F0353F", "#B52A36"))
    d = Drawing("w2c4_sundae_sign")
    d.shape(path("M-30,0L0,60L30,0Z"), "#F7C25A", "#C9863A", stroke=4)
    d.shape(circle(0, -14, 32), "#FFB8D2", "#E07AA2", stroke=4)
    d.flat(circle(6, -50, 10), "#F0353F", 3)
    d.write(f, (-50, -70, 100, 140))


# =============================================================================================================
# The world map's buildings of the four restaurants (atlas map): a front with an awning and a sign that shows
# what the restaurant serves.
# =============================================================================================================

def map_building(name, wall, wall_shade, roof, roof_shade, sign, door="#B5693A"):
    d = Drawing(name)
    d.shadow(0, -5, 143, 18)
    d.shape(rrect(-115, -200, 230, 190, 14), wall, wall_shade, stroke=4, shine="M-100,-186H-20")
    stripes = "".join(f'<path d="M{x},-236L{x + 10},-180" stroke="{WHITE}" stroke-width="16"/>'
                      for x in range(-130, 140, 40))
    d.shape(path("M-138,-236H138L126,-180Q0,-166 -126,-180Z"), roof, roof_shade, inner=stripes, stroke=4)
    d.shape(path("M-32,-10V-96Q0,-122 32,-96V-10Z"), door, "#7A3A1E", stroke=4)
    for x in (-82, 82):
        d.shape(rrect(x - 26, -140, 52, 56, 10), "#8EDAF0", "#5BC4D0", stroke=4, shine=f"M{x - 14},-128V-96")
    d.shape(rrect(-96, -318, 192, 82, 20), "#FFF6E3", "#F3D9AE", stroke=4)
    sign(d)
    d.write(os.path.join(ROOT, "map"), (-150, -326, 300, 340))


def _sign_popcorn(d):
    d.shape(path("M-24,-250L24,-250L18,-290H-18Z"), WHITE, "#E3D9E6", stroke=3,
            inner='<path d="M-8,-250L-6,-290M8,-250L6,-290" stroke="#F0353F" stroke-width="7"/>')
    for x in (-14, 0, 14):
        d.flat(circle(x, -294, 10), "#FFF6E3", 3)
    for x in (-70, 70):
        d.flat(circle(x, -277, 12), "#FFE46A", 3)


def _sign_meatballs(d):
    d.flat(ellipse(0, -266, 40, 12), WHITE, 3)
    for x, y in ((-16, -278), (0, -288), (16, -278)):
        d.shape(circle(x, y, 12), "#B5693A", "#7A3A1E", stroke=3, offset=3)
    d.flat(ellipse(-64, -277, 18, 22), "#F0353F", 3)
    d.flat(ellipse(64, -277, 18, 22), "#F0353F", 3)


def _sign_fruit(d):
    d.shape(ellipse(-20, -278, 26, 20), "#FFB52E", "#F07A1F", stroke=3, offset=3)
    d.shape(path("M20,-254C4,-262 -2,-280 6,-288C14,-296 34,-296 40,-286C46,-276 38,-260 20,-254Z"), "#F5404F",
            "#B52A36", stroke=3, offset=3)
    d.flat(path("M-76,-260Q-60,-300 -40,-296Q-50,-270 -76,-260Z"), "#74CC45", 3)
    d.flat(path("M76,-260Q60,-300 40,-296Q50,-270 76,-260Z"), "#74CC45", 3)


def _sign_waffle(d):
    grid = "".join(f'<path d="M{x},-300V-252" stroke="#C9863A" stroke-width="4"/>' for x in range(-30, 40, 15))
    d.shape(rrect(-40, -300, 80, 50, 10), "#F7C25A", "#C9863A", inner=grid, stroke=3)
    d.flat(circle(-64, -276, 14), "#FF9CC8", 3)
    d.flat(circle(64, -276, 14), "#8F5A3A", 3)

def map_buildings():
    map_building("map_building_cinema", "#3A2A6A", "#25184A", "#F0353F", "#B52A36", _sign_popcorn, door="#F0353F")
    map_building("map_building_trattoria", "#F2A06A", "#D9744A", "#3E9C3E", "#2A6E2E", _sign_meatballs)
    map_building("map_building_fruitbar", "#FFB8C8", "#F28AA8", "#25B0AB", "#16818A", _sign_fruit, door="#E9C06A")
    map_building("map_building_waffles", "#BDEBD6", "#8ACFB2", "#E0458F", "#A62C76", _sign_waffle, door="#E0458F")


# =============================================================================================================
# The restaurant fronts the hub shows beside each kitchen (2400x1440, centred): sky, street, the restaurant with
# its awning and sign, two neighbours and two tables where diners sit. The sky and the street reach past the
# 1920x1080 of a wide screen, so that 20:9 and 4:3 screens see no edge.
# =============================================================================================================

def restaurant_front(folder, name, sky, ground, wall, roof, sign, extras, neighbours):
    d = Drawing(name)
    d.flat(rrect(-1200, -720, 2400, 1440, 0), d.gradient(*sky), 0)
    extras(d, "back")
    d.flat(rrect(-1200, 10, 2400, 710, 0), d.gradient(*ground), 0)
    d.line("M-1200,10H1200", INK, 4, 0.5)
    for y in (120, 260, 420, 600):
        d.line(f"M-1200,{y}H1200", ground[1], 3, 0.6)
    for x, color, shade in neighbours:
        d.shadow(x, 14, 190, 22)
        d.shape(rrect(x - 160, -270, 320, 280, 12), color, shade, stroke=4, shine=f"M{x - 144},-254H{x - 60}")
        d.shape(path(f"M{x - 190},-260L{x},-400L{x + 190},-260Z"), shade, INK, stroke=4, offset=4)
        d.shape(path(f"M{x - 40},10V-110Q{x},-140 {x + 40},-110V10Z"), "#B5693A", "#7A3A1E", stroke=4)
        for wx in (x - 105, x + 105):
            d.shape(rrect(wx - 32, -200, 64, 70, 10), "#FFF3C4", "#F0C96A", stroke=4)
    d.shadow(0, 16, 380, 30)
    d.shape(rrect(-340, -260, 680, 276, 14), wall[0], wall[1], stroke=5, shine="M-320,-240H-120")
    stripes = "".join(f'<path d="M{x},-322L{x + 16},-230" stroke="#FFFFFF" stroke-width="26"/>'
                      for x in range(-380, 400, 64))
    d.shape(path("M-380,-322H380L350,-230Q0,-206 -350,-230Z"), roof[0], roof[1], inner=stripes, stroke=5)
    for x in range(-340, 360, 68):
        d.flat(circle(x, -216, 11), "#FFE46A", 3)
    d.shape(path("M-80,16V-130Q0,-180 80,-130V16Z"), "#B5693A", "#7A3A1E", stroke=5)
    d.flat(circle(50, -50, 8), "#FFCB3D", 3)
    for x in (-230, 230):
        d.shape(rrect(x - 90, -180, 180, 120, 16), "#FFF3C4", "#F0C96A", stroke=5,
                inner=f'<path d="M{x},-180V-60M{x - 90},-120H{x + 90}" stroke="{wall[1]}" stroke-width="8"/>')
    d.shape(rrect(-200, -430, 400, 110, 30), "#FFF6E3", "#F3D9AE", stroke=5)
    d.add(f'<g transform="translate(0 -375) scale(1.9) translate(0 276)">')
    sign(d)
    d.add("</g>")
    extras(d, "front")
    # the two tables between the diners' chairs
    for x in (-440, 440):
        d.shadow(x, 250, 130, 18)
        d.line(f"M{x},240V150", INK, 14)
        d.line(f"M{x},240V150", "#8C9EB3", 8)
        d.shape(ellipse(x, 150, 120, 30), "#FFF6E3", "#E3CDA5", stroke=4)
        d.flat(ellipse(x, 146, 96, 20), "none", 0, f' stroke="{roof[0]}" stroke-width="6"')
    # the diners' stools, under the chairs of the scene
    for x in (-560, -320, 320, 560):
        d.shadow(x, 232, 70, 12)
        for lx in (x - 34, x + 34):
            d.flat(rrect(lx - 6, 170, 12, 62, 5), roof[1], 3)
        d.shape(rrect(x - 56, 150, 112, 26, 12), roof[0], roof[1], stroke=4)
    d.write(folder, (-1200, -720, 2400, 1440))


def restaurant_fronts():
    def cinema(d, layer):
        if layer == "back":
            for x, y in scatter(31, 56, -1190, 1190, -710, -120):
                d.flat(circle(x, y, 3), "#FFF6E3", 0, ' opacity="0.8"')
            d.flat(circle(700, -400, 60), "#FFF3C4", 0)
        else:
            # the films showing, in lit cases on the neighbours' walls
            for x, kind in ((-560, "space"), (560, "love")):
                film_poster(d, x, -200, 140, 200, kind)
    def trattoria(d, layer):
        if layer == "back":
            d.flat(circle(-700, -380, 90), "#FFE08A", 0, ' opacity="0.9"')
        else:
            for x in (-420, 420):
                d.line(f"M{x},-330V-250", INK, 4)
                d.shape(path(f"M{x - 30},-250Q{x - 34},-200 {x},-186Q{x + 34},-200 {x + 30},-250Z"), "#F0353F",
                        "#B52A36", stroke=4)
    def fruitbar(d, layer):
        if layer == "back":
            d.flat(rrect(-1200, -120, 2400, 130, 0), "#25B0AB", 0)
            d.flat(circle(-650, -380, 70), "#FFE46A", 0)
        else:
            for x, s in ((-620, 1), (620, -1)):
                d.line(f"M{x},10Q{x + s * 20},-200 {x + s * 60},-360", "#B5893A", 22)
                for a in (-60, -20, 20, 60):
                    d.flat(path(f"M{x + s * 60},-360q{s * 120},{a - 40} {s * 190},{a + 40}q{-s * 110},-30 {-s * 190},{-a - 40}Z"),
                           "#74CC45", 4)
    def waffles(d, layer):
        if layer == "back":
            for x, y in ((-700, -420), (300, -460), (760, -380)):
                d.flat(ellipse(x, y, 110, 40), "#FFFFFF", 0, ' opacity="0.85"')
        else:
            for x in (-560, 560):
                d.shape(path(f"M{x - 40},-100L{x},20L{x + 40},-100Z"), "#F7C25A", "#C9863A", stroke=4)
                d.shape(circle(x, -130, 50), "#FFB8D2", "#E07AA2", stroke=4)
                d.flat(circle(x + 8, -184, 14), "#F0353F", 3)

    def sign_of(kind):
        def draw(d):
            {"cinema": lambda: _sign_popcorn(d), "trattoria": lambda: _sign_meatballs(d),
             "fruitbar": lambda: _sign_fruit(d), "waffles": lambda: _sign_waffle(d)}[kind]()
        return draw

    restaurant_front(out("w02_c01"), "w2c1_restaurant_front", ("#1F2A5A", "#5A3A8A"), ("#4A3470", "#3C2A58"),
                     ("#3A2A6A", "#25184A"), ("#F0353F", "#B52A36"), sign_of("cinema"), cinema,
                     [(-740, "#6F47CC", "#4A2E90"), (740, "#25B0AB", "#16818A")])
    restaurant_front(out("w02_c02"), "w2c2_restaurant_front", ("#F7B27A", "#FFE0B0"), ("#E9C08A", "#D9A66A"),
                     ("#F2A06A", "#D9744A"), ("#3E9C3E", "#2A6E2E"), sign_of("trattoria"), trattoria,
                     [(-740, "#FFE08A", "#E0A93A"), (740, "#F28AA8", "#C9607E")])
    restaurant_front(out("w02_c03"), "w2c3_restaurant_front", ("#8EDAF0", "#FFE0EA"), ("#FBE7C4", "#F3D9AE"),
                     ("#FFB8C8", "#F28AA8"), ("#25B0AB", "#16818A"), sign_of("fruitbar"), fruitbar,
                     [(-740, "#FFE08A", "#E0A93A"), (740, "#B5DE7A", "#74A83A")])
    restaurant_front(out("w02_c04"), "w2c4_restaurant_front", ("#BDEBF0", "#FFF6E3"), ("#E8ECF6", "#C9D6E3"),
                     ("#BDEBD6", "#8ACFB2"), ("#E0458F", "#A62C76"), sign_of("waffles"), waffles,
                     [(-740, "#FFB8D2", "#E07AA2"), (740, "#FFE08A", "#E0A93A")])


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
