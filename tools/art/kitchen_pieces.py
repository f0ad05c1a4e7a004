"""Pieces the kitchens of the second world share: dishware, topping marks, appliances, counters and rooms.
Each takes a Drawing and adds to it; sizes are authored px (1920x1080 screen scale), y down, (0, 0) the pivot."""

import random

from svgkit import INK, circle, ellipse, path, rrect

WHITE = "#FFFFFF"


# ---- dishware -------------------------------------------------------------------------------------------------

def plate(d, rx=70, ry=26, y=18, rim="#5BC4D0"):
    d.flat(ellipse(0, y + 6, rx - 4, ry - 1), "#B9C6DE", 3.5)
    d.flat(ellipse(0, y, rx, ry), WHITE, 3.5)
    d.flat(ellipse(0, y, rx - 8, ry - 6), "none", 0, f' stroke="{rim}" stroke-width="3"')
    d.flat(ellipse(0, y + 2, rx - 24, ry - 12), "#EEF1F8", 0)


def bowl(d, color, shade, y=10, w=62, depth=42):
    d.shape(path(f"M{-w},{y}Q{-w},{y + depth} 0,{y + depth}Q{w},{y + depth} {w},{y}Z"), color, shade,
            shine=f"M{-w + 14},{y + 10}Q{-w + 18},{y + 26} {-w + 34},{y + 32}")
    d.flat(ellipse(0, y, w, 12), shade, 3.5)


def paper_boat(d, color, shade, y=14, w=66):
    d.shape(path(f"M{-w},{y - 8}L{w},{y - 8}L{w - 12},{y + 30}L{-w + 12},{y + 30}Z"), color, shade,
            inner=f'<path d="M{-w},{y + 8}H{w}" stroke="{WHITE}" stroke-width="5" opacity="0.5"/>')


# ---- topping marks: each reads at a glance, by colour and by shape ------------------------------------------

def salt(d, pts):
    # Big sky-blue crystals with a glint, so that salt reads on a white food at order-bubble size.
    for x, y in pts:
        d.flat(path(f"M{x},{y - 11}L{x + 11},{y}L{x},{y + 11}L{x - 11},{y}Z"), "#8EDAF0", 3)
        d.flat(path(f"M{x - 3},{y - 5}L{x},{y - 8}L{x + 3},{y - 5}L{x},{y - 2}Z"), "#FFFFFF", 0)


def honey_drop(d, x, y):
    # A big glossy drop of honey, so that a honey topping reads on orange food at order-bubble size.
    d.shape(path(f"M{x},{y - 20}Q{x + 15},{y - 2} {x + 11},{y + 8}Q{x},{y + 19} {x - 11},{y + 8}"
                 f"Q{x - 15},{y - 2} {x},{y - 20}Z"), "#FFD23D", "#E08A1F", stroke=3, offset=3)
    d.flat(ellipse(x - 4, y + 2, 3, 6), "#FFFFFF", 0, ' opacity="0.85"')


def drizzle(d, color, shade, x0, x1, y, amp=8, width=7):
    n = 5
    step = (x1 - x0) / n
    pts = " ".join(f"{x0 + i * step + step / 2},{y + (amp if i % 2 else -amp)}" for i in range(n))
    dd = f"M{x0},{y} Q{pts} {x1},{y}"
    # A zig-zag of loops: the ink under, the colour over, a light line on top.
    zig = f"M{x0},{y}" + "".join(
        f" Q{x0 + i * step + step / 2},{y + (amp * 2 if i % 2 else -amp * 2)} {x0 + (i + 1) * step},{y}"
        for i in range(n))
    d.line(zig, INK, width + 4)
    d.line(zig, shade, width)
    d.line(zig, color, width - 3)
    del dd


def dollop(d, x, y, color=WHITE, shade="#E4DCD2", r=17):
    d.shape(path(f"M{x - r},{y + 6}Q{x - r},{y - 8} {x - 6},{y - 9}Q{x - 4},{y - r - 4} {x + 4},{y - r}"
                 f"Q{x + r - 2},{y - 10} {x + r},{y + 6}Z"), color, shade, stroke=3, offset=3)


def leaves(d, pts, color="#5FBF3A", shade="#2F8A34"):
    for x, y, a in pts:
        d.shape(path("M-11,0Q0,-10 11,0Q0,10 -11,0Z").replace("/>", f' transform="translate({x} {y}) rotate({a})"/>'),
                color, shade, stroke=2.5, offset=2)
        d.line(f"M{x - 8},{y}L{x + 8},{y}", shade, 1.5)


def crumbs(d, pts, color="#93C947", shade="#5E9A2C"):
    for x, y in pts:
        d.flat(path(f"M{x - 5},{y}L{x},{y - 5}L{x + 6},{y - 1}L{x + 2},{y + 5}Z"), color, 2)


def shavings(d, pts, color="#FFF0B0"):
    for x, y, a in pts:
        d.flat(rrect(-9, -3, 18, 6, 3).replace("/>", f' transform="translate({x} {y}) rotate({a})"/>'), color, 2)


def scatter(seed, n, x0, x1, y0, y1):
    r = random.Random(seed)
    return [(round(r.uniform(x0, x1), 1), round(r.uniform(y0, y1), 1)) for _ in range(n)]


# ---- drinks --------------------------------------------------------------------------------------------------

