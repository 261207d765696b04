"""The guns, drawn from parts: side views facing right, each kind a builder with its own knobs.

Tones: 'd' dark metal, 'm' mid metal, 'l' light metal, 'h' highlight, 'k' near black (ports, bores),
'a' the gun's accent colour, 'w' wood or polymer where a gun has them (drawn in the accent's family).
A builder returns a Drawing: the parts, the canvas size and the points the game needs (muzzle, the
ejection port, the grip the recoil turns about), in canvas pixels, y down.
"""

import math
from dataclasses import dataclass, field

from gun_art.svg import circle, line, path, poly, rect, tube


@dataclass
class Drawing:
    width: int
    height: int
    parts: list = field(default_factory=list)
    muzzle: tuple = (0, 0)
    port: tuple = (0, 0)
    grip: tuple = (0, 0)

    def add(self, *parts):
        self.parts.extend(parts)


def slanted(x_top_rear, x_top_front, y_top, length, angle, bottom_width=None):
    """A grip or a magazine: a quadrilateral hanging from a top edge, leaning back by `angle` degrees."""
    dx = math.tan(math.radians(angle)) * length
    bw = (x_top_front - x_top_rear) if bottom_width is None else bottom_width
    return [(x_top_rear, y_top), (x_top_front, y_top), (x_top_rear - dx + bw, y_top + length),
            (x_top_rear - dx, y_top + length)]


def trigger_guard(x, y, width, depth, tone="m"):
    """A guard hanging from the frame at (x, y), open at the top, and its trigger."""
    d = (f"M{x},{y} L{x},{y + depth * 0.55} Q{x},{y + depth} {x + width * 0.45},{y + depth} "
         f"L{x + width * 0.7},{y + depth} Q{x + width},{y + depth} {x + width},{y + depth * 0.45} "
         f"L{x + width},{y}")
    tx = x + width * 0.32
    trig = (f"M{tx},{y} Q{tx + 26},{y + depth * 0.45} {tx + 6},{y + depth * 0.72} "
            f"L{tx - 10},{y + depth * 0.7} Q{tx + 6},{y + depth * 0.4} {tx - 16},{y} Z")
    return [tube(tone, d, 22), path("d", trig)]


def vents(parts, x0, x1, y, h, count, tone="k", width=None):
    """A row of rounded vent slots between x0 and x1."""
    step = (x1 - x0) / count
    w = width if width else step * 0.5
    for i in range(count):
        parts.append(rect(tone, x0 + i * step + (step - w) / 2, y, w, h, min(w, h) / 2, shadow=False,
                          outline=False))


def grooves(parts, x0, x1, y0, y1, count, tone="d", width=7):
    step = (x1 - x0) / max(1, count - 1)
    for i in range(count):
        x = x0 + i * step
        parts.append(line(tone, x, y0, x, y1, width))


# --- pistols ------------------------------------------------------------------------------------------


