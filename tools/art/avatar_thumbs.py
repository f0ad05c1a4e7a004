#!/usr/bin/env python3
"""Draws the layered thumbnails of the customization grid's tiles: the hair styles in four layers from the back
(what falls behind the head, the ears and neck, the face, the top and fringe; hair and skin drawn white to take
their colours), the head shapes' face that takes the place of a hair style's face layer, the eyes (the iris takes the eye colour), the mouths (the lips take their colour) and the hats (crown,
then the front parts). Every layer of an item shares one 160 box so that the layers stack. Run from the repository
root; writes content/art/avatar_thumbs/."""
import os

OUT = "content/art/avatar_thumbs"
INK = "#4A2638"
WHITE, GREY = "#FFFFFF", "#D9CFCF"


def svg(name, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160" '
                f'stroke-linejoin="round" stroke-linecap="round">\n{body}\n</svg>\n')


def shaded(path, base, shade, ident, shine="", ink=True):
    """A shape filled with its shade, the base moved up-left inside it, one shine, then the ink outline."""
    return (f'<defs><clipPath id="{ident}"><path d="{path}"/></clipPath></defs>'
            f'<path d="{path}" fill="{shade}"/>'
            f'<g clip-path="url(#{ident})"><path d="{path}" transform="translate(-7 -7)" fill="{base}"/></g>'
            + (f'<path d="{shine}" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.7"/>' if shine else "")
            + (f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="4"/>' if ink else ""))


def line(d, width=3, opacity=1):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" opacity="{opacity}"/>'


# Hair styles: the top and fringe (file 3) and what falls behind the head (file 1); file 0 is the ears and neck,
# file 2 the face in the first head shape.
HAIR = {
    "1": (  # short crop, the fringe swept to one side
        "M36,86C30,40 56,22 82,22C112,22 132,42 124,86C118,70 112,62 100,58C84,66 62,64 46,62C40,70 38,78 36,86Z",
        "M40,70C40,96 44,104 50,108L110,108C116,104 120,96 120,70Z",
        "M60,34Q80,28 100,34"),
    "2": (  # long hair parted in the middle
        "M34,90C28,42 54,20 80,20C106,20 132,42 126,90C120,70 108,58 82,54L80,44L78,54C52,58 40,70 34,90Z",
        "M32,70C24,110 28,142 40,150L120,150C132,142 136,110 128,70Z",
        "M50,40Q62,30 74,30"),
    "3": (  # a curly crown
        "M34,88C22,70 30,48 44,44C46,26 66,18 80,26C94,18 114,26 116,44C130,48 138,70 126,88"
        "C118,74 110,66 98,64C92,70 68,70 62,64C50,66 42,74 34,88Z",
        "M30,72C16,84 20,112 36,118C40,132 56,134 64,126L96,126C104,134 120,132 124,118C140,112 144,84 130,72Z",
        "M52,40Q60,34 68,36"),
}

# The face under a hair style's fringe, for each head shape, with two eyes and a smile.
HEADS = {
    "1": "M44,74C44,40 60,30 80,30C100,30 116,40 116,74C116,114 100,136 80,136C60,136 44,114 44,74Z",
    "2": "M46,72C46,40 60,30 80,30C100,30 114,40 114,72C114,104 108,130 80,136C52,130 46,104 46,72Z",
}
EARS = ('<path d="M66,118V156H94V118Z" fill="#EADDD8" stroke="#4A2638" stroke-width="4"/>'
        '<circle cx="43" cy="92" r="11" fill="#FFFFFF" stroke="#4A2638" stroke-width="4"/>'
        '<circle cx="117" cy="92" r="11" fill="#FFFFFF" stroke="#4A2638" stroke-width="4"/>')

# Eyes: the iris (file 0) under the whites, outline and shine (file 1).
EYES = {
    "1": (18, 14),  # round eyes
    "2": (20, 11),  # almond eyes
}

MOUTHS = {
    "1": ("M44,72Q80,108 116,72Q80,88 44,72Z", ""),
    "2": ("M40,66Q80,120 120,66Z", "M56,74Q80,82 104,74"),
}

# Hats: the crown (file 0) and its front parts (file 1), in the hats' own colours.
HATS = {
    "1": (shaded("M28,104C26,58 52,40 80,40C108,40 132,58 130,104Z", "#F7705A", "#D24B45", "a", "M44,70Q50,56 62,52"),
          '<path d="M104,98Q136,92 152,108Q128,118 96,110Z" fill="#D24B45" stroke="#4A2638" stroke-width="4"/>'
          '<circle cx="80" cy="40" r="8" fill="#F7705A" stroke="#4A2638" stroke-width="3"/>'),
    "2": (shaded("M26,108C24,60 50,38 80,38C110,38 136,60 134,108Z", "#74CC45", "#3E9C3E", "a", "M42,72Q48,56 62,50"),
          '<rect x="20" y="98" width="120" height="22" rx="11" fill="#3E9C3E" stroke="#4A2638" stroke-width="4"/>'
          '<circle cx="80" cy="32" r="14" fill="#FFF6E3" stroke="#4A2638" stroke-width="3"/>'),
    "101": (shaded("M44,124V76C18,66 22,24 54,28C58,6 102,6 106,28C138,24 142,66 116,76V124Z", "#FFFFFF", "#DDD8EA",
                   "a", "M54,44Q60,34 70,32"),
            '<rect x="40" y="104" width="80" height="22" rx="6" fill="#FFFFFF" stroke="#4A2638" stroke-width="4"/>'
            + line("M58,106V124", 3, 0.4) + line("M80,106V124", 3, 0.4) + line("M102,106V124", 3, 0.4)),
}


def main():
    def face(path):
        return (shaded(path, WHITE, "#EADDD8", "f", ink=False) + line(path, 4)
                + '<circle cx="66" cy="94" r="5" fill="#4A2638"/><circle cx="94" cy="94" r="5" fill="#4A2638"/>'
                + line("M70,114Q80,122 90,114", 4)
                + '<circle cx="56" cy="108" r="6" fill="#F7705A" opacity="0.35"/>'
                + '<circle cx="104" cy="108" r="6" fill="#F7705A" opacity="0.35"/>')

    for index, (front, back, shine) in HAIR.items():
        # Long hair covers the ears.
        svg(f"pc_face_hair_v1_mlthumbs_{index}_0", EARS if index != "2" else EARS.split("/>")[0] + "/>")
        svg(f"pc_face_hair_v1_mlthumbs_{index}_1", shaded(back, WHITE, GREY, "a"))
        svg(f"pc_face_hair_v1_mlthumbs_{index}_2", face(HEADS["1"]))
        svg(f"pc_face_hair_v1_mlthumbs_{index}_3", shaded(front, WHITE, GREY, "a", shine))
    for index, path in HEADS.items():
        svg(f"pc_face_head_v1_mlthumbs_{index}_1", face(path))
    for index, (rx, ry) in EYES.items():
        iris = "".join(f'<circle cx="{x}" cy="80" r="{min(ry, 13)}" fill="{WHITE}"/>'
                       f'<circle cx="{x + 3}" cy="83" r="{min(ry, 13) - 3}" fill="{GREY}"/>' for x in (48, 112))
        svg(f"pc_face_eye_v1_mlthumbs_{index}_0", iris)
        whites = "".join(
            f'<path d="M{x - rx - 8},80a{rx + 8},{ry + 8} 0 1 0 {2 * rx + 16},0a{rx + 8},{ry + 8} 0 1 0 {-2 * rx - 16},0Z'
            f'M{x - min(ry, 13)},80a{min(ry, 13)},{min(ry, 13)} 0 1 1 {2 * min(ry, 13)},0'
            f'a{min(ry, 13)},{min(ry, 13)} 0 1 1 {-2 * min(ry, 13)},0Z" fill="#FFFDF8" fill-rule="evenodd"/>'
            f'<ellipse cx="{x}" cy="80" rx="{rx + 8}" ry="{ry + 8}" fill="none" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{x}" cy="80" r="6" fill="{INK}"/><circle cx="{x - 4}" cy="75" r="3" fill="#FFFFFF"/>'
            for x in (48, 112))
        svg(f"pc_face_eye_v1_mlthumbs_{index}_1", whites)
    for index, (lips, teeth) in MOUTHS.items():
        svg(f"pc_face_lips_v1_mlthumbs_{index}_0",
            shaded(lips, WHITE, GREY, "a") + (line(teeth, 3, 0.6) if teeth else ""))
    for index, (crown, front) in HATS.items():
        svg(f"pc_wardrobe_headgear_v1_mlthumbs_{index}_0", crown)
        svg(f"pc_wardrobe_headgear_v1_mlthumbs_{index}_1", front)


if __name__ == "__main__":
    main()
