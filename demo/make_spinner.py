#!/usr/bin/env python3
"""Writes demo/ajax-loader.gif: the small animated "please wait" spinner that the
menu shows while a picture or page is loading.

Qt can read GIF files but cannot write them, and this machine has no imaging
library for Python, so the GIF (palette, LZW compression, animation blocks) is
put together by hand here.  Only the standard library is used.

Usage:  python3 make_spinner.py [output.gif]
The result is deterministic, so re-running the script gives the same bytes.
"""

import math
import os
import struct
import sys

SIZE = 24          # width and height in pixels
FRAMES = 8         # one frame per dot position
DOTS = 8           # dots on the ring
RING_RADIUS = 8.0
DOT_RADIUS = 2.4
DELAY_CS = 10      # frame delay in hundredths of a second
SUPERSAMPLE = 4    # sub-pixels per axis for the edge smoothing

# Dot colour for the "head" of the spinner and the colour the dots fade into.
HEAD = (0x1F, 0x4E, 0x8C)
TAIL = (0xC8, 0xD4, 0xE4)
BACKGROUND = (0xFF, 0xFF, 0xFF)

LEVELS = 8         # brightness steps along the tail
COVERAGE = 7       # edge-coverage steps (1..7), 0 = transparent


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def build_palette():
    """Index 0 is the transparent background; then LEVELS x COVERAGE colours.
    Padded to 64 entries (a GIF colour table holds a power of two)."""
    pal = [BACKGROUND]
    for level in range(LEVELS):
        dot = mix(HEAD, TAIL, level / (LEVELS - 1))
        for cov in range(1, COVERAGE + 1):
            pal.append(mix(BACKGROUND, dot, cov / COVERAGE))
    while len(pal) < 64:
        pal.append((0, 0, 0))
    return pal


def palette_index(level, cov):
    return 1 + level * COVERAGE + (cov - 1)


def render_frame(frame):
    """Returns SIZE*SIZE palette indices for one frame."""
    centre = SIZE / 2.0
    dots = []
    for d in range(DOTS):
        angle = 2.0 * math.pi * d / DOTS - math.pi / 2.0
        x = centre + RING_RADIUS * math.cos(angle)
        y = centre + RING_RADIUS * math.sin(angle)
        # The head moves clockwise one dot per frame; the others trail behind.
        level = (frame - d) % DOTS
        dots.append((x, y, min(level, LEVELS - 1)))

    pixels = []
    step = 1.0 / SUPERSAMPLE
    r2 = DOT_RADIUS * DOT_RADIUS
    for py in range(SIZE):
        for px in range(SIZE):
            best = None
            for (dx, dy, level) in dots:
                if abs(px + 0.5 - dx) > DOT_RADIUS + 1 or abs(py + 0.5 - dy) > DOT_RADIUS + 1:
                    continue
                inside = 0
                for sy in range(SUPERSAMPLE):
                    for sx in range(SUPERSAMPLE):
                        fx = px + (sx + 0.5) * step - dx
                        fy = py + (sy + 0.5) * step - dy
                        if fx * fx + fy * fy <= r2:
                            inside += 1
                if inside:
                    cov = inside / float(SUPERSAMPLE * SUPERSAMPLE)
                    if best is None or cov > best[1]:
                        best = (level, cov)
            if best is None or best[1] < 0.5 / COVERAGE:
                pixels.append(0)
            else:
                cov = max(1, min(COVERAGE, int(round(best[1] * COVERAGE))))
                pixels.append(palette_index(best[0], cov))
    return pixels


def lzw_compress(indices, min_code_size):
    """GIF flavour of LZW: variable code width from min_code_size+1 up to 12
    bits, codes packed least significant bit first."""
    clear = 1 << min_code_size
    end = clear + 1

    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)

    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = k
    emit(prefix, width)
    emit(end, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def build_gif():
    palette = build_palette()
    table_bits = 6                      # 2 ** 6 = 64 colours
    gif = bytearray(b"GIF89a")
    # Logical screen: global colour table present, 6 bits colour resolution.
    packed = 0x80 | ((table_bits - 1) << 4) | (table_bits - 1)
    gif += struct.pack("<HHBBB", SIZE, SIZE, packed, 0, 0)
    for rgb in palette:
        gif += bytes(rgb)
    # Loop forever.
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"

    for frame in range(FRAMES):
        # Graphic control: dispose to background (2), transparent index 0.
        gif += b"\x21\xF9\x04" + bytes([(2 << 2) | 0x01]) + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        gif.append(table_bits)          # LZW minimum code size
        gif += sub_blocks(lzw_compress(render_frame(frame), table_bits))
    gif += b"\x3B"
    return bytes(gif)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "ajax-loader.gif")
    data = build_gif()
    with open(target, "wb") as f:
        f.write(data)
    print("%s: %d bytes, %d frames" % (target, len(data), FRAMES))


if __name__ == "__main__":
    main()