def pistol(slide_length=900, slide_height=150, grip_angle=14, hammer=False, rail=True, comp=False,
           barrel_extra=0, wood_grip=False, long_mag=0, beavertail=False, serrations=6, dot_sight=False,
           slide_tone="l", frame_tone="m"):
    W, H = 1300 + max(0, barrel_extra), 880 + long_mag
    d = Drawing(W, H)
    rear = 150
    top = 210
    front = rear + slide_length
    bottom = top + slide_height
    p = d.parts
    # Grip first so the frame overlaps its top.
    gtop = bottom + 40
    grip = slanted(rear + 40, rear + 300, gtop - 30, 390 + long_mag * 0.2, grip_angle)
    p.append(poly("w" if wood_grip else frame_tone, grip))
    inset = slanted(rear + 80, rear + 250, gtop + 20, 290, grip_angle, bottom_width=150)
    p.append(poly("a", inset, shadow=False))
    if not wood_grip:
        for i in range(5):
            yy = gtop + 60 + i * 48
            xx = rear + 95 - math.tan(math.radians(grip_angle)) * (yy - gtop - 20)
            p.append(line("d", xx, yy, xx + 120, yy, 8))
    else:
        for yy in (gtop + 70, gtop + 240):
            xx = rear + 165 - math.tan(math.radians(grip_angle)) * (yy - gtop - 20)
            p.append(circle("h", xx, yy, 12, shadow=False))
    # Magazine base plate (and an extension below the grip).
    bx = rear + 40 - math.tan(math.radians(grip_angle)) * (390 + long_mag * 0.2)
    base_y = gtop - 30 + 390 + long_mag * 0.2
    if long_mag:
        p.append(rect("d", bx + 10, base_y - 10, 240, long_mag, 12))
        base_y += long_mag - 10
    p.append(rect("d", bx - 6, base_y - 14, 276, 34, 10))
    # Trigger guard and frame.
    p.extend(trigger_guard(rear + 300, bottom + 60, 230, 170))
    frame = [(rear + 30, bottom - 10), (front - 60, bottom - 10), (front - 60, bottom + 70),
             (rear + 330, bottom + 80), (rear + 280, bottom + 100), (rear + 20, bottom + 90)]
    p.append(poly(frame_tone, frame))
    if rail:
        vents(p, rear + 600, front - 90, bottom + 30, 22, 4, tone="d")
    if beavertail:
        p.append(path(frame_tone, f"M{rear + 40},{bottom - 10} Q{rear - 60},{bottom + 10} "
                                  f"{rear - 40},{bottom + 60} L{rear + 40},{bottom + 70} Z"))
    if hammer:
        p.append(path("d", f"M{rear + 10},{top + 40} L{rear - 50},{top - 10} L{rear - 30},{top - 40} "
                            f"L{rear + 50},{top + 10} Z"))
    # Barrel (and a compensator or a longer barrel past the slide).
    muzzle_x = front + 20 + barrel_extra
    bore_y = top + slide_height * 0.42
    if barrel_extra:
        p.append(rect("d", front - 20, bore_y - 28, barrel_extra + 40, 56, 10))
    else:
        p.append(rect("d", front - 20, bore_y - 30, 40, 60, 8))
    if comp:
        p.append(rect("m", front - 10, top + 4, 150, slide_height - 30, 18))
        vents(p, front + 20, front + 130, top + 20, 30, 3)
        muzzle_x = front + 140
    # Slide.
    slide = [(rear, top + 20), (rear + 20, top), (front - 30, top), (front, top + 24),
             (front, bottom - 10), (front - 30, bottom), (rear, bottom)]
    p.append(poly(slide_tone, slide))
    p.append(rect("h", rear + 30, top + 10, slide_length - 80, 22, 10, shadow=False, outline=False))
    grooves(p, rear + 40, rear + 40 + serrations * 24, top + 50, bottom - 20, serrations)
    if not comp and slide_length > 820:
        grooves(p, front - 140, front - 60, top + 50, bottom - 30, 4)
    port_x = rear + slide_length * 0.52
    p.append(rect("k", port_x, top + 16, slide_length * 0.17, 44, 6, outline=False, shadow=False))
    # Sights.
    p.append(rect("d", rear + 30, top - 22, 50, 26, 4))
    p.append(rect("d", front - 90, top - 20, 34, 24, 4))
    if dot_sight:
        p.append(rect("d", rear + 260, top - 90, 200, 90, 20))
        p.append(rect("a", rear + 275, top - 78, 60, 50, 12, shadow=False))
        p.append(rect("k", rear + 345, top - 78, 100, 50, 12, shadow=False, outline=False))
    d.muzzle = (muzzle_x, bore_y)
    d.port = (port_x + slide_length * 0.085, top + 16)
    d.grip = (rear + 190, bottom + 40)
    return d


