#!/usr/bin/env python3
"""Draws the avatar's expression pictures: every state slot of the eyes, eyebrows and mouth, in the three drawing
families (basic, Chinese-style almond eyes, African-style round eyes and full lips). Eyes are dark lid lines over the
rig's eyeballs; eyebrows and lips are white shapes with a dark outline, tinted by the slot colour.

    tools/art/avatar_expressions.py [OUT_DIR]   (default content/art/avatar_screens/expressions)
"""
import json
import os
import sys

INK = "#4A2638"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FAMILIES = {"1_basic": "basic", "2_chinese": "chinese", "3_african": "african"}


def svg(width, height, top, body, pivot_y):
    left = -width / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left:g} {top:g} {width} {height}" data-pivot="0.5000 {pivot_y:.4f}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n{body}</svg>\n')


def mirror(path_for_side):
    return path_for_side(-1) + path_for_side(1)


# Eyes: 124 x 40 around the face point 6 px below the face bone; the eyeballs sit at x = +-34, y = +8.
def eye_lid(family, lift, squint=0.0, tilt=0.0, lash=True, under=False):
    width = {"basic": 5, "chinese": 4, "african": 6}[family]
    half = {"basic": 21, "chinese": 23, "african": 19}[family]
    height = {"basic": 30, "chinese": 18, "african": 34}[family] * lift

    def side(s):
        cx, y = 34 * s, 8 + squint
        x0, x1 = cx - half, cx + half
        peak = y - height
        # The outer corner rises with a positive tilt (firm, angry) and drops with a negative one (sad).
        out = (f'  <path d="M{x0:g},{y - tilt * (s < 0):g}Q{cx:g},{peak:g} {x1:g},{y - tilt * (s > 0):g}" '
               f'fill="none" stroke="{INK}" stroke-width="{width}"/>\n')
        if lash:
            ox = cx + (half + 4) * s
            out += f'  <path d="M{cx + (half - 4) * s:g},{y - 11:g}L{ox:g},{y - 17:g}" stroke="{INK}" stroke-width="4"/>\n'
            if family == "chinese":
                out += f'  <path d="M{cx + half * s:g},{y:g}L{cx + (half + 4) * s:g},{y - 5:g}" stroke="{INK}" stroke-width="3"/>\n'
            if family == "african":
                out += f'  <path d="M{cx + (half - 10) * s:g},{y - 17:g}L{cx + (half - 6) * s:g},{y - 24:g}" stroke="{INK}" stroke-width="3.5"/>\n'
        if under:
            out += (f'  <path d="M{x0 + 6:g},{y + 12:g}Q{cx:g},{y + 18:g} {x1 - 6:g},{y + 12:g}" fill="none" '
                    f'stroke="{INK}" stroke-width="3"/>\n')
        return out

    return mirror(side)


def eye_arc(family, down):
    """A closed or laughing eye: one arc, opening up (laughing) or down (closed)."""
    width = {"basic": 5, "chinese": 4, "african": 6}[family]
    half = {"basic": 17, "chinese": 20, "african": 15}[family]

    def side(s):
        cx = 34 * s
        y = 10
        bend = 10 if down else -12
        return (f'  <path d="M{cx - half:g},{y:g}Q{cx:g},{y + bend:g} {cx + half:g},{y:g}" fill="none" '
                f'stroke="{INK}" stroke-width="{width}"/>\n')

    return mirror(side)


EYES = {
    "EYES BASIC": lambda f: eye_lid(f, 1.0),
    "EYES HALF CLOSE": lambda f: eye_lid(f, 0.25, squint=2),
    "EYES CLOSE": lambda f: eye_arc(f, True),
    "SAD EYES": lambda f: eye_lid(f, 0.8, tilt=-6),
    "SHOCKED EYES": lambda f: eye_lid(f, 1.35, under=True),
    "SUPRISED EYES": lambda f: eye_lid(f, 1.25),
    "THINKING EYES": lambda f: eye_lid(f, 0.55, squint=1, tilt=3),
    "WORRIED EYES": lambda f: eye_lid(f, 0.9, tilt=-4, under=True),
    "LAUGHING_ELATED EYES": lambda f: eye_arc(f, False),
    "HAPPY EYES": lambda f: eye_lid(f, 0.7, under=True),
    "FIRM EYES": lambda f: eye_lid(f, 0.45, tilt=5, lash=False),
    "CURIOUS EYES": lambda f: eye_lid(f, 1.15, tilt=2),
    "BASIC EYES": lambda f: eye_lid(f, 1.0, lash=False),
    "ATTITUDE EYES": lambda f: eye_lid(f, 0.4, tilt=-2),
    "ANGRY EYES": lambda f: eye_lid(f, 0.6, tilt=9, lash=False),
}


