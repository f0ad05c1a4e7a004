"""Small drawing kit for the kitchen art: ink outlines, shade-and-base fills, shines and soft shadows.

Every sprite is one SVG whose point (0, 0) is its pivot (see docs/art.md). A drawing collects its <defs> (clip
paths, gradients) with ids of its own, so that several shapes of one file never clash.
"""

import os

INK = "#4A2638"
WHITE = "#FFFFFF"


class Drawing:
    def __init__(self, name):
        self.name = name
        self.defs = []
        self.body = []
        self.count = 0

    def uid(self, what):
        self.count += 1
        return f"{self.name.replace('_', '-')}-{what}{self.count}"

    def add(self, markup):
        self.body.append(markup)
        return self

    def gradient(self, top, bottom):
        gid = self.uid("g")
        self.defs.append(
            f'<linearGradient id="{gid}" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
        )
        return f"url(#{gid})"

    def shape(self, element, base, shade, stroke=3.5, shine="", inner="", offset=6):
        """A filled shape lit from the upper left: the shade, the base moved up and left inside the shape,
        whatever `inner` adds inside (stripes, marks), one white shine, then the ink outline.
        `element` is an SVG element without fill or stroke, e.g. '<circle r="10"/>'."""
        sid = self.uid("s")
        cid = self.uid("c")
        tag_end = element.index(" ")
        with_id = element[:tag_end] + f' id="{sid}"' + element[tag_end:]
        self.defs.append(with_id)
        self.defs.append(f'<clipPath id="{cid}"><use href="#{sid}"/></clipPath>')
        out = [f'<use href="#{sid}" fill="{shade}"/>', f'<g clip-path="url(#{cid})">']
        out.append(f'<use href="#{sid}" transform="translate(-{offset} -{offset})" fill="{base}"/>')
        if inner:
            out.append(inner)
        if shine:
            out.append(f'<path d="{shine}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.75"/>')
        out.append("</g>")
        if stroke:
            out.append(f'<use href="#{sid}" fill="none" stroke="{INK}" stroke-width="{stroke}"/>')
        self.body.append("".join(out))
        return self

    def flat(self, element, fill, stroke=3, extra=""):
        tag_end = element.index(" ")
        paint = f' fill="{fill}"' + (f' stroke="{INK}" stroke-width="{stroke}"' if stroke else "") + extra
        self.body.append(element[:tag_end] + paint + element[tag_end:])
        return self

    def line(self, d, color=INK, width=3, opacity=1.0):
        self.body.append(
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}"'
            + (f' opacity="{opacity}"' if opacity < 1 else "")
            + "/>"
        )
        return self

    def shadow(self, cx, cy, rx, ry):
        gid = self.uid("sh")
        self.defs.append(
            f'<radialGradient id="{gid}"><stop offset="0" stop-color="{INK}" stop-opacity="0.4"/>'
            f'<stop offset="0.65" stop-color="{INK}" stop-opacity="0.25"/>'
            f'<stop offset="1" stop-color="{INK}" stop-opacity="0"/></radialGradient>'
        )
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>')
        return self

    def write(self, folder, box, slice_=None):
        """box = (left, top, width, height) in authored px around the pivot (0, 0)."""
        left, top, width, height = box
        px = -left / width
        py = (top + height) / height
        attrs = f'data-pivot="{px:.4f} {py:.4f}"'
        if slice_:
            attrs += ' data-slice="' + " ".join(str(v) for v in slice_) + '"'
        text = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left} {top} {width} {height}" {attrs} stroke-linejoin="round" stroke-linecap="round">\n'
            + "  <defs>\n    "
            + "\n    ".join(self.defs)
            + "\n  </defs>\n  "
            + "\n  ".join(self.body)
            + "\n</svg>\n"
        )
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".svg"), "w") as f:
            f.write(text)


def rrect(x, y, w, h, r):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'


def ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>'


def circle(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'


def path(d):
    return f'<path d="{d}"/>'


def poster(folder, name, paper, paper_shade, draw, place, width, height, corner, offset):
    """A poster width x height hanging from the middle of its place (place wide; a wider poster reaches over the
    places to its right): its paper with a soft shadow, the picture that draw(d, middle) puts on it, and a thin
    white inner frame."""
    d = Drawing(name)
    left, top = -place // 2, -height // 2
    d.shape(rrect(left, top, width, height, corner), paper, paper_shade, stroke=4, offset=offset)
    draw(d, left + width / 2)
    d.flat(rrect(left + 6, top + 6, width - 12, height - 12, corner - 3), "none", 0,
           f' stroke="{WHITE}" stroke-width="3" opacity="0.7"')
    d.write(folder, (left - 4, top - 4, width + 8, height + 8))
