#!/usr/bin/python3
"""Draws sprites and rigs side by side, to judge them together.

usage: contact_sheet.py OUT.png PATTERN... [--zoom 0.5] [--ground '#7cc24a'] [--clip walk --at 0.25]
A pattern is a name with wildcards, such as 'icons/*'; 'rig:enemies/*' picks rigs.
"""
import argparse
import math
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

import build_art

ROOT = Path(__file__).resolve().parent.parent
SHEET_WIDTH = 1800
RIG_CANVAS = 1400


def sample(keys, share):
    """A track is values spread evenly over the clip, or [share of the clip, value] pairs."""
    if not isinstance(keys[0], list):
        keys = [[index / max(1, len(keys) - 1), value] for index, value in enumerate(keys)]
    for (start, low), (end, high) in zip(keys, keys[1:]):
        if start <= share < end:
            return low + (high - low) * (share - start) / (end - start)
    return keys[0][1] if share < keys[0][0] else keys[-1][1]


def multiply(m, n):
    return (m[0] * n[0] + m[1] * n[3], m[0] * n[1] + m[1] * n[4], m[0] * n[2] + m[1] * n[5] + m[2],
            m[3] * n[0] + m[4] * n[3], m[3] * n[1] + m[4] * n[4], m[3] * n[2] + m[4] * n[5] + m[5])


def pose(rig, sprites, cache, clip, share):
    tracks = rig["clips"].get(clip, {}).get("tracks", {})
    pieces = {piece["name"]: piece for piece in rig["pieces"]}

    def value(piece, channel, rest):
        keys = tracks.get(f"{piece['name']}.{channel}")
        return sample(keys, share) if keys else rest

    def place(piece):
        parent = place(pieces[piece["parent"]]) if "parent" in piece else (
            (rig["scale"], 0, RIG_CANVAS / 2, 0, rig["scale"], RIG_CANVAS / 2), 1)
        (x, y), (sx, sy) = piece.get("at", (0, 0)), piece.get("scale", (1, 1))
        angle = math.radians(piece.get("angle", 0) + value(piece, "angle", 0))
        sx *= value(piece, "sx", 1) * value(piece, "scale", 1)
        sy *= value(piece, "sy", 1) * value(piece, "scale", 1)
        own = (math.cos(angle) * sx, -math.sin(angle) * sy, x + value(piece, "x", 0),
               math.sin(angle) * sx, math.cos(angle) * sy, y + value(piece, "y", 0))
        return multiply(parent[0], own), parent[1] * value(piece, "alpha", piece.get("alpha", 1))

    canvas = Image.new("RGBA", (RIG_CANVAS, RIG_CANVAS))
    for piece in rig["pieces"]:
        name = piece["frames"][int(value(piece, "frame", 0))] if "frames" in piece else piece.get("sprite")
        if not name:
            continue
        sprite, (matrix, alpha) = sprites[name], place(piece)
        a, b, c, d, e, f = multiply(matrix, (1 / sprite.density, 0, sprite.box[0], 0, 1 / sprite.density, sprite.box[1]))
        det = a * e - b * d
        if det and alpha > 0:
            inverse = (e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det)
            layer = build_art.render(sprite, cache).transform(canvas.size, Image.AFFINE, inverse, Image.BILINEAR)
            if alpha < 1:
                layer.putalpha(layer.getchannel("A").point(lambda level: int(level * alpha)))
            canvas.alpha_composite(layer)
    return canvas.crop(canvas.getbbox())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--ground", default="#7cc24a")
    parser.add_argument("--clip", default="")
    parser.add_argument("--at", type=float, nargs="+", default=[0])
    options = parser.parse_args()

    sources, cache = [ROOT / "assets/art"], build_art.cache_folder(ROOT / "build/art")
    sprites = {sprite.name: sprite for sprite in build_art.read_sprites(sources)}
    cells = []
    for pattern in options.patterns:
        cells += [(name, build_art.render(s, cache)) for name, s in sprites.items() if fnmatch(name, pattern)]
        cells += [(name, pose(rig, sprites, cache, options.clip, share))
                  for name, rig in build_art.read_rigs(sources).items() if fnmatch("rig:" + name, pattern)
                  for share in options.at]

    placed, x, y, row = [], 10, 10, 0
    for name, picture in cells:
        label = name.split("/")[-1]
        picture = picture.resize([max(1, round(side * options.zoom)) for side in picture.size], Image.LANCZOS)
        width = max(picture.width, 6 * len(label))
        if x + width > SHEET_WIDTH:
            x, y, row = 10, y + row + 24, 0
        placed.append((label, picture, x, y))
        x, row = x + width + 14, max(row, picture.height)
    sheet = Image.new("RGBA", (SHEET_WIDTH, y + row + 30), options.ground)
    for label, picture, x, y in placed:
        sheet.alpha_composite(picture, (x, y + 12))
        ImageDraw.Draw(sheet).text((x, y), label, fill="black")
    sheet.convert("RGB").save(options.out)


if __name__ == "__main__":
    main()
