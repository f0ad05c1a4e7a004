#!/usr/bin/env python3
"""Draws the decor of the second world's four restaurant fronts into content/art/w02_c0N/decor/ (names
w2cN_*): the wall and the floor in front of the door (each with a swatch for its card), three posters for the
shop windows (one of them two panes wide), three wall lamps, and the table and the plant that the interior tab
delivers. Run it from the repository root after changing a drawing:

    python3 tools/art/decor_w02.py

Walls and floors are drawn in the front's own coordinates (the pivot is the middle of the front); posters hang
from the middle of their window pane, lamps from their bracket, tables from the middle of the top and plants
stand on the ground.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import svgkit  # noqa: E402
from svgkit import INK, WHITE, Drawing, circle, ellipse, path, rrect

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art")

# The front's wall with its two windows and the door cut out (see restaurant_front in w02_fronts.py).
WALL = ("M-340,-204H340V2Q340,16 326,16H-326Q-340,16 -340,2Z"
        "M-320,-180H-140V-60H-320Z M140,-180H320V-60H140Z M-80,16V-130Q0,-180 80,-130V16Z")
PATIO = "M-150,16H150L262,300H-262Z"


def wall(folder, name, base, shade, pattern):
    d = Drawing(name)
    cid = d.uid("c")
    d.defs.append(f'<clipPath id="{cid}"><path d="{WALL}" clip-rule="evenodd"/></clipPath>')
    d.add(f'<path d="{WALL}" fill="{shade}" fill-rule="evenodd"/>')
    d.add(f'<g clip-path="url(#{cid})"><path d="{WALL}" fill="{base}" fill-rule="evenodd" '
          f'transform="translate(-6 -6)"/>{pattern}</g>')
    d.add(f'<path d="{WALL}" fill="none" stroke="{INK}" stroke-width="5" fill-rule="evenodd"/>')
    d.write(folder, (-344, -208, 688, 228))


def floor(folder, name, base, shade, pattern):
    d = Drawing(name)
    d.shape(path(PATIO), base, shade, stroke=4, inner=pattern, offset=5)
    d.write(folder, (-266, 0, 532, 304))


def swatch(folder, name, base, shade, pattern):
    """The card picture of a wall or a floor: a rounded tile of the surface."""
    d = Drawing(name)
    d.shape(rrect(-60, -60, 120, 120, 18), base, shade, stroke=4, inner=pattern, shine="M-44,-46H-8")
    d.write(folder, (-64, -64, 128, 128))


def stripes(color, step=40, width=14, x0=-360, x1=360, y0=-220, y1=320, opacity=1.0):
    return "".join(f'<path d="M{x},{y0}V{y1}" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'
                   for x in range(x0, x1, step))


def bricks(color, x0=-360, x1=360, y0=-210, y1=30, h=28, w=64):
    out = []
    for row, y in enumerate(range(y0, y1, h)):
        out.append(f'<path d="M{x0},{y}H{x1}" stroke="{color}" stroke-width="3"/>')
        shift = 0 if row % 2 else w // 2
        for x in range(x0 + shift, x1, w):
            out.append(f'<path d="M{x},{y}V{y + h}" stroke="{color}" stroke-width="3"/>')
    return "".join(out)


def checks(a, b, size=40, x0=-280, x1=280, y0=0, y1=310):
    out = []
    for i, y in enumerate(range(y0, y1, size)):
        for j, x in enumerate(range(x0, x1, size)):
            out.append(f'<rect x="{x}" y="{y}" width="{size}" height="{size}" fill="{a if (i + j) % 2 else b}"/>')
    return "".join(out)


def paving(color, y0=0, y1=310):
    out = []
    for row, y in enumerate(range(y0, y1, 36)):
        out.append(f'<path d="M-280,{y}H280" stroke="{color}" stroke-width="3"/>')
        for x in range(-280 + (row % 2) * 30, 280, 60):
            out.append(f'<path d="M{x},{y}V{y + 36}" stroke="{color}" stroke-width="3"/>')
    return "".join(out)


def poster(folder, name, paper, paper_shade, draw, wide=False):
    """A poster 76 x 96 (two panes wide: 166) hanging from the middle of its (left) pane."""
    svgkit.poster(folder, name, paper, paper_shade, draw, 76, 166 if wide else 76, 96, 8, 4)


def lamp(folder, name, draw):
    d = Drawing(name)
    d.line("M-2,0H22", INK, 9)
    d.line("M-2,0H22", "#8C9EB3", 5)
    d.line("M12,0V22", INK, 5)
    draw(d)
    d.write(folder, (-44, -8, 100, 128))


def table(folder, name, top, top_shade, cloth, cloth_shade, trim):
    d = Drawing(name)
    d.shape(path("M-64,10L-80,92Q0,104 80,92L64,10Z"), cloth, cloth_shade, stroke=4,
            inner=f'<path d="M-80,84Q0,96 80,84" stroke="{trim}" stroke-width="8"/>')
    d.shape(ellipse(0, 0, 126, 33), top, top_shade, stroke=4, shine="M-90,-12Q-40,-26 10,-26")
    d.flat(ellipse(0, -3, 100, 21), "none", 0, f' stroke="{cloth}" stroke-width="6"')
    d.write(folder, (-132, -38, 264, 146))


def plant(folder, name, pot, pot_shade, leaves):
    d = Drawing(name)
    d.shadow(0, 0, 52, 10)
    leaves(d)
    d.shape(path("M-34,-58H34L26,-4Q0,4 -26,-4Z"), pot, pot_shade, stroke=4, shine="M-24,-48V-18")
    d.shape(rrect(-40, -66, 80, 16, 6), pot, pot_shade, stroke=4, offset=3)
    d.write(folder, (-80, -154, 160, 164))


def fern(color, shade):
    def draw(d):
        for a in (-60, -35, -12, 12, 35, 60):
            d.add(f'<g transform="translate(0 -62) rotate({a})">')
            d.shape(path("M-9,0Q-16,-50 0,-86Q16,-50 9,0Z"), color, shade, stroke=3, offset=3)
            d.add("</g>")
    return draw


def tree(trunk, crown, shade, fruit):
    def draw(d):
        d.line("M0,-60V-104", INK, 14)
        d.line("M0,-60V-104", trunk, 8)
        d.shape(circle(0, -118, 34), crown, shade, stroke=4, shine="M-20,-132Q-12,-142 0,-144")
        for x, y in ((-16, -112), (12, -124), (8, -102)):
            d.flat(circle(x, y, 6), fruit, 3)
    return draw


def broad(color, shade, flower=None):
    def draw(d):
        for x, a in ((-26, -30), (26, 30), (0, 0)):
            d.add(f'<g transform="translate({x / 2} -62) rotate({a})">')
            d.shape(path("M0,0Q-30,-40 0,-82Q30,-40 0,0Z"), color, shade, stroke=3, offset=3,
                    inner=f'<path d="M0,-4V-76" stroke="{shade}" stroke-width="3"/>')
            d.add("</g>")
        if flower:
            for x, y in ((-30, -120), (30, -118), (0, -142)):
                d.line(f"M0,-64L{x},{y}", "#3E9C3E", 4)
                d.flat(circle(x, y, 13), flower, 3)
                d.flat(circle(x, y, 5), "#FFCB3D", 0)
    return draw


def globe(color, shade):
    def draw(d):
        d.shape(circle(12, 52, 30), color, shade, stroke=4, shine="M-4,38Q2,28 12,26")
        d.flat(rrect(2, 18, 20, 10, 3), "#8C9EB3", 3)
    return draw


def lantern(frame, glass):
    def draw(d):
        d.shape(path("M-8,28H32L26,92H-2Z"), glass, "#F0C96A", stroke=4,
                inner=f'<path d="M12,28V92" stroke="{frame}" stroke-width="5"/>')
        d.shape(path("M-14,22H38L28,30H-4Z"), frame, INK, stroke=3, offset=2)
        d.shape(rrect(-4, 90, 32, 10, 4), frame, INK, stroke=3, offset=2)
    return draw


def shaped(outline, color, shade, mark=""):
    def draw(d):
        d.line("M12,22V34", INK, 4)
        d.shape(path(outline), color, shade, stroke=4, inner=mark)
    return draw


STAR = "M12,34L20,54L42,56L25,70L31,92L12,80L-7,92L-1,70L-18,56L4,54Z"


def cinema(f):
    wall(f, "w2c1_wall_default", "#3A2A6A", "#25184A", stripes("#4A3A80", 56, 6, opacity=0.6))
    wall(f, "w2c1_wall_velvet", "#D24B45", "#9A2E34", stripes("#B52A36", 48, 18))
    swatch(f, "w2c1_wall_default_card", "#3A2A6A", "#25184A", stripes("#4A3A80", 28, 5, -70, 80, -70, 70))
    swatch(f, "w2c1_wall_velvet_card", "#D24B45", "#9A2E34", stripes("#B52A36", 24, 10, -70, 80, -70, 70))
    floor(f, "w2c1_floor_default", "#5A4480", "#46346A", paving("#3C2A58"))
    floor(f, "w2c1_floor_carpet", "#E0454F", "#B52A36",
          '<path d="M-120,16L-214,300M120,16L214,300" stroke="#FFCB3D" stroke-width="10"/>')
    swatch(f, "w2c1_floor_default_card", "#5A4480", "#46346A", paving("#3C2A58", -70, 70))
    swatch(f, "w2c1_floor_carpet_card", "#E0454F", "#B52A36",
           '<path d="M-36,-70V70M36,-70V70" stroke="#FFCB3D" stroke-width="9"/>')

    def star(d, cx):
        d.shape(path("M0,-30L9,-10L30,-8L14,6L19,28L0,16L-19,28L-14,6L-30,-8L-9,-10Z").replace(
            "/>", f' transform="translate({cx} -4)"/>'), "#FFE46A", "#F0991F", stroke=3, offset=3)

    def reel(d, cx):
        d.shape(circle(cx, -6, 26), "#C9D6E3", "#8C9EB3", stroke=4)
        for dx, dy in ((0, -14), (12, 4), (-12, 4)):
            d.flat(circle(cx + dx, -6 + dy, 6), "#1F2A5A", 3)
        d.line(f"M{cx - 26},30H{cx + 26}", "#1F2A5A", 8)

    def tickets(d, cx):
        for dx, a, c, s in ((-36, -8, "#FFCB3D", "#F0991F"), (32, 8, "#F7705A", "#D24B45")):
            d.add(f'<g transform="translate({cx + dx} -2) rotate({a})">')
            d.shape(rrect(-34, -20, 68, 40, 6), c, s, stroke=3, offset=3,
                    inner='<path d="M14,-20V20" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="5 5"/>')
            d.add("</g>")

    poster(f, "w2c1_poster_star", "#1F4560", "#16324A", star)
    poster(f, "w2c1_poster_reel", "#F0353F", "#B52A36", reel)
    poster(f, "w2c1_poster_tickets_wide", "#6F47CC", "#4A2E90", tickets, wide=True)
    lamp(f, "w2c1_lamp_default", globe("#FFF3C4", "#F0C96A"))
    lamp(f, "w2c1_lamp_marquee", lantern("#F0353F", "#FFF3C4"))
    lamp(f, "w2c1_lamp_star", shaped(STAR, "#FFE46A", "#F0991F"))
    table(f, "w2c1_table_stripe", "#FFF6E3", "#E3CDA5", "#F0353F", "#B52A36", "#FFFFFF")
    plant(f, "w2c1_plant_fern", "#6F47CC", "#4A2E90", fern("#74CC45", "#3E9C3E"))


def trattoria(f):
    wall(f, "w2c2_wall_default", "#F2A06A", "#D9744A", "")
    wall(f, "w2c2_wall_brick", "#D9744A", "#B5693A", bricks("#F3D9AE"))
    swatch(f, "w2c2_wall_default_card", "#F2A06A", "#D9744A", "")
    swatch(f, "w2c2_wall_brick_card", "#D9744A", "#B5693A", bricks("#F3D9AE", -70, 70, -70, 70, 24, 40))
    floor(f, "w2c2_floor_default", "#E9C08A", "#D9A66A", paving("#C98F56"))
    floor(f, "w2c2_floor_checks", "#FFF6E3", "#E3CDA5", checks("#F0353F", "#FFF6E3"))
    swatch(f, "w2c2_floor_default_card", "#E9C08A", "#D9A66A", paving("#C98F56", -70, 70))
    swatch(f, "w2c2_floor_checks_card", "#FFF6E3", "#E3CDA5", checks("#F0353F", "#FFF6E3", 30, -70, 70, -70, 70))

    def pasta(d, cx):
        d.line(f"M{cx},-34V26", "#8C9EB3", 6)
        for dx in (-8, 0, 8):
            d.line(f"M{cx + dx},-34V-18", "#8C9EB3", 4)
        d.add(f'<path d="M{cx - 22},-6Q{cx},-26 {cx + 22},-6Q{cx},12 {cx - 22},-6Z" fill="#FFCB3D" stroke="{INK}" '
              'stroke-width="3"/>')

    def tomato(d, cx):
        d.shape(circle(cx, 2, 24), "#F7705A", "#D24B45", stroke=4, shine=f"M{cx - 12},-8Q{cx - 6},-16 {cx + 2},-16")
        d.flat(path(f"M{cx - 12},-22L{cx},-14L{cx + 12},-22L{cx + 4},-24L{cx},-32L{cx - 4},-24Z"), "#74CC45", 3)

    def flag(d, cx):
        for i, c in enumerate(("#3E9C3E", "#FFF6E3", "#F0353F")):
            d.flat(rrect(cx - 66 + i * 44, -34, 44, 60, 0), c, 0)
        d.flat(rrect(cx - 66, -34, 132, 60, 6), "none", 3)
        d.shape(circle(cx, -4, 18), "#A0583A", "#7A3A1E", stroke=3, offset=3)

    poster(f, "w2c2_poster_pasta", "#FFF6E3", "#F3D9AE", pasta)
    poster(f, "w2c2_poster_tomato", "#74CC45", "#3E9C3E", tomato)
    poster(f, "w2c2_poster_flag_wide", "#F3D9AE", "#E9A55C", flag, wide=True)
    lamp(f, "w2c2_lamp_default", globe("#FFF3C4", "#F0C96A"))
    lamp(f, "w2c2_lamp_lantern", lantern("#3E9C3E", "#FFF3C4"))
    lamp(f, "w2c2_lamp_chili", shaped("M4,34Q28,30 30,52Q30,80 10,96Q18,70 6,54Q0,44 4,34Z", "#F0353F", "#B52A36"))
    table(f, "w2c2_table_checks", "#FFF6E3", "#E3CDA5", "#F0353F", "#B52A36", "#FFF6E3")
    plant(f, "w2c2_plant_olive", "#E9A55C", "#B5693A", tree("#7A3A1E", "#8FBF5A", "#5E8A34", "#4A2638"))


def fruitbar(f):
    wall(f, "w2c3_wall_default", "#FFB8C8", "#F28AA8", "")
    wall(f, "w2c3_wall_bamboo", "#E8C878", "#C9A04A", stripes("#B5893A", 34, 5))
    swatch(f, "w2c3_wall_default_card", "#FFB8C8", "#F28AA8", "")
    swatch(f, "w2c3_wall_bamboo_card", "#E8C878", "#C9A04A", stripes("#B5893A", 20, 4, -70, 80, -70, 70))
    floor(f, "w2c3_floor_default", "#FBE7C4", "#F3D9AE", paving("#E3C79A"))
    floor(f, "w2c3_floor_deck", "#E9A55C", "#B5693A",
          "".join(f'<path d="M-280,{y}H280" stroke="#B5693A" stroke-width="4"/>' for y in range(40, 310, 40)))
    swatch(f, "w2c3_floor_default_card", "#FBE7C4", "#F3D9AE", paving("#E3C79A", -70, 70))
    swatch(f, "w2c3_floor_deck_card", "#E9A55C", "#B5693A",
           "".join(f'<path d="M-70,{y}H70" stroke="#B5693A" stroke-width="4"/>' for y in range(-50, 70, 26)))

    def mango(d, cx):
        d.shape(path(f"M{cx - 20},20Q{cx - 30},-18 {cx},-28Q{cx + 28},-30 {cx + 22},4Q{cx + 12},30 {cx - 20},20Z"),
                "#FFCB3D", "#F0991F", stroke=4, shine=f"M{cx - 16},0Q{cx - 14},-16 {cx - 2},-22")
        d.flat(path(f"M{cx},-28Q{cx + 6},-40 {cx + 18},-38Q{cx + 12},-30 {cx},-28Z"), "#74CC45", 3)

    def hibiscus(d, cx):
        for a in range(0, 360, 72):
            d.add(f'<g transform="translate({cx} -4) rotate({a})">')
            d.shape(ellipse(0, -16, 12, 16), "#F7705A", "#D24B45", stroke=3, offset=2)
            d.add("</g>")
        d.flat(circle(cx, -4, 6), "#FFCB3D", 3)

    def waves(d, cx):
        d.flat(circle(cx, -10, 22), "#FFCB3D", 3)
        for y, c in ((8, "#25B0AB"), (24, "#16818A")):
            d.add(f'<path d="M{cx - 76},{y}Q{cx - 57},{y - 12} {cx - 38},{y}T{cx},{y}T{cx + 38},{y}T{cx + 76},{y}'
                  f'V40H{cx - 76}Z" fill="{c}" stroke="{INK}" stroke-width="3"/>')

    poster(f, "w2c3_poster_mango", "#25B0AB", "#16818A", mango)
    poster(f, "w2c3_poster_hibiscus", "#FFF6E3", "#F3D9AE", hibiscus)
    poster(f, "w2c3_poster_waves_wide", "#FFE0EA", "#F3BFD0", waves, wide=True)
    lamp(f, "w2c3_lamp_default", globe("#FFF3C4", "#F0C96A"))
    lamp(f, "w2c3_lamp_shell", shaped("M-10,40Q12,20 34,40L28,80Q12,90 -4,80Z", "#FFB8C8", "#F28AA8",
                                      '<path d="M12,32V84M0,40L4,82M24,40L20,82" stroke="#F28AA8" stroke-width="3"/>'))
    lamp(f, "w2c3_lamp_pineapple", shaped("M-6,56Q-8,34 12,34Q32,34 30,56Q32,92 12,94Q-8,92 -6,56Z", "#FFCB3D",
                                          "#F0991F", '<path d="M-6,50L30,86M30,50L-6,86" stroke="#F0991F" '
                                          'stroke-width="3"/>'))
    table(f, "w2c3_table_wicker", "#E9C878", "#C9A04A", "#25B0AB", "#16818A", "#FFF6E3")
    plant(f, "w2c3_plant_monstera", "#FFF6E3", "#E3CDA5", broad("#3E9C3E", "#2A6E2E"))


def waffles(f):
    wall(f, "w2c4_wall_default", "#BDEBD6", "#8ACFB2", "")
    wall(f, "w2c4_wall_candy", "#FFD1E0", "#F2A6BF", stripes("#FFFFFF", 44, 16, opacity=0.8))
    swatch(f, "w2c4_wall_default_card", "#BDEBD6", "#8ACFB2", "")
    swatch(f, "w2c4_wall_candy_card", "#FFD1E0", "#F2A6BF", stripes("#FFFFFF", 28, 10, -70, 80, -70, 70, 0.8))
    floor(f, "w2c4_floor_default", "#E8ECF6", "#C9D6E3", paving("#B9C6DE"))
    floor(f, "w2c4_floor_tiles", "#FFF6E3", "#E3CDA5", checks("#E0458F", "#FFF6E3"))
    swatch(f, "w2c4_floor_default_card", "#E8ECF6", "#C9D6E3", paving("#B9C6DE", -70, 70))
    swatch(f, "w2c4_floor_tiles_card", "#FFF6E3", "#E3CDA5", checks("#E0458F", "#FFF6E3", 30, -70, 70, -70, 70))

    def cone(d, cx):
        d.shape(path(f"M{cx - 16},-2L{cx},34L{cx + 16},-2Z"), "#F7C25A", "#C9863A", stroke=3, offset=3)
        d.shape(circle(cx, -14, 18), "#FFB8D2", "#E07AA2", stroke=3, offset=3)
        d.flat(circle(cx + 4, -34, 6), "#F0353F", 3)

    def waffle(d, cx):
        grid = "".join(f'<path d="M{cx + v},-28V20M{cx - 24},{v - 4}H{cx + 24}" stroke="#C9863A" stroke-width="3"/>'
                       for v in (-12, 0, 12))
        d.shape(rrect(cx - 24, -28, 48, 48, 8), "#F7C25A", "#C9863A", stroke=4, inner=grid, offset=3)

    def shakes(d, cx):
        for dx, c, s in ((-34, "#FFB8D2", "#E07AA2"), (34, "#A0583A", "#7A3A1E")):
            x = cx + dx
            d.shape(path(f"M{x - 18},-24H{x + 18}L{x + 12},32H{x - 12}Z"), c, s, stroke=3, offset=3)
            d.flat(ellipse(x, -26, 20, 8), "#FFFFFF", 3)
            d.line(f"M{x + 6},-26L{x + 14},-42", "#F7705A", 5)

    poster(f, "w2c4_poster_cone", "#8EDAF0", "#5BC4D0", cone)
    poster(f, "w2c4_poster_waffle", "#FFF6E3", "#F3D9AE", waffle)
    poster(f, "w2c4_poster_shakes_wide", "#BDEBD6", "#8ACFB2", shakes, wide=True)
    lamp(f, "w2c4_lamp_default", globe("#FFF3C4", "#F0C96A"))
    lamp(f, "w2c4_lamp_cherry", shaped("M-8,64Q-8,44 12,44Q32,44 32,64Q32,86 12,86Q-8,86 -8,64Z", "#F0353F",
                                       "#B52A36", '<path d="M12,44Q14,30 24,24" stroke="#3E9C3E" stroke-width="4"/>'))
    lamp(f, "w2c4_lamp_cupcake", shaped("M-10,60H34L28,92H-4Z M-12,60Q-12,36 12,34Q36,36 36,60Z", "#FFB8D2",
                                        "#E07AA2"))
    table(f, "w2c4_table_sundae", "#FFF6E3", "#E3CDA5", "#E0458F", "#A62C76", "#FFF6E3")
    plant(f, "w2c4_plant_tulips", "#FFB8D2", "#E07AA2", broad("#74CC45", "#3E9C3E", "#F0353F"))


FRONTS = {"w02_c01": cinema, "w02_c02": trattoria, "w02_c03": fruitbar, "w02_c04": waffles}

if __name__ == "__main__":
    for cuisine in sys.argv[1:] or FRONTS:
        folder = os.path.join(ROOT, cuisine, "decor")
        FRONTS[cuisine](folder)
        print(cuisine, len(os.listdir(folder)), "decor sprites")
