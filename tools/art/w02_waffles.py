"""The waffle and milkshake parlour (w02_c04): mint and cream stripes, chrome and a warm griddle glow."""

from kitchen_pieces import WHITE, board, bowl, dollop, drizzle, level_marks, plate, standing_shadow, tall_glass
from svgkit import INK, Drawing, circle, ellipse, path, rrect
from w02_kit import (FOOD_BOX, LEVELS, bin_and_rack, burnt, cabinet_station, counter_front, counters_and_seat,
                     topping_pot)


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
    for lv, d, body in cabinet_station("w2c4_waffle_iron", 200, 100,
                                        {1: ("#E0458F", "#A62C76"), 2: ("#25B0AB", "#16818A"), 3: ("#FFCB3D", "#F0991F")}):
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

    def panels(d):
        for x in range(-240, 240, 60):
            d.flat(rrect(x + 4, -50, 52, 126, 20), "#F06AA8", 0)

    counter_front(f, "w2c4_counter_front", "#E0458F", "#C9D6E3", panels)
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
