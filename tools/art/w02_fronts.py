"""The map buildings of the four restaurants (on the milestone chests' page): a front with an awning and a sign
that shows what the restaurant serves; and the restaurant fronts the hub shows beside each kitchen."""

import os

from kitchen_pieces import WHITE, scatter
from svgkit import INK, Drawing, circle, ellipse, path, rrect
from w02_cinema import film_poster
from w02_kit import ROOT, out


def map_building(name, wall, wall_shade, roof, roof_shade, sign, door="#B5693A"):
    d = Drawing(name)
    d.shadow(0, -5, 143, 18)
    d.shape(rrect(-115, -200, 230, 190, 14), wall, wall_shade, stroke=4, shine="M-100,-186H-20")
    stripes = "".join(f'<path d="M{x},-236L{x + 10},-180" stroke="{WHITE}" stroke-width="16"/>'
                      for x in range(-130, 140, 40))
    d.shape(path("M-138,-236H138L126,-180Q0,-166 -126,-180Z"), roof, roof_shade, inner=stripes, stroke=4)
    d.shape(path("M-32,-10V-96Q0,-122 32,-96V-10Z"), door, "#7A3A1E", stroke=4)
    for x in (-82, 82):
        d.shape(rrect(x - 26, -140, 52, 56, 10), "#8EDAF0", "#5BC4D0", stroke=4, shine=f"M{x - 14},-128V-96")
    d.shape(rrect(-96, -318, 192, 82, 20), "#FFF6E3", "#F3D9AE", stroke=4)
    sign(d)
    d.write(os.path.join(ROOT, "milestones"), (-150, -326, 300, 340))


def _sign_popcorn(d):
    d.shape(path("M-24,-250L24,-250L18,-290H-18Z"), WHITE, "#E3D9E6", stroke=3,
            inner='<path d="M-8,-250L-6,-290M8,-250L6,-290" stroke="#F0353F" stroke-width="7"/>')
    for x in (-14, 0, 14):
        d.flat(circle(x, -294, 10), "#FFF6E3", 3)
    for x in (-70, 70):
        d.flat(circle(x, -277, 12), "#FFE46A", 3)


def _sign_meatballs(d):
    d.flat(ellipse(0, -266, 40, 12), WHITE, 3)
    for x, y in ((-16, -278), (0, -288), (16, -278)):
        d.shape(circle(x, y, 12), "#B5693A", "#7A3A1E", stroke=3, offset=3)
    d.flat(ellipse(-64, -277, 18, 22), "#F0353F", 3)
    d.flat(ellipse(64, -277, 18, 22), "#F0353F", 3)


def _sign_fruit(d):
    d.shape(ellipse(-20, -278, 26, 20), "#FFB52E", "#F07A1F", stroke=3, offset=3)
    d.shape(path("M20,-254C4,-262 -2,-280 6,-288C14,-296 34,-296 40,-286C46,-276 38,-260 20,-254Z"), "#F5404F",
            "#B52A36", stroke=3, offset=3)
    d.flat(path("M-76,-260Q-60,-300 -40,-296Q-50,-270 -76,-260Z"), "#74CC45", 3)
    d.flat(path("M76,-260Q60,-300 40,-296Q50,-270 76,-260Z"), "#74CC45", 3)


def _sign_waffle(d):
    grid = "".join(f'<path d="M{x},-300V-252" stroke="#C9863A" stroke-width="4"/>' for x in range(-30, 40, 15))
    d.shape(rrect(-40, -300, 80, 50, 10), "#F7C25A", "#C9863A", inner=grid, stroke=3)
    d.flat(circle(-64, -276, 14), "#FF9CC8", 3)
    d.flat(circle(64, -276, 14), "#8F5A3A", 3)

def map_buildings():
    map_building("map_building_cinema", "#3A2A6A", "#25184A", "#F0353F", "#B52A36", _sign_popcorn, door="#F0353F")
    map_building("map_building_trattoria", "#F2A06A", "#D9744A", "#3E9C3E", "#2A6E2E", _sign_meatballs)
    map_building("map_building_fruitbar", "#FFB8C8", "#F28AA8", "#25B0AB", "#16818A", _sign_fruit, door="#E9C06A")
    map_building("map_building_waffles", "#BDEBD6", "#8ACFB2", "#E0458F", "#A62C76", _sign_waffle, door="#E0458F")


