"""The target range's picture of a hand holding a gun: the gun's own drawing (the one its home-screen
tile icon is made from), turned to point up and to the left at the target, and a hand and sleeved arm
drawn around the gun's grip.

Every picture has one size and the muzzle at one pixel, where the scene aims from (content/scenes/
fps_target_geometry.h: the gun picture's offset and the muzzle at rest)."""

import math

from gun_art import effects
from gun_art.svg import fmt, inner

PICTURE = (900, 1500)
MUZZLE = (130, 430)
TILT = 22  # degrees the barrel leans down from the muzzle towards the hand
HAND_TURN = -14  # the hand's lean against the barrel
# A pistol keeps its scale; a long gun is drawn smaller so that its butt stays in the picture.
MAX_SCALE = 0.42
MAX_LENGTH = 830  # muzzle to butt, picture pixels
GUN_OUTLINE = 5  # picture pixels, whatever the gun's scale
GRIP_DROP = 45  # the palm sits this far below the drawing's grip point, round the grip itself

SKIN, SKIN_SHADE, SKIN_LINE, SKIN_LIGHT, NAIL = "#DDA982", "#C38D68", "#93654A", "#EBC19F", "#F3D6C2"
SLEEVE, CUFF, SLEEVE_LINE, CREASE = "#55624A", "#3E4836", "#2E3528", "#46513D"

# The arm and sleeve behind the gun, in picture pixels from the grip; they run off the picture's
# bottom edge for any grip the guns have.
ARM = (
    ("polygon", ((81.4, -18.8), (649.1, 1208.9), (522.3, 1303.2), (19.7, 75.5)),
     f'fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="4" stroke-linejoin="round"'),
    ("polygon", ((78.9, 18.1), (610.9, 1197.9), (573.6, 1292.2), (65.2, 112.4)),
     f'fill="{SKIN_SHADE}" fill-opacity="0.35"'),
    ("polygon", ((221.6, 251.8), (649.1, 1208.9), (522.3, 1303.2), (117.8, 358.1)),
     f'fill="{SLEEVE}" stroke="{SLEEVE_LINE}" stroke-width="5" stroke-linejoin="round"'),
    ("polygon", ((221.6, 251.8), (239.4, 294.2), (135.7, 400.5), (117.8, 358.1)),
     f'fill="{CUFF}" stroke="{SLEEVE_LINE}" stroke-width="5" stroke-linejoin="round"'),
    ("line", ((353.8, 558.3), (293.8, 618.3)), f'stroke="{CREASE}" stroke-width="8" stroke-linecap="round"'),
    ("line", ((423.9, 725.3), (363.9, 785.3)), f'stroke="{CREASE}" stroke-width="8" stroke-linecap="round"'),
)

_FINGER = f'rx="14" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="4" stroke-linejoin="round"'
_KNUCKLE = f'stroke="{SKIN_SHADE}" stroke-width="3" stroke-linecap="round"'
# The palm round the grip and the fingers over its front, the thumb along the frame above them; in
# the hand's own axes, from the grip.
HAND = (
    f'<ellipse cx="22" cy="8" rx="66" ry="74" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="4"/>',
    f'<ellipse cx="34" cy="16" rx="40" ry="50" fill="{SKIN_SHADE}" fill-opacity="0.45"/>',
    *(part for y in (-40, -13, 14, 41) for part in (
        f'<rect x="-72" y="{y}" width="76" height="28" {_FINGER}/>',
        f'<line x1="-58" y1="{y + 20}" x2="-20" y2="{y + 20}" {_KNUCKLE}/>')),
    f'<rect x="-104" y="-72" width="92" height="26" rx="13" fill="{SKIN}" stroke="{SKIN_LINE}" '
    'stroke-width="4" stroke-linejoin="round"/>',
    f'<rect x="-86" y="-104" width="118" height="30" rx="15" fill="{SKIN_LIGHT}" stroke="{SKIN_LINE}" '
    'stroke-width="4" stroke-linejoin="round"/>',
    f'<ellipse cx="-78" cy="-89" rx="12" ry="9" fill="{NAIL}"/>',
)


def gun_scale(drawing):
    """Picture pixels per drawing pixel for this gun."""
    x0, _, _, _ = effects.extent(drawing)
    return min(MAX_SCALE, MAX_LENGTH / (drawing.muzzle[0] - x0))


def grip_point(drawing, scale):
    """Where the gun's grip lands in the picture."""
    # Mirrored, so that the muzzle points left: along the barrel from the muzzle, and down from it.
    along = (drawing.muzzle[0] - drawing.grip[0]) * scale
    down = (drawing.grip[1] - drawing.muzzle[1]) * scale + GRIP_DROP
    c, s = math.cos(math.radians(TILT)), math.sin(math.radians(TILT))
    return MUZZLE[0] + along * c - down * s, MUZZLE[1] + along * s + down * c


def _points(points, at):
    return " ".join(f"{fmt(at[0] + x)},{fmt(at[1] + y)}" for x, y in points)


def held_svg(drawing, render_gun):
    """The picture of the hand holding the gun. `render_gun(outline_width)` gives the gun's own SVG
    (a document of drawing.width x drawing.height) with outlines of that width in drawing pixels."""
    scale = gun_scale(drawing)
    grip = grip_point(drawing, scale)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{PICTURE[0]}" height="{PICTURE[1]}" '
           f'viewBox="0 0 {PICTURE[0]} {PICTURE[1]}">']
    for kind, points, paint in ARM:
        if kind == "polygon":
            out.append(f'<polygon points="{_points(points, grip)}" {paint}/>')
        else:
            (x1, y1), (x2, y2) = points
            out.append(f'<line x1="{fmt(grip[0] + x1)}" y1="{fmt(grip[1] + y1)}" x2="{fmt(grip[0] + x2)}" '
                       f'y2="{fmt(grip[1] + y2)}" {paint}/>')
    out.append(f'<g transform="translate({MUZZLE[0]} {MUZZLE[1]}) rotate({TILT}) scale({-scale:.5f} {scale:.5f}) '
               f'translate({fmt(-drawing.muzzle[0])} {fmt(-drawing.muzzle[1])})">')
    out.append(inner(render_gun(GUN_OUTLINE / scale)).rstrip("\n"))
    out.append("</g>")
    out.append(f'<g transform="translate({fmt(grip[0])} {fmt(grip[1])}) rotate({TILT + HAND_TURN})">')
    out.extend(HAND)
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"
