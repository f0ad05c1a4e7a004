#!/usr/bin/env python3
"""Draws the customization screen's own pictures: category and sub-category tab icons, the tab plates, the rarity
frames of tiles and cards, and the floor mat. Run from the repository root; writes content/art/avatar_screens/ui/."""
import os

OUT = "content/art/avatar_screens/ui"
INK = "#4A2638"


def svg(name, w, h, body, extra=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{extra} '
                f'stroke-linejoin="round" stroke-linecap="round">\n{body}\n</svg>\n')


def shaded(path, base, shade, ident, shine=""):
    """A shape filled with its shade, the base moved up-left inside it, one shine, then the ink outline."""
    return (f'<defs><clipPath id="{ident}"><path d="{path}"/></clipPath></defs>'
            f'<path d="{path}" fill="{shade}"/>'
            f'<g clip-path="url(#{ident})"><path d="{path}" transform="translate(-5 -5)" fill="{base}"/></g>'
            + (f'<path d="{shine}" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.7"/>' if shine else "")
            + f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="4"/>')


def rounded(x, y, w, h, r):
    return (f"M{x + r},{y}H{x + w - r}A{r},{r} 0 0 1 {x + w},{y + r}V{y + h - r}A{r},{r} 0 0 1 {x + w - r},{y + h}"
            f"H{x + r}A{r},{r} 0 0 1 {x},{y + h - r}V{y + r}A{r},{r} 0 0 1 {x + r},{y}Z")


# Icons, drawn on a 96 box.
ICONS = {
    # Category icons.
    "cat_store": shaded("M14,38H82L76,84H20Z", "#FFCB3D", "#F0991F", "a", "M24,48L26,72")
    + '<path d="M32,38V28A16,16 0 0 1 64,28V38" fill="none" stroke="#4A2638" stroke-width="6"/>'
    + '<circle cx="48" cy="60" r="9" fill="#F7705A" stroke="#4A2638" stroke-width="3"/>',
    "cat_wardrobe": shaded("M16,12H80V86H16Z", "#E9A55C", "#B5693A", "a", "M24,20V60")
    + '<path d="M48,12V86" stroke="#4A2638" stroke-width="4"/>'
    + '<circle cx="42" cy="50" r="4" fill="#4A2638"/><circle cx="54" cy="50" r="4" fill="#4A2638"/>',
    "cat_avatar": shaded(rounded(10, 16, 76, 64, 12), "#8EDAF0", "#25B0AB", "a", "M20,28L20,44")
    + '<circle cx="64" cy="34" r="8" fill="#FFCB3D" stroke="#4A2638" stroke-width="3"/>'
    + '<path d="M14,74L38,48L56,66L66,58L82,74" fill="#74CC45" stroke="#4A2638" stroke-width="4"/>',
    "cat_face": shaded("M48,10A36,38 0 1 1 47.9,10Z", "#FFD7BE", "#F3B08E", "a", "M26,30Q22,40 24,50")
    + '<circle cx="36" cy="50" r="5" fill="#4A2638"/><circle cx="60" cy="50" r="5" fill="#4A2638"/>'
    + '<path d="M36,66Q48,76 60,66" fill="none" stroke="#4A2638" stroke-width="4"/>'
    + '<circle cx="28" cy="62" r="5" fill="#F7705A" opacity="0.5"/><circle cx="68" cy="62" r="5" fill="#F7705A" opacity="0.5"/>',
    # Sub-category icons.
    "subcat_costume": shaded("M30,14L48,24L66,14L84,30L72,42V86H24V42L12,30Z", "#E0458F", "#A62C76", "a", "M32,48V74")
    + '<path d="M40,40H56V60H40Z" fill="#FFF6E3" stroke="#4A2638" stroke-width="3"/>',
    "subcat_hat": shaded("M20,60Q14,30 36,26Q48,8 60,26Q82,30 76,60Z", "#FFF6E3", "#F3D9AE", "a", "M28,44Q28,34 36,32")
    + shaded("M18,60H78V76H18Z", "#FFF6E3", "#F3D9AE", "b"),
    "subcat_top": shaded("M32,14Q48,24 64,14L86,30L76,46L68,40V84H28V40L20,46L10,30Z", "#25B0AB", "#16818A", "a", "M34,46V72")
    + '<path d="M34,14Q48,30 62,14" fill="none" stroke="#FFF6E3" stroke-width="4"/>',
    "subcat_apron": shaded("M30,30H66V44Q80,50 78,86H18Q16,50 30,44Z", "#FFF6E3", "#F3D9AE", "a", "M26,56V76")
    + '<path d="M30,30Q28,10 48,12Q68,10 66,30" fill="none" stroke="#4A2638" stroke-width="4"/>'
    + '<path d="M36,62H60V76H36Z" fill="#F7705A" stroke="#4A2638" stroke-width="3"/>',
    "subcat_bottom": shaded("M22,12H74L80,86H56L48,40L40,86H16Z", "#5C8FD6", "#3F6AAE", "a", "M28,22L24,70")
    + '<path d="M22,22H74" stroke="#4A2638" stroke-width="3"/>',
    "subcat_shoes": shaded("M14,46Q20,36 38,40Q52,58 82,60Q86,76 78,78H14Z", "#F7705A", "#D24B45", "a", "M22,50Q30,46 36,50")
    + '<path d="M14,78H80" stroke="#FFF6E3" stroke-width="6"/><path d="M14,72H82" stroke="#4A2638" stroke-width="3"/>',
    "subcat_glasses": '<path d="M38,44Q48,36 58,44" fill="none" stroke="#4A2638" stroke-width="5"/>'
    + shaded("M8,40H40V62Q40,70 32,70H16Q8,70 8,62Z", "#8EDAF0", "#25B0AB", "a", "M14,46V58")
    + shaded("M56,40H88V62Q88,70 80,70H64Q56,70 56,62Z", "#8EDAF0", "#25B0AB", "b", "M62,46V58"),
    "subcat_background": shaded(rounded(10, 14, 76, 68, 12), "#FFCB3D", "#F0991F", "a", "M20,26V44")
    + '<path d="M48,22V74M22,48H74M30,30L66,66M66,30L30,66" stroke="#FFF6E3" stroke-width="5"/>'
    + '<circle cx="48" cy="48" r="12" fill="#FFF6E3" stroke="#4A2638" stroke-width="3"/>',
    "subcat_head": shaded("M48,10Q84,12 82,50Q80,86 48,88Q16,86 14,50Q12,12 48,10Z", "#FFD7BE", "#F3B08E", "a", "M24,34Q20,44 22,54"),
    "subcat_hair": shaded("M12,66Q8,12 48,10Q88,12 84,66Q80,44 66,34Q48,46 26,36Q16,46 12,66Z", "#B5693A", "#7F3A1E", "a", "M22,38Q28,22 42,18"),
    "subcat_eyes": shaded("M8,48Q48,8 88,48Q48,88 8,48Z", "#FFFFFF", "#F3D9AE", "a")
    + '<circle cx="48" cy="48" r="16" fill="#34A8D8" stroke="#4A2638" stroke-width="3"/>'
    + '<circle cx="48" cy="48" r="7" fill="#4A2638"/><circle cx="42" cy="42" r="4" fill="#FFFFFF"/>',
    "subcat_eyebrows": '<path d="M10,56Q26,34 42,50" fill="none" stroke="#4A2638" stroke-width="14"/>'
    + '<path d="M54,50Q70,34 86,56" fill="none" stroke="#4A2638" stroke-width="14"/>'
    + '<path d="M14,54Q26,40 38,50" fill="none" stroke="#7F3A1E" stroke-width="7"/>'
    + '<path d="M58,50Q70,40 82,54" fill="none" stroke="#7F3A1E" stroke-width="7"/>',
    "subcat_nose": shaded("M52,14Q56,50 70,62Q66,80 46,78Q28,78 30,64Q42,56 44,16Z", "#FFD7BE", "#F3B08E", "a", "M40,62Q38,68 42,70"),
    "subcat_mouth": shaded("M12,40Q48,36 84,40Q78,82 48,82Q18,82 12,40Z", "#F7705A", "#D24B45", "a")
    + '<path d="M20,42H76V52Q48,56 20,52Z" fill="#FFFFFF" stroke="#4A2638" stroke-width="3"/>'
    + '<path d="M34,70Q48,62 62,70" fill="#F9A6B0" stroke="none"/>',
}

for name, body in ICONS.items():
    folder = "cat" if name.startswith("cat_") else "subcat"
    short = name.split("_", 1)[1]
    svg(f"pc_ui_{folder}_{short}", 96, 96, body)

# Tab plates: the category plate stands beside the strip, the sub-category plate sits on the grid panel.
def plate(name, w, h, base, shade, slice_):
    p = rounded(3, 3, w - 6, h - 6, 22)
    svg(name, w, h, shaded(p, base, shade, "p", f"M16,{h - 30}V26Q16,16 26,16"), f' data-slice="{slice_}"')


plate("pc_ui_tab_cat_on", 160, 140, "#FFCB3D", "#F0991F", "30 30 30 30")
plate("pc_ui_tab_cat_off", 160, 140, "#FFF6E3", "#F3D9AE", "30 30 30 30")
plate("pc_ui_tab_sub_on", 140, 120, "#25B0AB", "#16818A", "30 30 30 30")
plate("pc_ui_tab_sub_off", 140, 120, "#FFF6E3", "#F3D9AE", "30 30 30 30")

# Rarity frames: cream inside, a coloured band, a gem at the top for the rarer two.
FRAMES = {"regular": ("#74CC45", "#3E9C3E"), "special": ("#25B0AB", "#16818A"), "exclusive": ("#A070F5", "#6F47CC")}
for rarity, (base, shade) in FRAMES.items():
    outer = rounded(3, 3, 194, 224, 26)
    inner = rounded(14, 14, 172, 202, 18)
    body = (f'<path d="{outer}" fill="{shade}"/>'
            f'<defs><clipPath id="o"><path d="{outer}"/></clipPath></defs>'
            f'<g clip-path="url(#o)"><path d="{outer}" transform="translate(-4 -4)" fill="{base}"/></g>'
            f'<path d="{inner}" fill="#FFF6E3" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M24,40Q24,24 40,24" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>'
            f'<path d="{outer}" fill="none" stroke="{INK}" stroke-width="4"/>')
    if rarity != "regular":
        body += (f'<path d="M100,4L112,16L100,28L88,16Z" fill="#FFCB3D" stroke="{INK}" stroke-width="3"/>')
    svg(f"pc_ui_frame_{rarity}", 200, 230, body, ' data-slice="40 40 40 40"')

# The floor mat under the avatar: a round rug with a soft shadow.
svg("pc_ui_mat", 420, 120,
    '<ellipse cx="210" cy="66" rx="200" ry="48" fill="#4A2638" opacity="0.18"/>'
    '<ellipse cx="210" cy="58" rx="190" ry="44" fill="#D24B45" stroke="#4A2638" stroke-width="4"/>'
    '<ellipse cx="210" cy="56" rx="150" ry="32" fill="#F7705A"/>'
    '<ellipse cx="210" cy="56" rx="110" ry="22" fill="none" stroke="#FFCB3D" stroke-width="6" stroke-dasharray="14 10"/>')

# The photo's frame, burnt into every saved or shared photo: a cream border with an ink rim, a star in each corner and
# a coral ribbon along the bottom; the middle stays clear. It is the size of the photo on a 1080-pixel-high screen.
def star(cx, cy, r):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<path d="M{"L".join(points)}Z" fill="#FFCB3D" stroke="#4A2638" stroke-width="3"/>'


FW, FH = 404, 824
svg("pc_ui_photo_frame", FW, FH,
    f'<path d="M0,0H{FW}V{FH}H0Z M18,18V{FH - 18}H{FW - 18}V18Z" fill="#FFF6E3" fill-rule="evenodd"/>'
    f'<rect x="3" y="3" width="{FW - 6}" height="{FH - 6}" fill="none" stroke="#4A2638" stroke-width="6"/>'
    f'<rect x="18" y="18" width="{FW - 36}" height="{FH - 36}" fill="none" stroke="#4A2638" stroke-width="4"/>'
    f'<path d="M60,{FH - 70}H{FW - 60}L{FW - 44},{FH - 48}L{FW - 60},{FH - 26}H60L44,{FH - 48}Z" fill="#F7705A" '
    f'stroke="#4A2638" stroke-width="4"/>'
    f'<path d="M80,{FH - 48}H{FW - 80}" stroke="#FFF6E3" stroke-width="5" stroke-dasharray="4 12"/>'
    + star(22, 22, 20) + star(FW - 22, 22, 20) + star(22, FH - 22, 20) + star(FW - 22, FH - 22, 20))

# The stage card behind the avatar: cream with a wooden lip.
svg("pc_ui_stage", 200, 200,
    shaded(rounded(4, 4, 192, 192, 30), "#FFF6E3", "#F3D9AE", "s", "M22,150V40Q22,22 40,22"),
    ' data-slice="40 40 40 40"')

# The onboarding's dice: a cream cube seen from above a corner, coral pips; its pivot is the middle.
top = "M60,8L108,30L60,52L12,30Z"
left = "M12,30L60,52V110L12,86Z"
right = "M108,30L60,52V110L108,86Z"
svg("pc_ui_dice", 120, 120,
    '<ellipse cx="60" cy="112" rx="44" ry="8" fill="#4A2638" opacity="0.18"/>'
    f'<path d="{left}" fill="#F3D9AE" stroke="{INK}" stroke-width="4"/>'
    f'<path d="{right}" fill="#E9C48E" stroke="{INK}" stroke-width="4"/>'
    f'<path d="{top}" fill="#FFF6E3" stroke="{INK}" stroke-width="4"/>'
    '<circle cx="60" cy="30" r="6" fill="#F7705A"/>'
    '<circle cx="28" cy="52" r="5" fill="#D24B45"/><circle cx="44" cy="82" r="5" fill="#D24B45"/>'
    '<circle cx="76" cy="60" r="5" fill="#D24B45"/><circle cx="92" cy="50" r="5" fill="#D24B45"/>'
    '<circle cx="76" cy="88" r="5" fill="#D24B45"/><circle cx="92" cy="78" r="5" fill="#D24B45"/>'
    '<path d="M40,22L56,15" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>',
    ' data-pivot="0.5 0.5"')