def revolver(barrel_length=520, lug=False, grip_angle=12):
    W, H = 1300 + barrel_length, 900
    d = Drawing(W, H)
    p = d.parts
    rear = 330
    top = 230
    cyl_x = rear + 250
    cyl_w = 260
    front_frame = cyl_x + cyl_w + 30
    bore_y = top + 70
    # A curved grip that flares at its heel.
    gtop = top + 150
    lean = math.tan(math.radians(grip_angle))
    gx, gy = rear + 10, gtop
    length = 400
    grip = (f"M{gx},{gy} L{gx + 220},{gy} Q{gx + 190 - lean * length * 0.5},{gy + length * 0.55} "
            f"{gx + 200 - lean * length},{gy + length} L{gx - 60 - lean * length},{gy + length + 10} "
            f"Q{gx - 90 - lean * length * 0.6},{gy + length * 0.5} {gx - 40},{gy + 10} Z")
    p.append(path("w", grip))
    inner = (f"M{gx + 40},{gy + 50} L{gx + 170},{gy + 50} Q{gx + 150 - lean * length * 0.5},{gy + length * 0.55} "
             f"{gx + 150 - lean * length},{gy + length - 50} L{gx - 30 - lean * length},{gy + length - 44} "
             f"Q{gx - 40 - lean * length * 0.6},{gy + length * 0.5} {gx + 10},{gy + 60} Z")
    p.append(path("a", inner, shadow=False))
    for t in (0.3, 0.7):
        yy = gy + length * t
        xx = gx + 70 - lean * (yy - gy)
        p.append(circle("h", xx, yy, 12, shadow=False))
    # Trigger guard.
    p.extend(trigger_guard(cyl_x - 40, top + 190, 210, 170))
    # Frame.
    frame = [(rear, top + 30), (cyl_x, top), (front_frame, top), (front_frame + 30, bore_y + 40),
             (front_frame, top + 200), (cyl_x - 40, top + 200), (rear + 40, gtop + 20), (rear - 10, gtop)]
    p.append(poly("m", frame))
    # Hammer.
    p.append(path("d", f"M{rear + 40},{top + 40} L{rear - 40},{top - 40} L{rear - 10},{top - 62} "
                        f"L{rear + 90},{top + 10} Z"))
    # Barrel with its rib, the ejector rod shroud or a full lug, and the front sight.
    bx0 = front_frame - 10
    bx1 = front_frame + barrel_length
    p.append(rect("l", bx0, top + 12, barrel_length + 10, 100, 14))
    p.append(rect("h", bx0 + 10, top + 24, barrel_length - 10, 18, 8, shadow=False, outline=False))
    p.append(rect("d", bx0, top - 6, barrel_length, 24, 6))
    if lug:
        p.append(rect("m", bx0, top + 100, barrel_length, 70, 16))
    else:
        p.append(rect("d", bx0, top + 110, barrel_length * 0.55, 36, 12))
    p.append(poly("d", [(bx1 - 70, top - 6), (bx1 - 20, top - 40), (bx1 - 10, top - 6)]))
    p.append(rect("k", bx1 - 4, bore_y - 22, 14, 44, 6, outline=False))
    # Cylinder with its flutes.
    p.append(rect("l", cyl_x, top + 6, cyl_w, 190, 40))
    for i in range(3):
        fx = cyl_x + 40 + i * 80
        p.append(rect("d", fx, top + 40, 46, 122, 22, shadow=False, outline=False))
    p.append(rect("h", cyl_x + 16, top + 16, cyl_w - 32, 14, 7, shadow=False, outline=False))
    d.muzzle = (bx1 + 10, bore_y)
    d.port = (cyl_x + cyl_w / 2, top + 6)
    d.grip = (rear + 120, gtop + 20)
    return d


# --- long guns ----------------------------------------------------------------------------------------


