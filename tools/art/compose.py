#!/usr/bin/env python3
"""Puts sprites together the way the game will, so the art can be judged assembled.

  tools/art/compose.py rigs                 each content/rigs/*.rig.yaml in its four moods -> build/art/rigs.png
  tools/art/compose.py kitchen [REFERENCE]  the seaside kitchen mid-shift at 1920x1080 -> build/art/kitchen-mockup.png;
                                            with a reference picture also build/art/kitchen-compare.png (side by side)

Sprites are drawn from content/art at 1x into build/art/<atlas>/<sprite>.png; each one is placed by its pivot.
"""
import glob
import os
import re
import subprocess
import sys

import yaml

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
ART = os.path.join(ROOT, 'content', 'art')
OUT = os.path.join(ROOT, 'build', 'art')
FONT = 'Quicksand'


class Sprite:
    def __init__(self, path):
        self.path = path
        self.atlas = os.path.basename(os.path.dirname(path))
        self.name = os.path.basename(path)[:-4]
        head = open(path, encoding='utf-8').read(2000)
        root = re.search(r'<svg\b[^>]*>', head).group(0)

        def attr(key, default=None):
            m = re.search(r'\s%s="([^"]*)"' % key, root)
            return m.group(1) if m else default

        self.w = float(attr('width'))
        self.h = float(attr('height'))
        self.pivot = [float(v) for v in attr('data-pivot', '0.5 0.5').replace(',', ' ').split()]

    def png(self):
        out = os.path.join(OUT, self.atlas, self.name + '.png')
        if not os.path.exists(out) or os.path.getmtime(out) < os.path.getmtime(self.path):
            os.makedirs(os.path.dirname(out), exist_ok=True)
            subprocess.run(['rsvg-convert', self.path, '-o', out], check=True)
        return out

    def image(self, transform='', w=None):
        """An <image> whose pivot sits on the origin of `transform`; w stretches it (9-slice borders aside)."""
        px, py = self.pivot
        width = w or self.w
        return '<image href="%s" x="%g" y="%g" width="%g" height="%g" preserveAspectRatio="none" transform="%s"/>' % (
            self.png(), -px * width, -(1 - py) * self.h, width, self.h, transform)


SPRITES = {}
for p in glob.glob(os.path.join(ART, '*', '**', '*.svg'), recursive=True):
    s = Sprite(p)
    SPRITES[s.name] = s


def put(name, x, y, scale=1.0, rotate=0.0, w=None, opacity=None):
    t = 'translate(%g %g) rotate(%g) scale(%g)' % (x, y, rotate, scale)
    img = SPRITES[name].image(t, w)
    return img if opacity is None else '<g opacity="%g">%s</g>' % (opacity, img)


def top_left(name, x, y, w=None):
    s = SPRITES[name]
    width = w or s.w
    return put(name, x + s.pivot[0] * width, y + (1 - s.pivot[1]) * s.h, w=width)


ARMS = ('upper_arm_l', 'forearm_l', 'hand_l', 'upper_arm_r', 'forearm_r', 'hand_r')
# guests fold their arms on the counter
SEATED = {'upper_arm_l': 28, 'forearm_l': -112, 'hand_l': -10, 'upper_arm_r': -28, 'forearm_r': 112, 'hand_r': 10}
# the chef carries a dish in each hand
CARRYING = {'torso': -3, 'head': -3, 'leg_l': 12, 'leg_r': -36, 'upper_arm_l': 54, 'forearm_l': 50, 'hand_l': -14,
            'upper_arm_r': -52, 'forearm_r': -44, 'hand_r': 6}


def rig(who, x, y, scale=1.0, mood='happy', hide=(), only=None, pose=None):
    """Draws a rig with its root at x, y; pose maps bone names to rotations that replace the rest pose."""
    data = yaml.safe_load(open(os.path.join(ROOT, 'content', 'rigs', who + '.rig.yaml'), encoding='utf-8'))
    bones = {b['name']: b for b in data['bones']}
    pose = pose or {}

    def chain(name):
        b = bones[name]
        own = 'translate(%g %g) rotate(%g)' % (b['x'], b['y'], pose.get(name, b['rotation']))
        return (chain(b['parent']) + ' ' if b['parent'] else '') + own

    out = ['<g transform="translate(%g %g) scale(%g)">' % (x, y, scale)]
    for slot in sorted(data['slots'], key=lambda s: s['order']):
        if slot['name'] in hide or (only is not None and slot['name'] not in only):
            continue
        sprite = data['moods'][mood] if slot['name'] == 'face' else slot['sprite']
        out.append(SPRITES[sprite].image(chain(slot['bone'])))
    out.append('</g>')
    return '\n'.join(out)


