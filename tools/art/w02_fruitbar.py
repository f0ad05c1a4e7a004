"""The tropical fruit bar (w02_c03): rose walls, bamboo, palm leaves and a sea-green counter."""

from kitchen_pieces import (board, bowl, crate, crumbs, dollop, drizzle, honey_drop, leaves, level_marks, scatter,
                            standing_shadow, tall_glass)
from svgkit import INK, Drawing, circle, ellipse, path, rrect
from w02_kit import (FOOD_BOX, LEVELS, bin_and_rack, burnt, cabinet_station, controls, counter_front,
                     counters_and_seat, topping_pot)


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
    for lv, d, body in cabinet_station("w2c3_fruit_grill", 200, 110,
                                        {1: ("#25B0AB", "#16818A"), 2: ("#F7705A", "#D24B45"), 3: ("#FFCB3D", "#F0991F")}):
        d.shape(rrect(-94, -136, 188, 34, 10), "#3A3F4C", "#22252E", stroke=4,
                inner="".join(f'<path d="M{x},-132V-106" stroke="#5E6470" stroke-width="5"/>'
                              for x in range(-80, 90, 18)))
        d.flat(ellipse(0, -104, 80, 8), "#FF8A3D", 0, ' opacity="0.7"')
        controls(d, lv, 56, -58, -60, "#FFF6E3")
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

    def panels(d):
        for x in range(-240, 240, 30):
            d.flat(rrect(x + 2, -52, 26, 132, 8), "#E9C06A", 2)

    counter_front(f, "w2c3_counter_front", "#25B0AB", "#FFF6E3", panels)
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