# =============================================================================================================
# The restaurant fronts the hub shows beside each kitchen (2400x1440, centred): sky, street, the restaurant with
# its awning and sign, two neighbours and two tables where diners sit. The sky and the street reach past the
# 1920x1080 of a wide screen, so that 20:9 and 4:3 screens see no edge.
# =============================================================================================================

def restaurant_front(folder, name, sky, ground, wall, roof, sign, extras, neighbours):
    d = Drawing(name)
    d.flat(rrect(-1200, -720, 2400, 1440, 0), d.gradient(*sky), 0)
    extras(d, "back")
    d.flat(rrect(-1200, 10, 2400, 710, 0), d.gradient(*ground), 0)
    d.line("M-1200,10H1200", INK, 4, 0.5)
    for y in (120, 260, 420, 600):
        d.line(f"M-1200,{y}H1200", ground[1], 3, 0.6)
    for x, color, shade in neighbours:
        d.shadow(x, 14, 190, 22)
        d.shape(rrect(x - 160, -270, 320, 280, 12), color, shade, stroke=4, shine=f"M{x - 144},-254H{x - 60}")
        d.shape(path(f"M{x - 190},-260L{x},-400L{x + 190},-260Z"), shade, INK, stroke=4, offset=4)
        d.shape(path(f"M{x - 40},10V-110Q{x},-140 {x + 40},-110V10Z"), "#B5693A", "#7A3A1E", stroke=4)
        for wx in (x - 105, x + 105):
            d.shape(rrect(wx - 32, -200, 64, 70, 10), "#FFF3C4", "#F0C96A", stroke=4)
    d.shadow(0, 16, 380, 30)
    d.shape(rrect(-340, -260, 680, 276, 14), wall[0], wall[1], stroke=5, shine="M-320,-240H-120")
    stripes = "".join(f'<path d="M{x},-322L{x + 16},-230" stroke="#FFFFFF" stroke-width="26"/>'
                      for x in range(-380, 400, 64))
    d.shape(path("M-380,-322H380L350,-230Q0,-206 -350,-230Z"), roof[0], roof[1], inner=stripes, stroke=5)
    for x in range(-340, 360, 68):
        d.flat(circle(x, -216, 11), "#FFE46A", 3)
    d.shape(path("M-80,16V-130Q0,-180 80,-130V16Z"), "#B5693A", "#7A3A1E", stroke=5)
    d.flat(circle(50, -50, 8), "#FFCB3D", 3)
    for x in (-230, 230):
        d.shape(rrect(x - 90, -180, 180, 120, 16), "#FFF3C4", "#F0C96A", stroke=5,
                inner=f'<path d="M{x},-180V-60M{x - 90},-120H{x + 90}" stroke="{wall[1]}" stroke-width="8"/>')
    d.shape(rrect(-200, -430, 400, 110, 30), "#FFF6E3", "#F3D9AE", stroke=5)
    d.add(f'<g transform="translate(0 -375) scale(1.9) translate(0 276)">')
    sign(d)
    d.add("</g>")
    extras(d, "front")
    # the two tables between the diners' chairs
    for x in (-440, 440):
        d.shadow(x, 250, 130, 18)
        d.line(f"M{x},240V150", INK, 14)
        d.line(f"M{x},240V150", "#8C9EB3", 8)
        d.shape(ellipse(x, 150, 120, 30), "#FFF6E3", "#E3CDA5", stroke=4)
        d.flat(ellipse(x, 146, 96, 20), "none", 0, f' stroke="{roof[0]}" stroke-width="6"')
    # the diners' stools, under the chairs of the scene
    for x in (-560, -320, 320, 560):
        d.shadow(x, 232, 70, 12)
        for lx in (x - 34, x + 34):
            d.flat(rrect(lx - 6, 170, 12, 62, 5), roof[1], 3)
        d.shape(rrect(x - 56, 150, 112, 26, 12), roof[0], roof[1], stroke=4)
    d.write(folder, (-1200, -720, 2400, 1440))