def text(x, y, size, s, fill='#FFFFFF', stroke=None):
    st = ' stroke="%s" stroke-width="%g" paint-order="stroke"' % (stroke, size * 0.22) if stroke else ''
    return '<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" fill="%s" text-anchor="middle"%s>%s</text>' % (
        x, y, FONT, size, fill, st, s)


def render(body, w, h, out, background=None):
    bg = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, background) if background else ''
    svg = out[:-4] + '.svg'
    with open(svg, 'w', encoding='utf-8') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s%s</svg>\n' % (w, h, bg, body))
    subprocess.run(['rsvg-convert', svg, '-o', out], check=True)
    print(out)


def rigs():
    moods = ('delighted', 'happy', 'worried', 'cross')
    whos = sorted(os.path.basename(p)[:-9] for p in glob.glob(os.path.join(ROOT, 'content', 'rigs', '*.rig.yaml')))
    cell_w, cell_h = 300, 520
    body = []
    for row, who in enumerate(whos):
        for col, mood in enumerate(moods):
            body.append(rig(who, cell_w * col + cell_w / 2, cell_h * row + cell_h - 40, 1.0, mood))
        body.append(text(cell_w * 4 + 80, cell_h * row + cell_h / 2, 30, who, '#FFF6E3'))
    render('\n'.join(body), cell_w * 4 + 170, cell_h * len(whos), os.path.join(OUT, 'rigs.png'), '#1E5A76')


