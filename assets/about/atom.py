#!/usr/bin/env python3
"""Draws the seven frames of the About window's atom: 33 x 29 pixels in 16
colours on the window's light yellow, a blue nucleus, three crossing grey
orbits and one red electron on each, moved on by a seventh of a turn from one
frame to the next. Writes atom1.png ... atom7.png beside this script, and
atom1@2x.png ... atom7@2x.png at twice the size for dense screens.

Standard library only: shapes are sampled 8 x 8 times per pixel and each
pixel takes the nearest colour of the palette."""

import math
import os
import struct
import zlib

W, H = 33, 29
CX, CY = 16.0, 14.5
A, B = 13.6, 5.0          # semi-axes of an orbit
ORBITS = (0.0, 60.0, 120.0)  # degrees
FRAMES = 7
SS = 8

PALETTE = [
    (255, 255, 192),  # the window's light yellow
    (224, 224, 168),
    (192, 192, 160),
    (160, 160, 140),
    (128, 128, 128),  # orbit grey
    (96, 96, 96),
    (0, 0, 128),      # nucleus
    (0, 0, 255),
    (96, 128, 255),
    (176, 200, 255),
    (128, 0, 0),      # electron
    (255, 0, 0),
    (255, 128, 112),
    (255, 255, 255),
    (232, 176, 136),
    (0, 0, 0),
]


def orbit_distance(x, y, deg):
    """Approximate distance in pixels from (x, y) to the orbit's curve."""
    r = math.radians(deg)
    dx, dy = x - CX, y - CY
    u = dx * math.cos(r) + dy * math.sin(r)
    v = -dx * math.sin(r) + dy * math.cos(r)
    f = (u / A) ** 2 + (v / B) ** 2
    g = math.hypot(2 * u / A ** 2, 2 * v / B ** 2)
    return abs(f - 1) / g if g else A


def electron_place(k, frame):
    r = math.radians(ORBITS[k])
    t = 2 * math.pi * (frame / FRAMES + k / 3.0)
    u, v = A * math.cos(t), B * math.sin(t)
    return CX + u * math.cos(r) - v * math.sin(r), CY + u * math.sin(r) + v * math.cos(r)


def sample(x, y, electrons):
    for ex, ey in electrons:
        d = math.hypot(x - ex, y - ey)
        if d < 2.1:
            # Lit from the upper left.
            s = math.hypot(x - (ex - 0.7), y - (ey - 0.7))
            return (255, 140, 120) if s < 0.8 else (235, 0, 0) if d < 1.5 else (140, 0, 0)
    d = math.hypot(x - CX, y - CY)
    if d < 3.6:
        s = math.hypot(x - (CX - 1.1), y - (CY - 1.1))
        return (190, 210, 255) if s < 1.0 else (20, 40, 255) if d < 2.6 else (0, 0, 140)
    if any(orbit_distance(x, y, o) < 0.55 for o in ORBITS):
        return (128, 128, 128)
    return PALETTE[0]


def nearest(c):
    return min(range(len(PALETTE)), key=lambda i: sum((a - b) ** 2 for a, b in zip(c, PALETTE[i])))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels):
    w, h = len(pixels[0]), len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for i in range(0, w, 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < w else 0
            raw.append((hi << 4) | lo)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", bytes(v for c in PALETTE for v in c))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for scale, suffix in ((1, ""), (2, "@2x")):
        for frame in range(FRAMES):
            electrons = [electron_place(k, frame) for k in range(len(ORBITS))]
            pixels = []
            for py in range(H * scale):
                row = []
                for px in range(W * scale):
                    acc = [0, 0, 0]
                    for sy in range(SS):
                        for sx in range(SS):
                            c = sample((px + (sx + 0.5) / SS) / scale, (py + (sy + 0.5) / SS) / scale, electrons)
                            for i in range(3):
                                acc[i] += c[i]
                    row.append(nearest(tuple(a / (SS * SS) for a in acc)))
                pixels.append(row)
            with open(os.path.join(here, "atom%d%s.png" % (frame + 1, suffix)), "wb") as f:
                f.write(png(pixels))


if __name__ == "__main__":
    main()
