#!/usr/bin/env python3
"""Makes the framework dialogs' sprites: white shapes with soft edges (the widgets' colours tint
them), written as small RGBA PNGs with nothing but the standard library. Run it again to remake
them: tools/make_dialog_images.py"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Images")


def write_png(path, size, coverage):
    """coverage(x, y) -> 0..1 at the pixel centre; the pixel is white with that alpha."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            a = max(0.0, min(1.0, coverage(x + 0.5, y + 0.5)))
            rows += bytes((255, 255, 255, round(a * 255)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rounded_square(size, radius):
    def coverage(x, y):
        # Distance outside the rounded square, with a one-pixel soft edge.
        cx = min(max(x, radius), size - radius)
        cy = min(max(y, radius), size - radius)
        d = math.hypot(x - cx, y - cy) - radius
        return 0.5 - d
    return coverage


def ring_arc(size, width, sweep_degrees):
    outer = size / 2 - 2
    inner = outer - width

    def coverage(x, y):
        dx, dy = x - size / 2, y - size / 2
        r = math.hypot(dx, dy)
        radial = min(outer - r, r - inner) + 0.5
        angle = math.degrees(math.atan2(dy, dx)) % 360
        # The arc fades in over its first quarter so the turning is visible.
        along = 0.0 if angle > sweep_degrees else min(1.0, 0.25 + angle / (sweep_degrees * 0.5))
        return min(radial, 1.0) * along
    return coverage


os.makedirs(OUT, exist_ok=True)
# Drawn sliced, so the corners stay round at any size.
write_png(os.path.join(OUT, "dialog_panel.png"), 96, rounded_square(96, 32))
write_png(os.path.join(OUT, "dialog_button.png"), 64, rounded_square(64, 24))
write_png(os.path.join(OUT, "loading_spinner.png"), 128, ring_arc(128, 14, 300))
