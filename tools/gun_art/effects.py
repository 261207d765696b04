"""The small pictures around a shot: muzzle flashes, spent cases and the upright rounds of the bullet
row, each as (SVG text, (width, height)); and the extent of a drawing's parts."""

import math
import re

from gun_art.svg import Style, path, poly, rect, render

BRASS = {"d": "#9C6E22", "m": "#D9A441", "l": "#F2C86A", "h": "#FFE3A0", "k": "#5A3E12"}
HULL = "#C8423B"
COPPER = "#C97A4A"
FLASH = ("#F5B335", "#FFD66B", "#FFF8E0")


def extent(drawing):
    """The smallest box around every part (outline included), as (x0, y0, x1, y1)."""
    xs, ys = [], []
    for part in drawing.parts:
        g = part.geom
        if part.kind == "rect":
            xs += [g["x"], g["x"] + g["w"]]
            ys += [g["y"], g["y"] + g["h"]]
        elif part.kind == "poly":
            xs += [x for x, _ in g["points"]]
            ys += [y for _, y in g["points"]]
        elif part.kind == "circle":
            xs += [g["cx"] - g["r"], g["cx"] + g["r"]]
            ys += [g["cy"] - g["r"], g["cy"] + g["r"]]
        elif part.kind in ("path", "tube"):
            numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", g["d"])]
            xs += numbers[0::2]
            ys += numbers[1::2]
        elif part.kind == "line":
            xs += [g["x1"], g["x2"]]
            ys += [g["y1"], g["y2"]]
    pad = 12
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def star(cx, cy, points, rx, ry, inner, turn=0.0, reach_back=0.35):
    """A star burst around (cx, cy): `points` spikes on an ellipse; spikes pointing back are shorter."""
    out = []
    for i in range(points * 2):
        a = turn + math.pi * i / points
        forward = reach_back + (1 - reach_back) * (1 + math.cos(a)) / 2
        r = forward if i % 2 == 0 else inner * (0.6 + 0.4 * forward)
        out.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return out


def muzzle_flash(kind, variant=0):
    """The flash drawn with its muzzle end at (10 % of the width, half the height); `variant` turns and
    re-counts its spikes so guns sharing a kind of flash still differ."""
    shapes = {
        "star": (420, 300, 9, 1.0, 0.42),
        "long": (560, 260, 8, 1.0, 0.34),
        "wide": (480, 420, 12, 1.0, 0.5),
        "side": (420, 420, 7, 0.7, 0.4),
        "small": (300, 200, 8, 1.0, 0.45),
    }
    w, h, points, scale, inner = shapes[kind]
    points += variant % 3
    turn = 0.09 * (variant % 5)
    cx, cy = w * 0.4, h / 2
    rx, ry = w * 0.4 * scale, h * 0.42 * scale
    parts = []
    if kind == "side":
        # A muzzle brake throws the gas up and down and back.
        for sign in (-1, 1):
            parts.append(poly("o", star(w * 0.22, cy + sign * h * 0.24, 6, w * 0.16, h * 0.18, 0.45,
                                        turn=sign * 0.5), shadow=False, outline=False))
    for tone, k in (("o", 1.0), ("m", 0.68), ("c", 0.36)):
        parts.append(poly(tone, star(cx, cy, points, rx * k, ry * k, inner, turn=turn), shadow=False,
                          outline=False))
    # The gas leaving the muzzle joins the burst to the barrel's end.
    parts.insert(0, poly("o", [(w * 0.08, cy - h * 0.07), (cx, cy - h * 0.2), (cx, cy + h * 0.2),
                               (w * 0.08, cy + h * 0.07)], shadow=False, outline=False))
    parts.insert(len(parts) - 1, poly("m", [(w * 0.1, cy - h * 0.04), (cx, cy - h * 0.12), (cx, cy + h * 0.12),
                                            (w * 0.1, cy + h * 0.04)], shadow=False, outline=False))
    style = Style(tones={"o": FLASH[0], "m": FLASH[1], "c": FLASH[2]}, outline="none", outline_width=0)
    return render(parts, w, h, style), (w, h)