def stock_fixed(p, x_join, y_top, y_bottom, length, drop=40, tone="w", pad=True, comb=True):
    """A full stock from the receiver's rear at x_join back by `length`."""
    x_end = x_join - length
    pts = [(x_join, y_top), (x_end + 40, y_top + drop), (x_end, y_top + drop + 10),
           (x_end, y_bottom + drop + 70), (x_end + 40, y_bottom + drop + 80),
           (x_join - length * 0.55, y_bottom + 40), (x_join, y_bottom)]
    p.append(poly(tone, pts))
    if comb:
        p.append(poly("h", [(x_join - 30, y_top + 14), (x_end + 60, y_top + drop + 18),
                            (x_end + 60, y_top + drop + 34), (x_join - 30, y_top + 30)], shadow=False,
                      outline=False))
    if pad:
        p.append(rect("k", x_end - 24, y_top + drop + 4, 34, y_bottom - y_top + 84, 10))


def stock_collapsible(p, x_join, y, length, tone="m"):
    """A tube with a sliding butt."""
    p.append(rect("d", x_join - length + 100, y - 22, length - 100, 44, 10))
    butt = [(x_join - length + 210, y - 40), (x_join - length + 40, y - 50), (x_join - length, y - 40),
            (x_join - length, y + 150), (x_join - length + 40, y + 160), (x_join - length + 220, y + 60)]
    p.append(poly(tone, butt))
    p.append(rect("k", x_join - length - 16, y - 40, 26, 196, 8))
    vents(p, x_join - length + 60, x_join - length + 190, y - 10, 30, 3, tone="d")


def stock_wire(p, x_join, y, length):
    """A folding wire stock."""
    x_end = x_join - length
    d = f"M{x_join},{y} L{x_end + 30},{y} L{x_end},{y + 30} L{x_end},{y + 160} L{x_end + 40},{y + 180} L{x_join},{y + 90}"
    p.append(tube("m", d, 22))
    p.append(rect("k", x_end - 16, y + 20, 30, 170, 10))


def pistol_grip(p, x, y, length=260, angle=18, width=120, tone="w"):
    p.append(poly(tone, slanted(x, x + width, y, length, angle, bottom_width=width - 10)))
    for i in range(4):
        yy = y + 50 + i * 46
        xx = x + 22 - math.tan(math.radians(angle)) * (yy - y)
        p.append(line("d", xx, yy, xx + width - 44, yy, 7))


def magazine(p, x, y, width, length, curve=0.0, tone="d", ribs=True):
    """A box magazine below (x, y); `curve` bends it forward like a banana magazine."""
    bend = curve * length
    d = (f"M{x},{y} L{x + width},{y} Q{x + width + bend * 0.6},{y + length * 0.55} {x + width + bend},{y + length} "
         f"L{x + bend},{y + length + 10} Q{x + bend * 0.5},{y + length * 0.5} {x},{y} Z")
    p.append(path(tone, d))
    if ribs:
        for i in range(1, 4):
            t = i / 4
            yy = y + length * t
            xx = x + bend * t * t * 0.9
            p.append(line("m", xx + 14, yy, xx + width - 14, yy, 8))
    p.append(path("m", f"M{x + bend - 6},{y + length + 10} L{x + width + bend + 6},{y + length} "
                       f"L{x + width + bend + 6},{y + length + 24} L{x + bend - 6},{y + length + 34} Z"))


def muzzle_device(p, x, y, kind, size=1.0):
    """A device at the muzzle, starting at x on the bore line y; returns the new muzzle x."""
    if kind == "brake":
        w, h = 150 * size, 70 * size
        p.append(rect("d", x, y - h / 2, w, h, 10))
        vents(p, x + 15, x + w - 10, y - h / 2 + 12, h - 24, 3)
        return x + w
    if kind == "flash_hider":
        w, h = 110 * size, 44 * size
        p.append(rect("d", x, y - h / 2, w, h, 8))
        for i in range(3):
            p.append(line("k", x + 30 + i * 25, y - h / 2 + 8, x + 30 + i * 25, y + h / 2 - 8, 6))
        return x + w
    if kind == "suppressor":
        w, h = 330 * size, 74 * size
        p.append(rect("d", x, y - h / 2, w, h, h / 2))
        p.append(rect("m", x + 20, y - h / 2 + 10, w - 40, 14, 7, shadow=False, outline=False))
        return x + w
    if kind == "slant":
        w, h = 90 * size, 50 * size
        p.append(poly("d", [(x, y - h / 2), (x + w, y - h / 2 - 10), (x + w, y + h / 2), (x, y + h / 2)]))
        return x + w
    if kind == "bead":
        p.append(circle("h", x - 30, y - 34, 10))
        return x
    return x