def restaurant_fronts():
    def cinema(d, layer):
        if layer == "back":
            for x, y in scatter(31, 56, -1190, 1190, -710, -120):
                d.flat(circle(x, y, 3), "#FFF6E3", 0, ' opacity="0.8"')
            d.flat(circle(700, -400, 60), "#FFF3C4", 0)
        else:
            # the films showing, in lit cases on the neighbours' walls
            for x, kind in ((-560, "space"), (560, "love")):
                film_poster(d, x, -200, 140, 200, kind)
    def trattoria(d, layer):
        if layer == "back":
            d.flat(circle(-700, -380, 90), "#FFE08A", 0, ' opacity="0.9"')
        else:
            for x in (-420, 420):
                d.line(f"M{x},-330V-250", INK, 4)
                d.shape(path(f"M{x - 30},-250Q{x - 34},-200 {x},-186Q{x + 34},-200 {x + 30},-250Z"), "#F0353F",
                        "#B52A36", stroke=4)
    def fruitbar(d, layer):
        if layer == "back":
            d.flat(rrect(-1200, -120, 2400, 130, 0), "#25B0AB", 0)
            d.flat(circle(-650, -380, 70), "#FFE46A", 0)
        else:
            for x, s in ((-620, 1), (620, -1)):
                d.line(f"M{x},10Q{x + s * 20},-200 {x + s * 60},-360", "#B5893A", 22)
                for a in (-60, -20, 20, 60):
                    d.flat(path(f"M{x + s * 60},-360q{s * 120},{a - 40} {s * 190},{a + 40}q{-s * 110},-30 {-s * 190},{-a - 40}Z"),
                           "#74CC45", 4)
    def waffles(d, layer):
        if layer == "back":
            for x, y in ((-700, -420), (300, -460), (760, -380)):
                d.flat(ellipse(x, y, 110, 40), "#FFFFFF", 0, ' opacity="0.85"')
        else:
            for x in (-560, 560):
                d.shape(path(f"M{x - 40},-100L{x},20L{x + 40},-100Z"), "#F7C25A", "#C9863A", stroke=4)
                d.shape(circle(x, -130, 50), "#FFB8D2", "#E07AA2", stroke=4)
                d.flat(circle(x + 8, -184, 14), "#F0353F", 3)

    def sign_of(kind):
        def draw(d):
            {"cinema": lambda: _sign_popcorn(d), "trattoria": lambda: _sign_meatballs(d),
             "fruitbar": lambda: _sign_fruit(d), "waffles": lambda: _sign_waffle(d)}[kind]()
        return draw

    restaurant_front(out("w02_c01"), "w2c1_restaurant_front", ("#1F2A5A", "#5A3A8A"), ("#4A3470", "#3C2A58"),
                     ("#3A2A6A", "#25184A"), ("#F0353F", "#B52A36"), sign_of("cinema"), cinema,
                     [(-740, "#6F47CC", "#4A2E90"), (740, "#25B0AB", "#16818A")])
    restaurant_front(out("w02_c02"), "w2c2_restaurant_front", ("#F7B27A", "#FFE0B0"), ("#E9C08A", "#D9A66A"),
                     ("#F2A06A", "#D9744A"), ("#3E9C3E", "#2A6E2E"), sign_of("trattoria"), trattoria,
                     [(-740, "#FFE08A", "#E0A93A"), (740, "#F28AA8", "#C9607E")])
    restaurant_front(out("w02_c03"), "w2c3_restaurant_front", ("#8EDAF0", "#FFE0EA"), ("#FBE7C4", "#F3D9AE"),
                     ("#FFB8C8", "#F28AA8"), ("#25B0AB", "#16818A"), sign_of("fruitbar"), fruitbar,
                     [(-740, "#FFE08A", "#E0A93A"), (740, "#B5DE7A", "#74A83A")])
    restaurant_front(out("w02_c04"), "w2c4_restaurant_front", ("#BDEBF0", "#FFF6E3"), ("#E8ECF6", "#C9D6E3"),
                     ("#BDEBD6", "#8ACFB2"), ("#E0458F", "#A62C76"), sign_of("waffles"), waffles,
                     [(-740, "#FFB8D2", "#E07AA2"), (740, "#FFE08A", "#E0A93A")])
