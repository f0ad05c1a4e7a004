"""The cinema snack stand (w02_c01): night-blue walls, marquee bulbs, red velvet and popcorn gold."""

from kitchen_pieces import (WHITE, board, cabinet, crate, drizzle, level_marks, paper_boat, paper_cup, plate, salt,
                            scatter, standing_shadow)
from svgkit import INK, Drawing, circle, ellipse, path, rrect
from w02_kit import (FOOD_BOX, LEVELS, bin_and_rack, burnt, cabinet_station, controls, counter_front,
                     counters_and_seat, topping_pot)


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
    for lv, d, body in cabinet_station("w2c1_fryer", 200, 120,
                                        {1: ("#C9D6E3", "#8C9EB3"), 2: ("#FFCB3D", "#F0991F"), 3: ("#25B0AB", "#16818A")}):
        d.shape(rrect(-92, -150, 184, 40, 14), "#8C9EB3", "#5E6E84", stroke=4)
        d.flat(rrect(-80, -144, 160, 24, 10), "#F2B347", 3, ' opacity="0.95"')
        for x in (-50, 0, 50):
            d.flat(circle(x, -132, 5), "#FFE08A", 0)
        controls(d, lv, 54, -60, -64)
        d.write(f, (-110, -170, 220, 194))
    # The corn steamer: a round kettle with a glass dome.
    for lv, d, body in cabinet_station("w2c1_steamer", 190, 100,
                                        {1: ("#25B0AB", "#16818A"), 2: ("#FFCB3D", "#F0991F"), 3: ("#E0458F", "#A62C76")}):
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
    for lv, d, body in cabinet_station("w2c1_nacho_warmer", 190, 80,
                                        {1: ("#FFCB3D", "#F0991F"), 2: ("#F0353F", "#B52A36"), 3: ("#A070F5", "#6F47CC")}):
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


    def panels(d):
        for x in (-180, -60, 60, 180):
            d.flat(rrect(x - 40, -56, 80, 110, 16), "#D2343F", 3)

    counter_front(f, "w2c1_counter_front", "#B52A36", "#FFCB3D", panels)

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