def scope(p, x, y, length, tube_h=56, bell=92, tone="d"):
    """A telescopic sight whose body starts at x with its axis at y."""
    p.append(rect("m", x + length * 0.25, y + tube_h / 2 - 4, 44, 70, 8))
    p.append(rect("m", x + length * 0.65, y + tube_h / 2 - 4, 44, 70, 8))
    p.append(rect(tone, x, y - bell / 2, length * 0.2, bell, 20))
    p.append(rect(tone, x + length * 0.16, y - tube_h / 2, length * 0.66, tube_h, tube_h / 2))
    p.append(rect(tone, x + length * 0.78, y - bell / 2 - 6, length * 0.22, bell + 12, 22))
    p.append(rect("a", x + length * 0.44, y - tube_h / 2 - 26, 50, 30, 8))
    p.append(rect("h", x + length * 0.2, y - tube_h / 2 + 8, length * 0.56, 10, 5, shadow=False, outline=False))
    p.append(rect("a", x + length - 10, y - bell / 2, 16, bell + 0, 6, outline=False))


def rail_top(p, x0, x1, y, tone="d"):
    p.append(rect(tone, x0, y - 26, x1 - x0, 30, 6))
    vents(p, x0 + 10, x1 - 10, y - 20, 14, max(3, int((x1 - x0) / 48)), tone="k")


def bipod(p, x, y, length=230, folded=False):
    if folded:
        p.append(rect("d", x - length, y + 10, length, 26, 12))
        return
    p.append(tube("d", f"M{x},{y} L{x + 70},{y + length}", 20))
    p.append(tube("d", f"M{x},{y} L{x - 40},{y + length}", 20))
    p.append(rect("d", x - 24, y - 16, 48, 36, 10))


