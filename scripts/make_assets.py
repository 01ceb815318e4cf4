#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Draws OxilC's pictures: the window's background JPEG, the 16 x 16, 16-colour icon, and the
desktop icons in the same design (16, 32 and 48 pixel PNGs and a scalable SVG).

Run from the project's root: python3 scripts/make_assets.py
Needs Python, ImageMagick's `convert` (for the JPEG) and librsvg's `rsvg-convert` (for the
larger PNGs). The results are committed, so a build never runs this.
"""
import math
import os
import struct
import subprocess
import tempfile
import zlib

ASSETS = os.path.join(os.path.dirname(__file__), "..", "ui", "assets")

# The classic 16-colour palette, which every 4-bit icon reader understands.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The icon: a little calculator. '.' is transparent; other letters index PALETTE.
#   k black, g dark grey, s silver, w white, y yellow, o olive (dim orange), r maroon
ICON = [
    "................",
    "..kkkkkkkkkkkk..",
    "..kggggggggggk..",
    "..kgkkkkkkkkgk..",
    "..kgkyyyyyykgk..",
    "..kgkkkkkkkkgk..",
    "..kggggggggggk..",
    "..kgwsgwsgrrgk..",
    "..kgssgssgrrgk..",
    "..kggggggggggk..",
    "..kgwsgwsgwsgk..",
    "..kgssgssgssgk..",
    "..kggggggggggk..",
    "..kgwsgwsgwsgk..",
    "..kkkkkkkkkkkk..",
    "................",
]
LETTERS = {"k": 0, "g": 8, "s": 7, "w": 15, "y": 11, "o": 3, "r": 1}


def icon_ico():
    """A Windows .ico holding one 16 x 16 image: 4-bit colour plus the 1-bit transparency mask."""
    width = height = 16
    xor_rows = []
    and_rows = []
    for row in reversed(ICON):  # bitmaps are stored bottom-up
        pixels = [LETTERS.get(c, 0) for c in row]
        xor_rows.append(bytes((pixels[i] << 4) | pixels[i + 1] for i in range(0, width, 2)))
        mask = 0
        for c in row:
            mask = (mask << 1) | (1 if c == "." else 0)
        and_rows.append(struct.pack(">H", mask) + b"\0\0")  # rows pad to 32 bits
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def background_ppm():
    """288 x 215: a dusk-blue diagonal gradient with a faint grid of lighter lines."""
    width, height = 288, 215
    out = bytearray(f"P6 {width} {height} 255\n".encode())
    for y in range(height):
        for x in range(width):
            t = (x + y) / (width + height)
            r, g, b = 30 + 40 * t, 40 + 70 * t, 90 + 90 * t
            if x % 8 == 0 or y % 8 == 0:
                r, g, b = r + 25, g + 25, b + 30
            glow = math.exp(-((x - 200) ** 2 + (y - 40) ** 2) / 5000.0)
            r, g, b = r + 120 * glow, g + 60 * glow, b + 10 * glow
            out += bytes(min(255, int(v)) for v in (r, g, b))
    return bytes(out)


# The same calculator drawn as shapes on a 16-unit grid, matching the pixels above.
SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 16 16">
  <rect x="2.25" y="1.25" width="11.5" height="13.5" rx="1" fill="#808080" stroke="#000000" stroke-width="0.5"/>
  <rect x="4" y="3" width="8" height="3" fill="#000000"/>
  <rect x="5" y="4" width="6" height="1" fill="#ffff00"/>
  <g fill="#c0c0c0">
    <rect x="4" y="7" width="2" height="2"/><rect x="7" y="7" width="2" height="2"/>
    <rect x="4" y="10" width="2" height="2"/><rect x="7" y="10" width="2" height="2"/>
    <rect x="10" y="10" width="2" height="2"/>
    <rect x="4" y="13" width="2" height="1"/><rect x="7" y="13" width="2" height="1"/>
    <rect x="10" y="13" width="2" height="1"/>
  </g>
  <g fill="#ffffff">
    <rect x="4" y="7" width="1" height="1"/><rect x="7" y="7" width="1" height="1"/>
    <rect x="4" y="10" width="1" height="1"/><rect x="7" y="10" width="1" height="1"/>
    <rect x="10" y="10" width="1" height="1"/>
    <rect x="4" y="13" width="1" height="1"/><rect x="7" y="13" width="1" height="1"/>
    <rect x="10" y="13" width="1" height="1"/>
  </g>
  <rect x="10" y="7" width="2" height="2" fill="#800000"/>
</svg>
"""


def icon_png():
    """The 16 x 16 icon as an RGBA PNG, pixel for pixel the same as the .ico."""
    raw = b""
    for row in ICON:
        raw += b"\0"  # no filter
        for c in row:
            raw += bytes(PALETTE[LETTERS[c]]) + b"\xff" if c != "." else b"\0\0\0\0"

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    with open(os.path.join(ASSETS, "oxilc.ico"), "wb") as f:
        f.write(icon_ico())
    with open(os.path.join(ASSETS, "icon-16.png"), "wb") as f:
        f.write(icon_png())
    svg = os.path.join(ASSETS, "icon.svg")
    with open(svg, "w") as f:
        f.write(SVG)
    for size in (32, 48):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(ASSETS, f"icon-{size}.png"), svg], check=True)
    with tempfile.TemporaryDirectory() as scratch:
        ppm = os.path.join(scratch, "background.ppm")
        with open(ppm, "wb") as f:
            f.write(background_ppm())
        subprocess.run(["/usr/bin/convert", ppm, "-strip", "-quality", "90",
                        os.path.join(ASSETS, "background.jpg")], check=True)


if __name__ == "__main__":
    main()