# Eyebrows: 124 x 26, the face point 24 px above the face bone.
def brows(family, inner, outer, arch=0.0):
    outline = {"basic": 12, "chinese": 9, "african": 15}[family]
    fill = outline - 6

    def side(s):
        x_in, x_out = 18 * s, 50 * s
        mid = 34 * s
        y_in, y_out = inner, outer
        d = f"M{x_in:g},{y_in:g}Q{mid:g},{(y_in + y_out) / 2 - arch:g} {x_out:g},{y_out:g}"
        return (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{outline}"/>\n'
                f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{fill}"/>\n')

    return mirror(side)


EYEBROWS = {
    "EYEBROWS BASIC": lambda f: brows(f, 0, -4),
    "ANGRY EYEBROWS": lambda f: brows(f, 4, -6),
    "SAD EYEBROWS": lambda f: brows(f, -6, 2),
    "SHOCKED EYEBROWS": lambda f: brows(f, -7, -7, arch=4),
    "SUPRISED EYEBROWS": lambda f: brows(f, -5, -5, arch=5),
    "THINKING EYEBROWS": lambda f: brows(f, -3, -1, arch=2),
    "WORRIED EYEBROWS": lambda f: brows(f, -5, 1, arch=1),
    "LAUGHING_ELATED EYEBROWS": lambda f: brows(f, -3, -3, arch=4),
    "HAPPY EYEBROWS": lambda f: brows(f, -2, -2, arch=3),
    "FIRM EYEBROWS": lambda f: brows(f, 2, -2),
    "CURIOUS EYEBROWS": lambda f: brows(f, -1, -6, arch=2),
    "ATTITUDE EYEBROWS": lambda f: brows(f, 3, -5, arch=1),
}


# Lips: 48 x 30, the face point 52 px below the face bone.
def mouth(family, kind):
    outline = {"basic": 7, "chinese": 6, "african": 9}[family]
    half = {"basic": 16, "chinese": 13, "african": 18}[family]
    full = {"basic": 0, "chinese": -1, "african": 3}[family]
    if kind in ("O", "o"):
        r = (8 if kind == "O" else 5) + full / 2
        return (f'  <ellipse cx="0" cy="4" rx="{r + 1:g}" ry="{r + 3:g}" fill="#FFFFFF" stroke="{INK}" '
                f'stroke-width="{outline - 3}"/>\n')
    if kind == "open":
        d = f"M{-half:g},0Q0,{2 - full:g} {half:g},0Q0,{18 + full:g} {-half:g},0Z"
        return f'  <path d="{d}" fill="#FFFFFF" stroke="{INK}" stroke-width="{outline - 3}"/>\n'
    bend, lift, shift = {
        "smile": (12 + full, 0, 0),
        "frown": (-8, 4, 0),
        "flat": (1, 2, 0),
        "wave": (4, 2, 0),
        "side": (5, 2, 5),
        "tight": (-2, 2, 0),
        "smirk": (6, -2, 3),
    }[kind]
    x0, x1 = -half + shift, half + shift
    y0, y1 = lift, lift - (4 if kind == "smirk" else 0)
    d = f"M{x0:g},{y0:g}Q{shift:g},{lift + bend:g} {x1:g},{y1:g}"
    out = (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{outline}"/>\n'
           f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{outline - 4}"/>\n')
    if family == "african" and kind in ("smile", "flat", "tight", "side"):
        out += (f'  <path d="M{x0 + 4:g},{y0 + 4:g}Q{shift:g},{lift + bend + 5:g} {x1 - 4:g},{y1 + 4:g}" fill="none" '
                f'stroke="{INK}" stroke-width="2.5"/>\n')
    return out


LIPS = {
    "LIPS BASIC": "smile",
    "SAD LIPS": "frown",
    "SHOCKED LIPS": "O",
    "SUPRISED LIPS": "o",
    "THINKING LIPS": "side",
    "WORRIED LIPS": "wave",
    "LAUGHING_ELATED LIPS": "open",
    "HAPPY LIPS": "smile",
    "FIRM LIPS": "tight",
    "CURIOUS LIPS": "flat",
    "ATTITUDE LIPS": "smirk",
    "ANGRY LIPS": "frown",
}


def slot_names(settings):
    with open(os.path.join(ROOT, "content/PlayerCustomization", settings)) as f:
        return [e["slotName"] for e in json.load(f)["expression"]]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content/art/avatar_screens/expressions")
    parts = [
        ("eyes", "expressionDataEye.json", lambda slot, f: svg(124, 48, -26, EYES[slot](f), 0.4583)),
        ("eyebrow", "expressionDataEyeBrows.json", lambda slot, f: svg(124, 30, -16, EYEBROWS[slot](f), 0.4667)),
        ("lips", "expressionDataLip.json", lambda slot, f: svg(48, 34, -12, mouth(f, LIPS[slot]), 0.6471)),
    ]
    count = 0
    for folder, settings, draw in parts:
        for slot in slot_names(settings):
            for key, family in FAMILIES.items():
                name = f"pc_expression_v1_{key}_{folder}_{slot.lower().replace(' ', '_')}.svg"
                with open(os.path.join(out, name), "w") as f:
                    f.write(draw(slot, family))
                count += 1
    print(f"{count} expression pictures in {out}")


if __name__ == "__main__":
    main()