def rifle(barrel=700, receiver=560, handguard=460, stock="collapsible", mag_curve=0.25, mag_len=260, grip=True,
          device="flash_hider", top="rail", wood=False, gas_tube=False, carry=False, front_post=True,
          optic=None, stock_len=520, bipod_kind=None, mag_width=110, heat_shield=False, drum=False,
          box_mag=False, tube_mag=False, pump=False, bolt=False, thumbhole=False, fluted=False,
          barrel_h=40):
    """Every long gun: rifles, carbines, shotguns, sniper rifles and machine guns differ in these knobs."""
    left_pad = stock_len + 80 if stock else 200
    W = int(left_pad + receiver + barrel + 260)
    H = 720 + (120 if optic else 0) + (60 if drum or box_mag else 0)
    d = Drawing(W, H)
    p = d.parts
    rx0 = left_pad
    rx1 = rx0 + receiver
    top_y = 230 + (120 if optic else 0)
    rec_h = 150
    bore_y = top_y + 62
    # Stock.
    if stock == "fixed":
        stock_fixed(p, rx0 + 20, top_y + 20, top_y + rec_h - 10, stock_len, tone="w" if wood else "m")
        if thumbhole:
            p.append(rect("k", rx0 - stock_len * 0.55, top_y + 80, 150, 70, 35, outline=False, shadow=False))
    elif stock == "collapsible":
        stock_collapsible(p, rx0 + 20, top_y + 60, stock_len, tone="w" if wood else "m")
    elif stock == "wire":
        stock_wire(p, rx0 + 20, top_y + 40, stock_len)
    # Pistol grip and trigger.
    if grip:
        pistol_grip(p, rx0 + 120, top_y + rec_h - 20, angle=20, tone="w" if wood else "m")
    p.extend(trigger_guard(rx0 + 230, top_y + rec_h - 10, 170, 120))
    # Magazine.
    if drum:
        p.append(circle("d", rx0 + receiver * 0.62, top_y + rec_h + 130, 130))
        p.append(circle("a", rx0 + receiver * 0.62, top_y + rec_h + 130, 60, shadow=False))
        p.append(circle("d", rx0 + receiver * 0.62, top_y + rec_h + 130, 22, shadow=False))
    elif box_mag:
        bx = rx0 + receiver * 0.45
        p.append(rect("d", bx, top_y + rec_h - 10, 230, 220, 16))
        p.append(rect("a", bx + 20, top_y + rec_h + 60, 190, 40, 10, shadow=False))
        p.append(rect("m", bx - 10, top_y + rec_h + 190, 250, 30, 10))
    elif mag_len:
        magazine(p, rx0 + receiver * 0.55, top_y + rec_h - 10, mag_width, mag_len, curve=mag_curve,
                 tone="a" if not wood else "d")
    # Barrel.
    bar_x0 = rx1 + handguard - 40 if handguard else rx1 - 20
    bar_x0 = min(bar_x0, rx1 + barrel - 120)
    muzzle_x = rx1 + barrel
    if tube_mag:
        p.append(rect("d", rx1 - 20, bore_y + 40, barrel * 0.8, 48, 24))
        p.append(rect("m", rx1 + barrel * 0.8 - 30, bore_y + 36, 40, 56, 10))
    p.append(rect("l", rx1 - 30, bore_y - barrel_h / 2, barrel + 30, barrel_h, barrel_h / 3))
    if fluted:
        for i in range(3):
            p.append(line("m", rx1 + 40, bore_y - barrel_h / 2 + 10 + i * 10, rx1 + barrel - 60,
                          bore_y - barrel_h / 2 + 10 + i * 10, 4))
    if gas_tube:
        p.append(rect("m", rx1 - 10, bore_y - barrel_h / 2 - 34, handguard + 60, 30, 14))
    muzzle_x = muzzle_device(p, muzzle_x, bore_y, device, size=1.0 + barrel_h / 200)
    # Handguard or pump.
    if pump:
        fx = rx1 + barrel * 0.25
        p.append(rect("a", fx, bore_y + 20, 300, 96, 24))
        grooves(p, fx + 40, fx + 260, bore_y + 40, bore_y + 96, 7, tone="d", width=8)
    elif handguard:
        hg_tone = "w" if wood else "m"
        p.append(rect(hg_tone, rx1 - 10, bore_y - 56, handguard, 118, 22))
        if heat_shield:
            vents(p, rx1 + 20, rx1 + handguard - 20, bore_y - 40, 30, 6, tone="k")
            vents(p, rx1 + 20, rx1 + handguard - 20, bore_y + 14, 30, 6, tone="k")
        elif not wood:
            vents(p, rx1 + 30, rx1 + handguard - 30, bore_y - 10, 26, 5, tone="d")
        else:
            p.append(rect("h", rx1 + 10, bore_y - 44, handguard - 40, 16, 8, shadow=False, outline=False))
    if front_post:
        fp = rx1 + handguard + 40 if handguard else rx1 + barrel * 0.7
        fp = min(fp, rx1 + barrel - 60)
        p.append(poly("d", [(fp, bore_y - barrel_h / 2), (fp + 14, bore_y - 110), (fp + 44, bore_y - 110),
                            (fp + 60, bore_y - barrel_h / 2)]))
    # Receiver.
    rec = [(rx0, top_y + 10), (rx0 + 20, top_y), (rx1 - 10, top_y), (rx1, top_y + 14), (rx1, top_y + rec_h - 30),
           (rx1 - 30, top_y + rec_h), (rx0 + 40, top_y + rec_h), (rx0, top_y + rec_h - 30)]
    p.append(poly("m", rec))
    p.append(rect("l", rx0 + 30, top_y + 14, receiver - 60, 50, 12, outline=False, shadow=False))
    port_x = rx0 + receiver * 0.42
    p.append(rect("k", port_x, top_y + 70, receiver * 0.22, 38, 8, outline=False, shadow=False))
    if bolt:
        bx = rx0 + receiver * 0.2
        p.append(tube("d", f"M{bx},{top_y + 60} L{bx - 20},{top_y + 150}", 18))
        p.append(circle("d", bx - 24, top_y + 165, 28))
    else:
        p.append(rect("d", rx0 + receiver * 0.68, top_y + 60, 56, 26, 10))
    # Top: rail, carry handle or optic.
    if top == "rail":
        rail_top(p, rx0 + 20, rx1 + (handguard * 0.85 if handguard else 0), top_y + 4)
    if carry:
        h = [(rx0 + 40, top_y), (rx0 + 70, top_y - 110), (rx1 - 90, top_y - 110), (rx1 - 50, top_y),
             (rx1 - 110, top_y), (rx1 - 130, top_y - 60), (rx0 + 130, top_y - 60), (rx0 + 110, top_y)]
        p.append(poly("d", h))
    if optic == "scope":
        scope(p, rx0 - 40, top_y - 90, receiver + 120)
    elif optic == "dot":
        p.append(rect("d", rx0 + receiver * 0.3, top_y - 130, 220, 110, 24))
        p.append(rect("a", rx0 + receiver * 0.3 + 180, top_y - 118, 24, 86, 8, shadow=False))
        p.append(rect("k", rx0 + receiver * 0.3 + 20, top_y - 110, 150, 70, 18, outline=False, shadow=False))
    # Bipod.
    if bipod_kind:
        bipod(p, rx1 + (handguard if handguard else barrel * 0.5) - 30, bore_y + barrel_h / 2,
              folded=bipod_kind == "folded")
    d.muzzle = (muzzle_x, bore_y)
    d.port = (port_x + receiver * 0.11, top_y + 70)
    d.grip = (rx0 + 180, top_y + rec_h)
    return d


