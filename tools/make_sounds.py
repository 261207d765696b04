#!/usr/bin/env python3
"""Writes the game's sound effects: every line of tools/sounds.txt becomes assets/sounds/NAME.wav.

Only the standard library is used. The noise of each sound is seeded from its name, so running the
script again writes the same bytes and a changed line changes only its own file.

usage: python3 tools/make_sounds.py [--list FILE] [--out DIR] [NAME ...]
"""

import argparse
import math
import pathlib
import random
import struct
import sys
import wave
import zlib

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parent.parent


class Recipe:
    """A sound kind: its keys with their defaults, and the function that renders it."""

    def __init__(self, render, **defaults):
        self.render = render
        self.defaults = defaults


def lowpass(samples, cutoff):
    """One-pole low-pass filter at `cutoff` hertz."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def noise(rng, count):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def finish(samples, gain):
    """Soft-clips, scales the peak to `gain` and fades the last 8 ms so nothing clicks at the end."""
    shaped = [math.tanh(1.6 * x) for x in samples]
    peak = max(1e-9, max(abs(x) for x in shaped))
    out = [x * gain / peak for x in shaped]
    fade = min(len(out), int(0.008 * RATE))
    for i in range(fade):
        out[len(out) - 1 - i] *= i / fade
    return out


def render_shot(rng, length, decay, tone, body, tail, crack, gain):
    n = int(length * RATE)
    burst = lowpass(noise(rng, n), tone)
    echo = lowpass(lowpass(noise(rng, n), tone * 0.35), tone * 0.35)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # The thump falls from twice its pitch to its pitch within the first 60 ms.
        freq = body * (1.0 + math.exp(-t / 0.02))
        phase += 2.0 * math.pi * freq / RATE
        thump = math.sin(phase) * math.exp(-t / (decay * 1.6))
        attack = min(1.0, t / 0.0015)
        level = attack * math.exp(-t / decay)
        room = tail * math.exp(-t / (length * 0.35)) * min(1.0, t / 0.01)
        out.append(1.4 * burst[i] * level + 0.9 * thump + 0.6 * echo[i] * room)
    # The crack: a few milliseconds of bright, unfiltered noise at the very start.
    for i in range(min(n, int(0.004 * RATE))):
        out[i] += crack * rng.uniform(-1.0, 1.0) * (1.0 - i / (0.004 * RATE))
    return finish(out, gain)


def tick(rng, out, start, pitch, level, ring):
    """Adds a short metallic tick at `start` seconds: filtered noise and a decaying resonance."""
    first = int(start * RATE)
    count = int(0.04 * RATE)
    grain = highpass(noise(rng, count), pitch * 0.5)
    for i in range(count):
        j = first + i
        if j >= len(out):
            break
        t = i / RATE
        out[j] += level * (grain[i] * math.exp(-t / 0.0025) +
                           0.5 * math.sin(2.0 * math.pi * pitch * t) * math.exp(-t / ring))


def render_click(rng, length, pitch, gain):
    out = [0.0] * int(length * RATE)
    tick(rng, out, 0.0, pitch, 1.0, 0.012)
    tick(rng, out, 0.018, pitch * 1.35, 0.45, 0.008)
    return finish(out, gain)


def render_reload(rng, length, pitch, gain):
    out = [0.0] * int(length * RATE)
    # Magazine out, magazine seated, then the slide pulled back and let go.
    for start, rel_pitch, level, ring in ((0.00, 0.8, 0.7, 0.02), (0.30, 0.6, 1.0, 0.03),
                                          (0.33, 1.1, 0.5, 0.01), (0.58, 1.3, 0.8, 0.015),
                                          (0.70, 0.9, 1.0, 0.025)):
        if start < length:
            tick(rng, out, start, pitch * rel_pitch, level, ring)
    # A slide scrape between the pull and the release.
    first, last = int(0.58 * RATE), min(len(out), int(0.70 * RATE))
    scrape = lowpass(noise(rng, max(0, last - first)), pitch * 1.5)
    for i, x in enumerate(scrape):
        out[first + i] += 0.25 * x
    return finish(out, gain)


RECIPES = {
    "shot": Recipe(render_shot, length=0.45, decay=0.05, tone=3500, body=100, tail=0.3, crack=0.8, gain=0.9),
    "click": Recipe(render_click, length=0.12, pitch=2400, gain=0.75),
    "reload": Recipe(render_reload, length=0.85, pitch=1800, gain=0.8),
}


def parse(path):
    """The list's entries as (line number, name, recipe, keys)."""
    entries = []
    for number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if len(words) < 2:
            sys.exit(f"{path}:{number}: a line needs a name and a recipe")
        name, kind = words[0], words[1]
        if not all(c.isalnum() or c in "_-" for c in name):
            sys.exit(f"{path}:{number}: '{name}' is not a plain file name")
        if kind not in RECIPES:
            sys.exit(f"{path}:{number}: unknown recipe '{kind}' (known: {', '.join(sorted(RECIPES))})")
        keys = dict(RECIPES[kind].defaults)
        for word in words[2:]:
            key, sep, value = word.partition("=")
            if not sep or key not in keys:
                sys.exit(f"{path}:{number}: '{word}' is not one of {', '.join(keys)} as KEY=VALUE")
            try:
                keys[key] = float(value)
            except ValueError:
                sys.exit(f"{path}:{number}: '{value}' is not a number")
        if keys.get("length", 1) <= 0:
            sys.exit(f"{path}:{number}: the length must be above 0")
        entries.append((number, name, kind, keys))
    names = [e[1] for e in entries]
    for name in set(names):
        if names.count(name) > 1:
            sys.exit(f"{path}: '{name}' is listed twice")
    return entries


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767))) for x in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=ROOT / "tools" / "sounds.txt", help="the list of sounds")
    parser.add_argument("--out", default=ROOT / "assets" / "sounds", help="where the WAV files go")
    parser.add_argument("names", nargs="*", help="only these sounds (all when none is given)")
    args = parser.parse_args()
    entries = parse(args.list)
    known = {e[1] for e in entries}
    for name in args.names:
        if name not in known:
            sys.exit(f"'{name}' is not in {args.list}")
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for _, name, kind, keys in entries:
        if args.names and name not in args.names:
            continue
        rng = random.Random(zlib.crc32(name.encode()))
        write(out / f"{name}.wav", RECIPES[kind].render(rng, **keys))
        print(f"{out / name}.wav")


if __name__ == "__main__":
    main()
