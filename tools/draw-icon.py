#!/usr/bin/python3
"""Draws the game's icon: a spine of gold letter tiles down the middle of a night-blue square,
each crossed by a short row of paper tiles, as the puzzle board looks. Drawn from shapes at four
times the size and scaled down, so every size is sharp; the letters are left out below 48 px,
where they would only be noise. Used by the web page (scripts/web-build.sh) and the desktop
package (CMake), which both ask for PNGs at the sizes they need:

    draw-icon.py OUTPUT.png SIZE [--maskable]

--maskable keeps the tiles inside the middle 80 % and fills the corners, for the launchers that
cut the icon to a circle or a squircle of their own."""
import sys

from PIL import Image, ImageDraw, ImageFont

# The game's palette (src/scenes/ScreenLooks.cpp, BoardLooks.cpp).
BACKGROUND = (0x1E, 0x2A, 0x47)
PAPER = (0xF4, 0xEF, 0xE6)
GOLD = (0xE9, 0xC4, 0x6A)
INK = (0x1B, 0x28, 0x38)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Rows from top to bottom: (tiles left of the spine, tiles right of it, the spine's letter).
ROWS = [(1, 1, "W"), (2, 0, "O"), (0, 2, "R"), (1, 1, "D")]


def draw(size, maskable):
    scale = 4
    s = size * scale
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    if maskable:
        d.rectangle([0, 0, s, s], fill=BACKGROUND)
        inner = 0.8 * s
    else:
        d.rounded_rectangle([0, 0, s - 1, s - 1], radius=0.2 * s, fill=BACKGROUND)
        inner = 0.92 * s
    pitch = inner / 5.3  # five tiles across the widest rows
    tile = pitch * 0.86
    top = (s - pitch * len(ROWS)) / 2 + (pitch - tile) / 2
    middle = (s - tile) / 2
    font = ImageFont.truetype(FONT, int(tile * 0.62)) if size >= 48 else None
    for r, (left, right, letter) in enumerate(ROWS):
        y = top + r * pitch
        for c in range(-left, right + 1):
            x = middle + c * pitch
            spine = c == 0
            d.rounded_rectangle([x, y, x + tile, y + tile], radius=tile * 0.18,
                                fill=GOLD if spine else PAPER)
            if spine and font:
                d.text((x + tile / 2, y + tile / 2), letter, font=font, fill=INK, anchor="mm")
    return image.resize((size, size), Image.LANCZOS)


def main(argv):
    if len(argv) < 3 or not argv[2].isdigit() or argv[3:] not in ([], ["--maskable"]):
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    draw(int(argv[2]), argv[3:] == ["--maskable"]).save(argv[1], optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
