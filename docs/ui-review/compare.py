#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Side-by-side review pictures: before | after, each at half size.

Usage: compare.py BEFORE_DIR AFTER_DIR OUT_DIR

For every item of ITEMS it takes NAME-en.png, NAME-ru.png and NAME-de.png (those
there are; or NAME.png for a picture without text to compare) from both folders and writes OUT_DIR/NAME.png:
one row per language, the before picture on the left, the after one on the
right. A side missing in a folder is left grey. Pictures are written with a
palette of at most 256 colours to keep the folder small.

Only the standard library: a PNG reader for the 8-bit RGB and RGBA pictures the
game's window writes, and a palette PNG writer.
"""

import struct
import sys
import zlib
from pathlib import Path

# The review's items: the name of their pictures, in the order of the index.
ITEMS = [
    "recording", "rendering", "finished", "chip-while-shopping", "chip-rendering",
    "results-no-comments", "top-one-video", "points-after-purchase", "promotion",
    "buy-dialog", "cancel-then-tap", "cars-after-purchase", "clothes",
    "complete-kind-restart", "shops-menu", "creation-menu", "creation-done",
    "character-form", "partners", "advertisers", "milestones", "channel-info",
    "creation-language", "popups-two", "popup-place", "setup", "skills",
    "placeholders", "placeholders-character", "emoji-cjk-form", "emoji-cjk-name",
    "breakdown-views", "breakdown-revenue", "language-first-start", "language-apply-empty",
    "creation-titles", "channel-icon-picked", "character-types", "top-empty", "games-shop",
    "video-setup-buttons", "recording-bars", "chip-over-exit", "side-job", "reward-panel",
    "stream-locked", "breakdown-room", "breakdown-toggle",
    # saying what is going on: stream end, side job, component cards, save transfer, video type
    "stream-settled", "stream-reopened", "job-list", "job-tap", "job-x2", "job-break",
    "component-cards", "save-export", "save-import-confirm", "video-type-setup",
    "video-type-recording", "video-type-stream", "buy-dialog-fade",
]
LANGUAGES = ["en", "ru", "de"]
GAP = 6
GAP_COLOUR = (120, 126, 140)
MISSING_COLOUR = (200, 200, 200)


def read_png(path):
    """Returns (width, height, rows of (r, g, b) tuples)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, line, previous, channels)
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def unfilter(kind, line, previous, bpp):
    if kind == 0:
        return
    for i in range(len(line)):
        left = line[i - bpp] if i >= bpp else 0
        up = previous[i]
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 2:
            line[i] = (line[i] + up) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            corner = previous[i - bpp] if i >= bpp else 0
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
            line[i] = (line[i] + pred) & 0xFF
        else:
            raise ValueError(f"unknown PNG filter {kind}")


def half(rows):
    """Each 2×2 block averaged into one pixel."""
    out = []
    for y in range(0, len(rows) - 1, 2):
        top, bottom = rows[y], rows[y + 1]
        line = []
        for x in range(0, len(top) - 1, 2):
            a, b, c, d = top[x], top[x + 1], bottom[x], bottom[x + 1]
            line.append(tuple((a[i] + b[i] + c[i] + d[i] + 2) // 4 for i in range(3)))
        out.append(line)
    return out


def tile(path, width, height):
    if path.exists():
        return half(read_png(path)[2])
    return [[MISSING_COLOUR] * (width // 2) for _ in range(height // 2)]


def compose(before, after, name):
    """Rows of the side-by-side picture, or None when neither folder has the item."""
    pairs = []
    for suffix in [f"-{lang}" for lang in LANGUAGES] + [""]:
        b, a = before / f"{name}{suffix}.png", after / f"{name}{suffix}.png"
        if b.exists() or a.exists():
            pairs.append((b, a))
    if not pairs:
        return None
    width, height = next(read_png(p)[:2] for pair in pairs for p in pair if p.exists())
    rows = []
    for n, (b, a) in enumerate(pairs):
        if n:
            rows.extend([[GAP_COLOUR] * (width + GAP)] * GAP)
        left, right = tile(b, width, height), tile(a, width, height)
        rows.extend(l + [GAP_COLOUR] * GAP + r for l, r in zip(left, right))
    return rows


def quantise(rows):
    """A palette of the 256 colours seen most (on 5 bits a channel), every pixel
    mapped to its nearest palette colour."""
    counts = {}
    for line in rows:
        for r, g, b in line:
            key = (r >> 3, g >> 3, b >> 3)
            counts[key] = counts.get(key, 0) + 1
    palette_keys = sorted(counts, key=counts.get, reverse=True)[:256]
    palette = [tuple((c << 3) | (c >> 2) for c in key) for key in palette_keys]
    index = {key: i for i, key in enumerate(palette_keys)}
    for key in counts:
        if key not in index:
            colour = tuple((c << 3) | (c >> 2) for c in key)
            index[key] = min(range(len(palette)),
                             key=lambda i: sum((palette[i][j] - colour[j]) ** 2 for j in range(3)))
    pixels = [bytes(index[(r >> 3, g >> 3, b >> 3)] for r, g, b in line) for line in rows]
    return palette, pixels


def write_palette_png(path, rows):
    palette, pixels = quantise(rows)
    height, width = len(pixels), len(pixels[0])

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + line for line in pixels)
    path.write_bytes(b"\x89PNG\r\n\x1a\n"
                     + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
                     + chunk(b"PLTE", b"".join(bytes(c) for c in palette))
                     + chunk(b"IDAT", zlib.compress(raw, 9))
                     + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    before, after, out = (Path(a) for a in argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    for name in ITEMS:
        rows = compose(before, after, name)
        if rows is None:
            print(f"compare: {name}: no picture in either folder", file=sys.stderr)
            continue
        write_palette_png(out / f"{name}.png", rows)
        print(f"compare: {out / name}.png")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