def bullpup(body=900, barrel=420, mag_len=230, optic="handle", tone_body="m"):
    W, H = 300 + body + barrel + 200, 860
    d = Drawing(W, H)
    p = d.parts
    x0 = 200
    x1 = x0 + body
    top_y = 330
    bore_y = top_y + 70
    # Butt pad and the magazine behind the grip.
    magazine(p, x0 + 140, top_y + 170, 110, mag_len, curve=0.2, tone="d")
    grip_x = x0 + body * 0.56
    pistol_grip(p, grip_x, top_y + 160, angle=16, tone="m")
    p.extend(trigger_guard(grip_x - 40, top_y + 170, 200, 120))
    # Barrel.
    p.append(rect("l", x1 - 40, bore_y - 20, barrel + 40, 40, 12))
    muzzle_x = muzzle_device(p, x1 + barrel, bore_y, "flash_hider")
    # Body.
    body_pts = [(x0, top_y + 20), (x0 + 30, top_y), (x1 - 120, top_y), (x1, top_y + 40), (x1, top_y + 130),
                (x1 - 60, top_y + 180), (grip_x + 160, top_y + 180), (grip_x + 130, top_y + 160),
                (grip_x - 60, top_y + 160), (x0 + 280, top_y + 190), (x0 + 40, top_y + 200), (x0, top_y + 190)]
    p.append(poly(tone_body, body_pts))
    p.append(poly("a", [(x1 - 300, top_y + 60), (x1 - 40, top_y + 60), (x1 - 20, top_y + 100),
                        (x1 - 300, top_y + 100)], shadow=False))
    p.append(rect("k", x0 - 20, top_y + 20, 34, 180, 10))
    p.append(rect("l", x0 + 40, top_y + 14, body * 0.55, 40, 12, shadow=False, outline=False))
    port_x = x0 + body * 0.25
    p.append(rect("k", port_x, top_y + 70, 120, 36, 8, shadow=False, outline=False))
    if optic == "handle":
        h = [(x0 + 260, top_y), (x0 + 300, top_y - 120), (x1 - 200, top_y - 120), (x1 - 160, top_y),
             (x1 - 230, top_y), (x1 - 250, top_y - 60), (x0 + 370, top_y - 60), (x0 + 350, top_y)]
        p.append(poly("d", h))
        p.append(rect("a", x1 - 230, top_y - 150, 40, 50, 10))
        p.append(rect("h", x0 + 310, top_y - 112, body - 540, 14, 6, shadow=False, outline=False))
    d.muzzle = (muzzle_x, bore_y)
    d.port = (port_x + 60, top_y + 70)
    d.grip = (grip_x + 60, top_y + 160)
    return d


