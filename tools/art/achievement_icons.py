"""Draws the achievement icons (a medal with the goal's emblem) and the hub's trophy button icon.

    python3 tools/art/achievement_icons.py      # rewrites content/art/hub/achievements/*.svg

Each icon is 120x120 with a centred pivot; a sprite's name is its icon name, "_" and a suffix, as the achievement
list names its icons.
"""

import os

INK = "#4A2638"
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art", "hub", "achievements")

# Medal colours, base and shade.
SUN = ("#FFCB3D", "#F0991F")
CORAL = ("#F7705A", "#D24B45")
LEAF = ("#74CC45", "#3E9C3E")
TEAL = ("#25B0AB", "#16818A")
BERRY = ("#E0458F", "#A62C76")
GEM = ("#A070F5", "#6F47CC")
WOOD = ("#E9A55C", "#B5693A")


def medal(name, colours, emblem):
    base, shade = colours
    cid = name.replace("_", "-")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="-60 -60 120 120" stroke-linejoin="round" stroke-linecap="round">
  <defs><clipPath id="{cid}-c"><circle r="50"/></clipPath></defs>
  <ellipse cx="0" cy="54" rx="36" ry="5" fill="{INK}" opacity="0.18"/>
  <circle r="50" fill="{shade}"/>
  <g clip-path="url(#{cid}-c)"><circle r="50" cx="-7" cy="-7" fill="{base}"/></g>
  <circle r="38" fill="#FFF6E3" stroke="{INK}" stroke-width="3"/>
  <path d="M-30,-32A44,44 0 0 1 4,-46" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.7"/>
  {emblem}
  <circle r="50" fill="none" stroke="{INK}" stroke-width="4"/>
