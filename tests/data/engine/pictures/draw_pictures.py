#!/usr/bin/env python3
"""Draws the test pictures of the picture construct: a conical flask half
full of a blue solution, 120 x 150 pixels, written as a GIF by the small
encoder below (no imaging library needed). Run it in this folder."""

import math
import struct

WIDTH, HEIGHT = 120, 150
WHITE, BLACK, BLUE, GREY = 0, 1, 2, 3
PALETTE = [(255, 255, 255), (0, 0, 0), (120, 170, 230), (200, 200, 200)]


def inside(poly, x, y):
    """Even-odd rule for the pixel centre (x, y)."""
    result = False
    j = len(poly) - 1
    for i, (xi, yi) in enumerate(poly):
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def near_segment(a, b, x, y, half):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(ax + t * dx - x, ay + t * dy - y) <= half


def flask():
    outline = [(48, 12), (48, 52), (12, 138), (108, 138), (72, 52), (72, 12)]
    liquid_top = 100
    marks = [((58, 80), (72, 80)), ((52, 100), (78, 100)), ((46, 118), (74, 118))]
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            cx, cy = x + 0.5, y + 0.5
            colour = WHITE
            if inside(outline, cx, cy):
                colour = BLUE if cy >= liquid_top else WHITE
            if cy >= 139 and cy <= 143 and 8 <= cx <= 112:
                colour = GREY  # the bench it stands on
            edges = list(zip(outline, outline[1:]))
            if any(near_segment(a, b, cx, cy, 1.8) for a, b in edges):
                colour = BLACK
            if near_segment((44, 12), (76, 12), cx, cy, 1.8):
                colour = BLACK  # the lip
            if any(near_segment(a, b, cx, cy, 0.8) for a, b in marks):
                colour = BLACK
            pixels.append(colour)
    return pixels


def lzw_codes(pixels):
    """Codes of 9 bits with a clear code often enough that the code size
    never grows: each pixel is sent as its own code."""
    clear, end = 256, 257
    codes = []
    for i, p in enumerate(pixels):
        if i % 250 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    return codes


def pack(codes, bits=9):
    out, acc, n = bytearray(), 0, 0
    for c in codes:
        acc |= c << n
        n += bits
        while n >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            n -= 8
    if n:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(pixels):
    palette = PALETTE + [(0, 0, 0)] * (256 - len(PALETTE))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF7, 0, 0)
    for rgb in palette:
        data += bytes(rgb)
    data += b"," + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
    data.append(8)  # minimum code size
    body = pack(lzw_codes(pixels))
    for i in range(0, len(body), 255):
        chunk = body[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00;"
    return bytes(data)


if __name__ == "__main__":
    with open("flask.gif", "wb") as f:
        f.write(gif(flask()))