def kitchen(reference=None):
    b = [top_left('c01_bg_back', 0, 0)]
    # guests sit behind the counter: the face bone lands where each guest's head is
    seated = 98 + 120 + 70
    guests = (('fisher', 172, 'happy'), ('bloom', 692, 'delighted'), ('diver', 1540, 'worried'))
    for who, x, mood in guests:
        b.append(rig(who, x, 300 + seated, mood=mood, hide=ARMS))
    b.append(put('c01_seat', 1150, 484))
    b.append(put('c01_gull', 1156, 357, 0.95))
    for ty in range(580, 1080, 208):
        for tx in range(0, 1920, 208):
            b.append(top_left('c01_floor', tx, ty))
    for tx in range(0, 1920, 480):
        b.append(top_left('c01_counter_front', tx, 444))
    for x in (172, 692, 1150, 1540):
        b.append(put('c01_placemat', x, 478))
    for who, x, mood in guests:
        b.append(rig(who, x, 300 + seated, only=ARMS, pose=SEATED))
    b.append(put('hud_coin_stack', 1150, 472))
    b.append(put('c01_plant_vase', 1378, 488, 0.92))
    b.append(put('c01_drink_coconut_cup', 828, 463, 0.66))
    b.append(text(1278, 484, 42, '+45', '#FFE680', '#4A2638'))
    heart = 0.84 / 2.5
    for (bx, by, hearts, items) in ((316, 142, 4, (('c01_fish_plated', 87, 0.74), ('c01_cake_slice_plated', 177, 0.62))),
                                     (856, 172, 5, (('c01_fish_plated', 87, 0.74), ('c01_drink_coconut_cup', 182, 0.7))),
                                     (1690, 190, 1, (('c01_drink_berry_glass', 96, 0.66), ('c01_cake_slice_plated', 177, 0.62)))):
        b.append(top_left('hud_bubble', bx - 30, by - 3))
        for i in range(5):
            b.append(put('icon_heart' if i < hearts else 'icon_heart_empty', bx + 28 + 32 * i, by + 25, heart))
        for name, dy, s in items:
            b.append(put(name, bx + 92, by + dy, s))
    b.append(put('hud_check', 986, 360, 1.15 / 1.5))
    b.append(put('c01_rug', 950, 836))
    b.append(top_left('c01_back_counter', 1290, 672))
    b.append(put('c01_grill', 190, 682))
    b.append(put('c01_fish_cooked', 186, 644, 1.05, -4))
    b.append(put('hud_steam', 132, 610, opacity=0.7))
    b.append(put('hud_steam', 166, 598, 0.9, opacity=0.7))
    b.append(put('c01_grill_lv2', 490, 682))
    b.append(put('c01_fish_burnt', 486, 644, 1.05, -4))
    b.append(put('c01_grill_fire_1', 490, 682))
    b.append(put('c01_grill_smoke', 406, 570, 0.9))
    b.append(put('hud_dial_back', 276, 574))
    b.append(put('hud_dial_fill', 276, 574))
    b.append(put('c01_fish_cooked', 275, 575, 0.27))
    b.append(put('hud_alert', 580, 574))
    b.append(put('c01_cake_stand', 1410, 726, 0.98))
    b.append(put('c01_drink_berry', 1612, 728, 0.88))
    b.append(put('c01_drink_berry_glass', 1612, 728 - 40 * 0.88, 0.6 * 0.88))
    b.append(put('c01_drink_coconut_lv3', 1786, 728, 0.88))
    b.append(put('c01_drink_coconut_cup', 1786, 728 - 38 * 0.88, 0.62 * 0.88))
    b.append(rig('chef', 972, 876, 0.96, 'delighted', pose=CARRYING))
    b.append(put('c01_fish_plated', 972 - 178 * 0.96, 876 - 217 * 0.96, 0.88 * 0.96, -3))
    b.append(put('c01_drink_berry_glass', 972 + 156 * 0.96, 876 - 224 * 0.96, 0.92 * 0.96))
    b.append(top_left('c01_front_counter', 20, 930))
    b.append(top_left('c01_front_counter', 650, 930))
    b.append(put('c01_fish_crate', 196, 966))
    s = 0.96
    b.append(put('c01_topping_board', 546, 978, s))
    b.append(put('c01_sauce_bottle', 546 - 58 * s, 978 - 14 * s, 0.86 * s))
    b.append(put('c01_pepper_mill', 546 + 60 * s, 978 - 16 * s, 0.92 * s))
    for name, dx, dy in (('c01_bowl_lemon', -118, -18), ('c01_bowl_herbs', 0, -14), ('c01_bowl_tomato', 118, -18)):
        b.append(put(name, 546 + dx * s, 978 + dy * s, s))
    s = 0.95
    b.append(put('c01_plate_rack', 1004, 986, s))
    b.append(put('c01_fish_plated', 1004 - 168 * s, 986 - 16 * s, 0.84 * s))
    b.append(put('c01_cake_slice_plated', 1004, 986 - 24 * s, 0.84 * s))
    b.append(put('c01_plate_empty', 1004 + 168 * s, 986 + (-2 - 16 * 0.84) * s, 0.84 * s))
    b.append(put('c01_trash_bin', 1372, 1054, 0.98))
    for i, (name, n) in enumerate((('hud_powerup_freeze', 3), ('hud_powerup_heart', 2), ('hud_powerup_bell', 1))):
        x = 1538 + 144 * i
        b.append(put(name, x, 984))
        b.append(put('hud_count_badge', x + 44, 1030))
        b.append(text(x + 44, 1040, 28, str(n), '#FFFFFF', '#4A2638'))
    # top bar
    b.append(top_left('hud_timer_back', 47, 21))
    b.append(put('hud_stopwatch', 66, 64))
    b.append(text(182, 77, 48, '1:42'))
    b.append(top_left('hud_goal_bar', 290, 14))
    b.append(top_left('hud_goal_fill', 375, 43))
    b.append(put('icon_star', 664, 60, 0.5))
    b.append(put('hud_star_slot', 778, 60, 0.9))
    b.append(put('hud_star_slot', 882, 60, 0.9))
    b.append(text(506, 71, 30, '640 / 1000', '#4A2638'))
    b.append(top_left('hud_combo_back', 1007, 21))
    for i, fill in enumerate(('hud_combo_segment_x2', 'hud_combo_segment_x3', None)):
        x = 1080 + 146 * i
        b.append(top_left('hud_combo_segment', x - 2, 38))
        if fill:
            b.append(top_left(fill, x + 3, 43))
        b.append(text(x + 70, 70, 30, '&#xD7;%d' % (i + 2), '#4A2638' if fill else '#B5D3E0'))
    b.append(put('hud_mentor_frame', 1016, 70))
    b.append(put('chr_mentor_portrait', 1016, 70))
    b.append(top_left('hud_combo_tag', 1236, 86))
    b.append(text(1298, 113, 24, 'Combo', '#4A2638'))
    b.append(top_left('hud_guests_back', 1577, 21))
    b.append(put('icon_guests', 1634, 57, 0.8))
    b.append(text(1714, 77, 48, '12'))
    b.append(put('hud_pause_button', 1848, 60))
    out = os.path.join(OUT, 'kitchen-mockup.png')
    render('\n'.join(b), 1920, 1080, out)
    if reference:
        subprocess.run(['convert', reference, out, '+append', '-resize', '50%',
                        os.path.join(OUT, 'kitchen-compare.png')], check=True)
        print(os.path.join(OUT, 'kitchen-compare.png'))


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what == 'rigs':
        rigs()
    elif what == 'kitchen':
        kitchen(sys.argv[2] if len(sys.argv) > 2 else None)
    else:
        sys.exit(__doc__)
