"""The meatball trattoria (w02_c02): terracotta walls, lanterns, green shutters and checked linen."""

import math

from kitchen_pieces import (WHITE, board, bowl, crate, crumbs, drizzle, honey_drop, leaves, level_marks, plate, scatter,
                            shavings, standing_shadow, tall_glass)
from svgkit import INK, Drawing, circle, ellipse, path, rrect
from w02_kit import (FOOD_BOX, LEVELS, bin_and_rack, burnt, cabinet_station, controls, counter_front,
                     counters_and_seat, topping_pot)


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
    for lv, d, body in cabinet_station("w2c2_skillet", 210, 110,
                                        {1: ("#1F4560", "#13304A"), 2: ("#74CC45", "#3E9C3E"), 3: ("#E9A55C", "#B5693A")}):
        d.flat(rrect(-96, -128, 192, 22, 8), "#2E3440", 3.5)
        for x in (-50, 50):
            d.flat(ellipse(x, -118, 34, 8), "#F7705A", 0, ' opacity="0.6"')
        d.line("M40,-140L104,-150", INK, 14)
        d.line("M40,-140L104,-150", "#5E3A2A", 8)
        d.shape(ellipse(-6, -140, 74, 20), "#4A4F5C", "#2E3440", stroke=4)
        d.flat(ellipse(-6, -142, 60, 13), "#2E3440", 0)
        controls(d, lv, 60, -58, -60)
        d.write(f, (-115, -172, 230, 196))
    for lv, d, body in cabinet_station("w2c2_pasta_pot", 210, 110,
                                        {1: ("#1F4560", "#13304A"), 2: ("#74CC45", "#3E9C3E"), 3: ("#E9A55C", "#B5693A")}):
        d.shape(path("M-70,-110L-66,-186Q0,-196 66,-186L70,-110Z"), "#C9D6E3", "#8C9EB3", stroke=4,
                shine="M-54,-176L-54,-124")
        d.flat(ellipse(0, -186, 66, 14), "#7FC4E8", 4)
        for x in (-80, 80):
            d.flat(rrect(x - 12, -176, 24, 14, 6), "#8C9EB3", 3)
        d.line("M-20,-200Q-30,-214 -20,-226M16,-200Q6,-214 16,-228", WHITE, 5, 0.8)
        controls(d, lv, 60, -58, -60)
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

    def panels(d):
        for x in range(-240, 240, 40):
            for y in range(-54, 80, 40):
                if (x // 40 + y // 40) % 2 == 0:
                    d.flat(rrect(x, y, 40, 40, 0), "#F0353F", 0, ' opacity="0.85"')

    counter_front(f, "w2c2_counter_front", "#FFF6E3", "#B5693A", panels)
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
