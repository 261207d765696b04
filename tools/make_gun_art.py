#!/usr/bin/env python3
"""Writes the guns' pictures as SVG under assets/guns/, from the drawings in tools/gun_art/.

For every mode-1 gun: guns/<name>/body.svg (the gun, 3-4 metal tones, its accent colour, a dark outline
and a drop shadow for the game's dark background), flash.svg (its muzzle flash), shell.svg (its spent
case) and bullet.svg (the round the bullet row shows, upright). For every gun of the three catalogues:
guns/icons/<Sprite>.svg, the tile icon in two tones, named as the catalogue names the gun's sprite.
For every mode-3 gun: mode3/hand_<name>.svg, the target range's hand holding the same drawing.
guns/mode1_guns.json gives the game each mode-1 picture's pixel size and the points it places things
at (muzzle, ejection port, grip, and the centre it is shown around).

Only the standard library is used; the output is the same on every run.

usage: python3 tools/make_gun_art.py
"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from gun_art import effects, hand  # noqa: E402
from gun_art.catalogue import MODE1, MODE2, MODE3  # noqa: E402
from gun_art.svg import Style, fmt, inner, render  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "guns"
HANDS = ROOT / "assets" / "mode3"

METALS = {
    "steel": {"d": "#3A414F", "m": "#586274", "l": "#7E889B", "h": "#A9B2C3", "k": "#11141B"},
    "black": {"d": "#22262E", "m": "#343A45", "l": "#4D5563", "h": "#707A8B", "k": "#0B0D11"},
}
# The shadow suits the night background of mode 1: opaque, two steps from the background inwards.
GUN_SHADOW = ((16, 22, "#161B2B", 26), (11, 15, "#10131F", 8))

ICON_SIZE = (400, 200)
ICON_PADDING = 0.12
ICON_TONES = {"d": "#8391AE", "k": "#8391AE", "w": "#8391AE", "m": "#C9D3EA", "l": "#C9D3EA", "h": "#C9D3EA",
              "a": "#C9D3EA"}
ICON_STYLE = Style(tones=ICON_TONES, outline="#141C31", outline_width=5, shadow=((8, 10, "#1D2A48", 8),))


def file_name(sprite):
    return sprite.lower()


def gun_style(gun):
    tones = dict(METALS[gun.metal])
    tones["a"] = gun.accent
    tones["w"] = gun.wood
    return Style(tones=tones, shadow=GUN_SHADOW)


def icon_svg(drawing):
    """The drawing scaled into the icon's frame, centred, with its padding."""
    w, h = ICON_SIZE
    inner_w, inner_h = w * (1 - 2 * ICON_PADDING), h * (1 - 2 * ICON_PADDING)
    # The drawings leave room around the gun; fit the gun's own extent instead of its canvas.
    x0, y0, x1, y1 = effects.extent(drawing)
    scale = min(inner_w / (x1 - x0), inner_h / (y1 - y0))
    dx = (w - (x1 - x0) * scale) / 2 - x0 * scale
    dy = (h - (y1 - y0) * scale) / 2 - y0 * scale
    # Outlines and shadows are drawn at the icon's scale, not the gun's.
    style = Style(tones=ICON_STYLE.tones, outline=ICON_STYLE.outline, outline_width=ICON_STYLE.outline_width / scale,
                  shadow=tuple((sx / scale, sy / scale, c, s / scale) for sx, sy, c, s in ICON_STYLE.shadow))
    body = inner(render(drawing.parts, drawing.width, drawing.height, style))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<g transform="translate({fmt(dx)},{fmt(dy)}) scale({scale:.5f})">\n{body}</g>\n</svg>\n')


def held_svg(gun):
    """The target range's hand holding the gun: the same drawing as its icon, in the gun's own colours,
    without the drop shadow that suits mode 1's night background."""
    drawing = gun.draw()
    style = gun_style(gun)

    def render_gun(outline_width):
        flat = Style(tones=style.tones, outline=style.outline, outline_width=outline_width)
        return render(drawing.parts, drawing.width, drawing.height, flat)

    return hand.held_svg(drawing, render_gun)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    table = {}
    for number, gun in enumerate(MODE1):
        drawing = gun.draw()
        folder = OUT / file_name(gun.sprite)
        write(folder / "body.svg", render(drawing.parts, drawing.width, drawing.height, gun_style(gun)))
        flash = effects.muzzle_flash(gun.flash, number)
        shell = effects.shell(gun.calibre)
        bullet = effects.bullet(gun.calibre)
        for name, (svg, size) in (("flash", flash), ("shell", shell), ("bullet", bullet)):
            write(folder / f"{name}.svg", svg)
        # The point the game centres the gun on: the middle of the gun itself (not of its canvas),
        # moved towards the muzzle so the flash stays on screen.
        x0, y0, x1, y1 = effects.extent(drawing)
        centre = ((x0 + x1) / 2 + flash[1][0] * 0.25, (y0 + y1) / 2)
        table[gun.sprite] = {
            "body": [drawing.width, drawing.height],
            "centre": [round(v) for v in centre],
            "muzzle": [round(v) for v in drawing.muzzle],
            "port": [round(v) for v in drawing.port],
            "grip": [round(v) for v in drawing.grip],
            "flash": list(flash[1]),
            "shell": list(shell[1]),
            "bullet": list(bullet[1]),
        }
    for gun in MODE1 + MODE2 + MODE3:
        write(OUT / "icons" / f"{gun.sprite}.svg", icon_svg(gun.draw()))
    for gun in MODE3:
        write(HANDS / f"hand_{file_name(gun.sprite)}.svg", held_svg(gun))
    lines = [f'  "{name}": {json.dumps(entry)}' for name, entry in table.items()]
    write(OUT / "mode1_guns.json", "{\n" + ",\n".join(lines) + "\n}\n")
    print(f"{len(MODE1)} guns and {len(MODE1 + MODE2 + MODE3)} icons written under {OUT}, "
          f"{len(MODE3)} hands under {HANDS}")


if __name__ == "__main__":
    main()