def tall_glass(d, liquid, shade, top=-62, foam=None, straw="#F7705A", extra=None):
    d.shadow(0, 46, 40, 9)
    d.line(f"M10,{top - 34}L2,{top + 30}", INK, 10)
    d.line(f"M10,{top - 34}L2,{top + 30}", straw, 6)
    d.shape(path(f"M-30,{top}L30,{top}L24,44Q0,52 -24,44Z"), liquid, shade,
            shine=f"M-20,{top + 12}L-16,30")
    if foam:
        d.shape(path(f"M-34,{top + 2}Q-36,{top - 22} -12,{top - 20}Q0,{top - 34} 14,{top - 20}"
                     f"Q36,{top - 22} 34,{top + 2}Z"), foam[0], foam[1], stroke=3.5, offset=4)
    if extra:
        extra(d)


def paper_cup(d, stripe, liquid_lid="#FFFFFF", top=-56, straw="#F7705A", dome=None):
    d.shadow(0, 46, 38, 9)
    if dome:
        d.shape(path(f"M-34,{top}Q-34,{top - 42} 0,{top - 44}Q34,{top - 42} 34,{top}Z"), dome[0], dome[1],
                stroke=3.5, offset=5, shine=f"M-22,{top - 12}Q-20,{top - 30} -6,{top - 34}")
    d.line(f"M8,{top - (62 if dome else 40)}L2,{top}", INK, 10)
    d.line(f"M8,{top - (62 if dome else 40)}L2,{top}", straw, 6)
    stripes = "".join(f'<path d="M{x},{top}L{x - 3},50" stroke="{stripe}" stroke-width="11"/>'
                      for x in (-18, 4, 26))
    d.shape(path(f"M-32,{top}L32,{top}L25,44Q0,50 -25,44Z"), WHITE, "#DCD6E4", inner=stripes,
            shine=f"M-22,{top + 12}L-18,28")
    d.flat(rrect(-36, top - 8, 72, 12, 6), liquid_lid, 3.5)


# ---- appliances and furniture --------------------------------------------------------------------------------

def standing_shadow(d, w, y=0):
    d.shadow(0, y, w * 0.62, 16)


def cabinet(d, w, h, body, shade, y0=0, feet="#1F4560"):
    """A standing body from y0 up to y0 - h, with a lip and two feet."""
    d.flat(rrect(-w / 2 + 14, y0 - 10, 18, 18, 5), feet, 3)
    d.flat(rrect(w / 2 - 32, y0 - 10, 18, 18, 5), feet, 3)
    d.shape(rrect(-w / 2, y0 - h, w, h - 6, 18), body, shade,
            shine=f"M{-w / 2 + 16},{y0 - h + 26}L{-w / 2 + 16},{y0 - 30}", stroke=4)


def knob(d, x, y, color="#FFF6E3"):
    d.flat(circle(x, y, 11), color, 3)
    d.line(f"M{x},{y}L{x + 5},{y - 7}", INK, 3)


def level_marks(d, level, x, y, color="#FFCB3D"):
    """Upgrades show on the station: one or two stars on its front."""
    for i in range(level - 1):
        cx = x + i * 30 - (level - 2) * 15
        pts = []
        for k in range(10):
            r = 13 if k % 2 == 0 else 6
            import math
            a = -math.pi / 2 + k * math.pi / 5
            pts.append(f"{cx + r * math.cos(a):.1f},{y + r * math.sin(a):.1f}")
        d.flat(path("M" + " L".join(pts) + "Z"), color, 3)


def crate(d, w=150, h=70, wood="#E9A55C", shade="#B5693A", label=None):
    standing_shadow(d, w, 4)
    d.shape(rrect(-w / 2, -h, w, h, 10), wood, shade,
            inner=f'<path d="M{-w / 2},{-h / 2}H{w / 2}" stroke="{shade}" stroke-width="5"/>', stroke=4,
            shine=f"M{-w / 2 + 12},{-h + 12}H{-w / 4}")
    if label:
        d.flat(rrect(-34, -h / 2 - 16, 68, 32, 8), "#1F4560", 3)


def board(d, w, wood="#E9A55C", shade="#B5693A"):
    d.shadow(0, 22, w / 2 + 10, 14)
    d.shape(rrect(-w / 2, -18, w, 40, 16), wood, shade, stroke=4,
            shine=f"M{-w / 2 + 20},-8H{-w / 2 + 90}")


def trash_bin(d, body, shade, lid, mark):
    standing_shadow(d, 120)
    d.shape(path("M-52,-150L52,-150L44,-6Q0,4 -44,-6Z"), body, shade, stroke=4,
            shine="M-38,-136L-32,-20")
    d.shape(rrect(-60, -172, 120, 28, 12), lid, shade, stroke=4)
    d.flat(rrect(-18, -186, 36, 18, 8), lid, 3.5)
    d.flat(circle(0, -80, 26), "#FFF6E3", 3.5)
    mark(d)


def seat(d, wood, shade, cushion, cushion_shade):
    d.shadow(0, 2, 62, 12)
    for x in (-40, 40):
        d.flat(rrect(x - 7, -70, 14, 72, 6), shade, 3)
    d.shape(rrect(-56, -92, 112, 28, 12), cushion, cushion_shade, stroke=3.5, shine="M-40,-84H10")


def back_counter(d, w, h, top, top_shade, body, body_shade, handle="#FFCB3D"):
    """A 9-slice counter: the top and lip over a cabinet with drawers; the middle stretches."""
    d.shape(rrect(-w / 2, -h / 2 + 34, w, h - 34, 14), body, body_shade, stroke=4)
    for x in (-w / 4, w / 4):
        d.flat(rrect(x - 18, -h / 2 + 64, 36, 10, 5), handle, 2.5)
    d.shape(rrect(-w / 2 - 6, -h / 2, w + 12, 40, 14), top, top_shade, stroke=4,
            shine=f"M{-w / 2 + 16},{-h / 2 + 12}H{w / 2 - 16}")