def smg(receiver=560, barrel=220, stock="wire", mag_len=300, mag_curve=0.0, shroud=True, fore_grip=True,
        device=None, top_rail=True, mag_x=0.62, stock_len=360):
    left_pad = stock_len + 80 if stock else 220
    W = int(left_pad + receiver + barrel + 300)
    H = 900
    d = Drawing(W, H)
    p = d.parts
    rx0 = left_pad
    rx1 = rx0 + receiver
    top_y = 250
    rec_h = 170
    bore_y = top_y + 70
    if stock == "wire":
        stock_wire(p, rx0 + 20, top_y + 40, stock_len)
    elif stock == "collapsible":
        stock_collapsible(p, rx0 + 20, top_y + 60, stock_len)
    pistol_grip(p, rx0 + 60, top_y + rec_h - 20, angle=16, tone="m")
    p.extend(trigger_guard(rx0 + 170, top_y + rec_h - 10, 160, 110))
    magazine(p, rx0 + receiver * mag_x, top_y + rec_h - 10, 96, mag_len, curve=mag_curve, tone="d")
    if fore_grip:
        p.append(poly("m", slanted(rx1 - 30, rx1 + 60, top_y + rec_h - 10, 190, -6, bottom_width=80)))
    p.append(rect("l", rx1 - 20, bore_y - 22, barrel + 40, 44, 14))
    muzzle_x = rx1 + barrel + 20
    if shroud:
        p.append(rect("m", rx1 - 10, bore_y - 44, barrel * 0.75, 88, 20))
        vents(p, rx1 + 10, rx1 + barrel * 0.75 - 20, bore_y - 16, 32, 4, tone="k")
    if device:
        muzzle_x = muzzle_device(p, muzzle_x, bore_y, device)
    rec = [(rx0, top_y + 10), (rx0 + 20, top_y), (rx1 - 10, top_y), (rx1, top_y + 14), (rx1, top_y + rec_h),
           (rx0 + 20, top_y + rec_h), (rx0, top_y + rec_h - 20)]
    p.append(poly("m", rec))
    p.append(rect("l", rx0 + 26, top_y + 14, receiver - 52, 46, 12, outline=False, shadow=False))
    p.append(rect("a", rx0 + 30, top_y + rec_h - 50, receiver - 60, 26, 10, shadow=False))
    port_x = rx0 + receiver * 0.45
    p.append(rect("k", port_x, top_y + 70, receiver * 0.2, 34, 8, outline=False, shadow=False))
    p.append(rect("d", rx0 + receiver * 0.2, top_y + 72, 50, 24, 10))
    if top_rail:
        rail_top(p, rx0 + 30, rx1 - 20, top_y + 4)
    p.append(poly("d", [(rx1 - 70, top_y), (rx1 - 56, top_y - 60), (rx1 - 26, top_y - 60), (rx1 - 12, top_y)]))
    d.muzzle = (muzzle_x, bore_y)
    d.port = (port_x + receiver * 0.1, top_y + 70)
    d.grip = (rx0 + 120, top_y + rec_h)
    return d