</svg>
"""


EMBLEMS = {
    # A cloche over a plate.
    "ServeDishes": (CORAL, f'<path d="M-26,12L26,12" stroke="{INK}" stroke-width="5"/>'
                    f'<path d="M-22,10A22,22 0 0 1 22,10Z" fill="#F3D9AE" stroke="{INK}" stroke-width="3.5"/>'
                    f'<circle cy="-16" r="4" fill="#F3D9AE" stroke="{INK}" stroke-width="3"/>'
                    f'<path d="M-12,0A12,12 0 0 1 -2,-8" fill="none" stroke="#FFFFFF" stroke-width="3"/>'),
    # A smiling face.
    "HappyGuests": (SUN, f'<circle r="24" fill="#FFCB3D" stroke="{INK}" stroke-width="3.5"/>'
                    f'<circle cx="-9" cy="-6" r="3.5" fill="{INK}"/><circle cx="9" cy="-6" r="3.5" fill="{INK}"/>'
                    f'<path d="M-12,6Q0,18 12,6" fill="none" stroke="{INK}" stroke-width="3.5"/>'
                    f'<circle cx="-15" cy="5" r="3.5" fill="#F7705A" opacity="0.6"/><circle cx="15" cy="5" r="3.5" fill="#F7705A" opacity="0.6"/>'),
    # A fish.
    "GrillWins": (TEAL, f'<path d="M-22,0Q-4,-18 16,0Q-4,18 -22,0Z" fill="#8EDAF0" stroke="{INK}" stroke-width="3.5"/>'
                  f'<path d="M16,0L28,-10L28,10Z" fill="#8EDAF0" stroke="{INK}" stroke-width="3.5"/>'
                  f'<circle cx="-12" cy="-3" r="2.5" fill="{INK}"/>'),
    # A flame.
    "HotStreak": (CORAL, f'<path d="M0,-26Q16,-8 14,8Q12,24 0,24Q-12,24 -14,8Q-14,-4 -4,-10Q-4,0 2,2Q6,-10 0,-26Z" fill="#F7705A" stroke="{INK}" stroke-width="3.5"/>'
                  f'<path d="M0,6Q8,12 4,20Q0,24 -4,20Q-6,14 0,6Z" fill="#FFCB3D"/>'),
    # A clock.
    "SpendTime": (GEM, f'<circle r="24" fill="#FFFFFF" stroke="{INK}" stroke-width="3.5"/>'
                  f'<path d="M0,-14L0,0L10,6" fill="none" stroke="{INK}" stroke-width="4"/>'
                  f'<circle r="3" fill="{INK}"/>'),
    # A stack of coins.
    "SpendCoins": (SUN, ''.join(f'<ellipse cy="{y}" rx="20" ry="7" fill="#FFCB3D" stroke="{INK}" stroke-width="3"/>'
                                for y in (14, 4, -6, -16))),
    # An arrow going up.
    "KitchenUpgrades": (LEAF, f'<path d="M0,-26L20,-4L8,-4L8,22L-8,22L-8,-4L-20,-4Z" fill="#74CC45" stroke="{INK}" stroke-width="3.5"/>'),
    # A grill with a star.
    "GrillTopLevel": (WOOD, f'<rect x="-22" y="-4" width="44" height="18" rx="4" fill="#1F4560" stroke="{INK}" stroke-width="3.5"/>'
                      f'<path d="M-14,-4L-14,14M0,-4L0,14M14,-4L14,14" stroke="#F7705A" stroke-width="3"/>'
                      f'<path d="M0,-30L5,-20L16,-19L8,-12L10,-2L0,-7L-10,-2L-8,-12L-16,-19L-5,-20Z" fill="#FFCB3D" stroke="{INK}" stroke-width="3"/>'),
    # A chair.
    "CosyInterior": (WOOD, f'<path d="M-14,-24L-14,20M14,2L14,20M-14,2L16,2" fill="none" stroke="{INK}" stroke-width="4"/>'
                     f'<rect x="-18" y="-2" width="36" height="8" rx="3" fill="#E9A55C" stroke="{INK}" stroke-width="3"/>'
                     f'<rect x="-18" y="-26" width="8" height="28" rx="3" fill="#E9A55C" stroke="{INK}" stroke-width="3"/>'),
    # A framed wave picture.
    "GrillDecor": (BERRY, f'<rect x="-22" y="-20" width="44" height="36" rx="3" fill="#8EDAF0" stroke="{INK}" stroke-width="3.5"/>'
                   f'<path d="M-18,8Q-9,0 0,8T18,8L18,12L-18,12Z" fill="#25B0AB"/>'
                   f'<circle cx="10" cy="-8" r="5" fill="#FFCB3D"/>'
                   f'<path d="M-6,-20L0,-28L6,-20" fill="none" stroke="{INK}" stroke-width="3"/>'),
    # A star.
    "RisingFame": (GEM, f'<path d="M0,-26L7,-9L25,-8L11,4L16,22L0,12L-16,22L-11,4L-25,-8L-7,-9Z" fill="#FFCB3D" stroke="{INK}" stroke-width="3.5"/>'),
    # A donut.
    "BakeryWins": (BERRY, f'<circle r="22" fill="#E9A55C" stroke="{INK}" stroke-width="3.5"/>'
                   f'<path d="M-18,-6Q-16,-18 0,-19Q16,-18 18,-6Q14,4 0,2Q-14,4 -18,-6Z" fill="#E0458F"/>'
                   f'<circle r="7" fill="#FFF6E3" stroke="{INK}" stroke-width="3"/>'
                   f'<path d="M-10,-12L-6,-10M8,-13L11,-9M2,-16L4,-12" stroke="#FFFFFF" stroke-width="2.5"/>'),
}

TROPHY = f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96" stroke-linejoin="round" stroke-linecap="round">
  <defs><clipPath id="trophy-c"><path d="M28,14L68,14L68,34Q68,56 48,58Q28,56 28,34Z"/></clipPath></defs>
  <path d="M28,22Q12,22 14,36Q16,46 30,46" fill="none" stroke="{INK}" stroke-width="9"/>
  <path d="M68,22Q84,22 82,36Q80,46 66,46" fill="none" stroke="{INK}" stroke-width="9"/>
  <path d="M28,22Q12,22 14,36Q16,46 30,46" fill="none" stroke="#F0991F" stroke-width="4"/>
  <path d="M68,22Q84,22 82,36Q80,46 66,46" fill="none" stroke="#F0991F" stroke-width="4"/>
  <path d="M28,14L68,14L68,34Q68,56 48,58Q28,56 28,34Z" fill="#F0991F"/>
  <g clip-path="url(#trophy-c)"><path d="M28,14L68,14L68,34Q68,56 48,58Q28,56 28,34Z" transform="translate(-5 -5)" fill="#FFCB3D"/></g>
  <path d="M36,20L36,34" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>
  <path d="M28,14L68,14L68,34Q68,56 48,58Q28,56 28,34Z" fill="none" stroke="{INK}" stroke-width="4"/>
  <path d="M42,58L54,58L56,70L40,70Z" fill="#F0991F" stroke="{INK}" stroke-width="3.5"/>
  <rect x="30" y="70" width="36" height="12" rx="3" fill="#B5693A" stroke="{INK}" stroke-width="4"/>
  <path d="M48,24L51,31L58,31L52,36L54,43L48,39L42,43L44,36L38,31L45,31Z" fill="#FFF6E3" stroke="{INK}" stroke-width="2"/>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    for icon, (colours, emblem) in EMBLEMS.items():
        name = f"{icon}_medal"
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(medal(name, colours, emblem))
    with open(os.path.join(OUT, "hub_icon_trophy.svg"), "w") as f:
        f.write(TROPHY)


if __name__ == "__main__":
    main()
