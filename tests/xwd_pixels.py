#!/usr/bin/env python3
"""Reads the screen of a virtual X display from the XWD file Xvfb keeps with -fbdir, without any
library. xwd_pixels.py FILE X Y [X Y ...] prints one "r g b" line per screen point;
xwd_pixels.py FILE --png OUT [X Y W H] writes the screen, or a part of it, as a PNG."""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, width, height = h[0], h[4], h[5]
    byte_order, bpp, stride, ncolors = h[7], h[11], h[12], h[19]
    assert bpp == 32, "unexpected XWD layout"
    masks = h[14:17]
    start = header_size + ncolors * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in masks]

    def pixel(x, y):
        (v,) = struct.unpack_from(order + "I", data, start + y * stride + x * 4)
        return tuple((v & m) >> s for m, s in zip(masks, shifts))

    return width, height, pixel


def write_png(path, width, height, pixel, x0=0, y0=0):
    raw = bytearray()
    for y in range(y0, y0 + height):
        raw.append(0)
        for x in range(x0, x0 + width):
            raw.extend(pixel(x, y))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    width, height, pixel = read_xwd(sys.argv[1])
    if len(sys.argv) > 2 and sys.argv[2] == "--png":
        x, y, w, h = ([int(v) for v in sys.argv[4:8]] if len(sys.argv) >= 8
                      else [0, 0, width, height])
        write_png(sys.argv[3], w, h, pixel, x, y)
    else:
        args = [int(v) for v in sys.argv[2:]]
        for x, y in zip(args[0::2], args[1::2]):
            print(*pixel(x, y))