def shell(calibre):
    """A spent case lying down, its mouth to the right."""
    sizes = {"pistol": (96, 46), "magnum": (116, 46), "rifle": (156, 42), "heavy": (196, 50), "shell": (156, 64)}
    w, h = sizes[calibre]
    parts = []
    pad = 6
    body_h = h - 2 * pad
    if calibre == "shell":
        parts.append(rect("r", pad + 40, pad, w - 2 * pad - 40, body_h, 8))
        parts.append(rect("m", pad, pad - 2, 48, body_h + 4, 6))
        parts.append(rect("l", pad + 6, pad + 4, 36, 8, 4, outline=False))
    elif calibre in ("rifle", "heavy"):
        neck = w * 0.72
        pts = [(pad + 10, pad), (neck, pad), (neck + 20, pad + body_h * 0.28), (w - pad, pad + body_h * 0.28),
               (w - pad, pad + body_h * 0.72), (neck + 20, pad + body_h * 0.72), (neck, pad + body_h),
               (pad + 10, pad + body_h)]
        parts.append(poly("m", pts))
        parts.append(rect("d", pad, pad - 2, 16, body_h + 4, 4))
        parts.append(rect("l", pad + 22, pad + 5, neck - pad - 30, 8, 4, outline=False))
    else:
        parts.append(rect("m", pad + 10, pad, w - 2 * pad - 10, body_h, 6))
        parts.append(rect("d", pad, pad - 2, 16, body_h + 4, 4))
        parts.append(rect("l", pad + 22, pad + 5, w - 2 * pad - 40, 8, 4, outline=False))
        parts.append(rect("k", w - pad - 8, pad + 6, 6, body_h - 12, 3, outline=False))
    style = Style(tones=dict(BRASS, r=HULL), outline=BRASS["k"], outline_width=3)
    return render(parts, w, h, style), (w, h)


def bullet(calibre):
    """A live round standing upright: the case below, the bullet on top."""
    sizes = {"pistol": (48, 104), "magnum": (48, 120), "rifle": (44, 156), "heavy": (52, 180), "shell": (56, 124)}
    w, h = sizes[calibre]
    pad = 5
    parts = []
    x0, x1 = pad, w - pad
    if calibre == "shell":
        parts.append(rect("r", x0, pad, x1 - x0, h * 0.72, 6))
        for i in range(3):
            parts.append(rect("k", x0 + 6, pad + 10 + i * 12, x1 - x0 - 12, 5, 2, outline=False, shadow=False))
        parts.append(rect("m", x0 - 2, pad + h * 0.70, x1 - x0 + 4, h * 0.30 - 2 * pad, 5))
        parts.append(rect("l", x0 + 4, pad + h * 0.74, 8, h * 0.18, 3, outline=False))
    else:
        case_top = h * (0.46 if calibre in ("rifle", "heavy") else 0.42)
        tip = "t"
        if calibre in ("rifle", "heavy"):
            neck_w = (x1 - x0) * 0.62
            nx0 = (w - neck_w) / 2
            parts.append(path(tip, f"M{nx0},{case_top - 10} Q{nx0},{pad + h * 0.12} {w / 2},{pad} "
                                   f"Q{nx0 + neck_w},{pad + h * 0.12} {nx0 + neck_w},{case_top - 10} Z"))
            parts.append(poly("m", [(nx0, case_top - 14), (nx0 + neck_w, case_top - 14), (x1, case_top + 14),
                                    (x1, h - pad - 8), (x0, h - pad - 8), (x0, case_top + 14)]))
        else:
            parts.append(path(tip, f"M{x0 + 2},{case_top + 4} L{x0 + 2},{pad + (x1 - x0) * 0.5} "
                                   f"Q{w / 2},{pad - 6} {x1 - 2},{pad + (x1 - x0) * 0.5} L{x1 - 2},{case_top + 4} Z"))
            parts.append(rect("m", x0, case_top, x1 - x0, h - pad - 8 - case_top, 4))
        parts.append(rect("d", x0 - 1, h - pad - 12, x1 - x0 + 2, 12, 3))
        parts.append(rect("l", x0 + 5, case_top + 16, 7, (h - pad - 8 - case_top) * 0.6, 3, outline=False))
    style = Style(tones=dict(BRASS, r=HULL, t=COPPER), outline=BRASS["k"], outline_width=3)
    return render(parts, w, h, style), (w, h)
