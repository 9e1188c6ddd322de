#!/usr/bin/env python3
"""Draw Kelvara's icon and write it to kelvara.ico next to this script.

The icon is a dark rounded square holding a bright "play" triangle above a
short row of waveform bars. The file holds one 48 x 48 image in 24-bit
colour: a BITMAPINFOHEADER, the colour (XOR) bitmap and a 1-bit AND mask
that makes the corners outside the rounded square transparent.
Standard library only; run with: python3 res/make_icon.py
"""

import os
import struct

SIZE = 48
SUB = 4  # sub-samples per axis used to smooth the inner shapes

BACK_TOP = (0x2B, 0x3A, 0x4F)
BACK_BOTTOM = (0x12, 0x1A, 0x26)
RIM = (0x55, 0x6B, 0x88)
PLAY = (0xFF, 0xA2, 0x24)
WAVE = (0x3C, 0xD6, 0xC4)

# Rounded square: [1, 47) on both axes, corner radius 9.
BOX_LO, BOX_HI, RADIUS = 1.0, 47.0, 9.0

# Play triangle pointing right.
TRIANGLE = ((17.0, 7.0), (17.0, 31.0), (37.0, 19.0))

# Waveform bars: left edge, half height; all centred on WAVE_MID.
WAVE_MID = 38.5
BAR_WIDTH = 2.0
BARS = ((8, 1.5), (11, 2.5), (14, 4.5), (17, 2.5), (20, 3.5), (23, 5.5),
        (26, 3.5), (29, 4.5), (32, 1.5), (35, 3.5), (38, 1.5))


def in_box(x, y, inset=0.0):
    """True if (x, y) lies inside the rounded square shrunk by inset."""
    lo, hi, r = BOX_LO + inset, BOX_HI - inset, RADIUS - inset
    if not (lo <= x < hi and lo <= y < hi):
        return False
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_triangle(x, y):
    (ax, ay), (bx, by), (cx, cy) = TRIANGLE
    def side(px, py, qx, qy):
        return (qx - px) * (y - py) - (qy - py) * (x - px)
    d1 = side(ax, ay, bx, by)
    d2 = side(bx, by, cx, cy)
    d3 = side(cx, cy, ax, ay)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def in_wave(x, y):
    for left, half in BARS:
        if left <= x < left + BAR_WIDTH and abs(y - WAVE_MID) <= half:
            return True
    return False


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def coverage(test, px, py):
    """Fraction of the pixel at (px, py) covered by the shape test."""
    hits = 0
    for sy in range(SUB):
        for sx in range(SUB):
            if test(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB):
                hits += 1
    return hits / (SUB * SUB)


def draw():
    """Return rows top to bottom of (r, g, b) tuples, or None where transparent."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            cx, cy = px + 0.5, py + 0.5
            if not in_box(cx, cy):
                row.append(None)
                continue
            colour = mix(BACK_TOP, BACK_BOTTOM, (cy - BOX_LO) / (BOX_HI - BOX_LO))
            if not in_box(cx, cy, 1.0):
                colour = RIM
            colour = mix(colour, PLAY, coverage(in_triangle, px, py))
            colour = mix(colour, WAVE, coverage(in_wave, px, py))
            row.append(colour)
        rows.append(row)
    return rows


def encode(rows):
    """Pack the drawing as an .ico file with one 24-bit image."""
    xor_stride = (SIZE * 3 + 3) & ~3
    and_stride = ((SIZE + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # DIB rows run bottom to top
        line = bytearray()
        bits = bytearray(and_stride)
        for x, colour in enumerate(row):
            if colour is None:
                line += b"\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                r, g, b = colour
                line += bytes((b, g, r))
        line += bytes(xor_stride - len(line))
        xor += line
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 6 + 16)
    return icondir + entry + image


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kelvara.ico")
    with open(out, "wb") as f:
        f.write(encode(draw()))
    print("wrote", out)


if __name__ == "__main__":
    main()
