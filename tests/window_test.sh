#!/usr/bin/env bash
# The real window: under a virtual X display, a mouse drag on the window moves the sample
# scene's follower, and the screenshot taken at quit shows it where the mouse let go.
set -euo pipefail
binary=$1
source_dir=$2
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$binary" --data-dir "$work/data" --assets "$source_dir/tests/assets" --scene Sample \
    --seconds 4 --screenshot "$work/shot.png" &
game=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Brightmoss$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }
sleep 0.5
# The window is 540 x 960: the game's 1080 x 1920 screen at half size.
xdotool mousemove --window "$window" 100 600 mousedown 1
for x in 150 200 250 300 350 400 450; do
    xdotool mousemove --window "$window" "$x" $((600 - (x - 100)))
    sleep 0.05
done
xdotool mouseup 1
wait $game

python3 - "$work/shot.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and colour in (2, 6), "unexpected PNG layout"
        bpp = 3 if colour == 2 else 4
    if kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * bpp
rows, prev = [], bytearray(stride)
for y in range(height):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
def pixel(x, y):
    r, g, b = rows[y][x * bpp:x * bpp + 3]
    return r, g, b
def yellow(p): return p[0] > 230 and 180 < p[1] < 215 and p[2] < 100
# Window point (450, 250) is game pixel (900, 500).
assert yellow(pixel(900, 500)), f"follower not under the mouse: {pixel(900, 500)}"
assert not yellow(pixel(540, 960)), "follower never left the centre"
print("window drag moved the follower")
PY
