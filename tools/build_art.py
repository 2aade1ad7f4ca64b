#!/usr/bin/python3
"""Turns the SVG sheets into the atlases that the game loads. docs/art.md describes the sheets.

usage: build_art.py OUT_DIR SOURCE_DIR...
"""
import copy
import hashlib
import io
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from bisect import bisect_left
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
PAGE_WIDTH = 4096
RIM = 2
GUTTER = 2 * RIM
ET.register_namespace("", SVG[1:-1])


@dataclass
class Sprite:
    name: str
    atlas: str
    box: list  # the viewBox: the origin of its coordinates is the sprite's pivot
    slices: list
    flash: bool
    density: float
    document: str

    @property
    def digest(self):
        return hashlib.sha1(self.document.encode()).hexdigest()


def numbers(text):
    return [float(n) for n in text.replace(",", " ").split()]


def variables(element):
    return dict(re.findall(r"(--[\w-]+)\s*:\s*([^;]+)", element.get("style", "")))


def expand(element, shapes, values, wanted):
    """Replaces each <use> by what it names and each var() by its value, as rsvg knows no variables."""
    values = {**values, **{name: substitute(text, values) for name, text in variables(element).items()}}
    result = ET.Element(element.tag, {k: substitute(v, values) for k, v in element.attrib.items() if k != "id"})
    result.text, result.tail = element.text, element.tail
    children = list(element)
    if element.tag == SVG + "use":
        link = result.attrib.pop("href", None) or result.attrib.pop("{http://www.w3.org/1999/xlink}href")
        shift = f"translate({result.attrib.pop('x', 0)} {result.attrib.pop('y', 0)})"
        result.set("transform", f"{result.get('transform', '')} {shift}".strip())
        children = [shapes[link[1:]]]
    if element.tag in (SVG + "use", SVG + "symbol"):
        result.tag = SVG + "g"
        result.attrib.pop("viewBox", None)
    for text in result.attrib.values():
        wanted.update(re.findall(r"url\(#([^)]+)\)", text))
    for child in children:
        target = child
        if element.tag == SVG + "use" and child.tag == SVG + "symbol":
            # Whoever uses a sprite may recolour it, so its own variables are only defaults there.
            target = copy.copy(child)
            target.attrib = dict(child.attrib)
            target.set("style", ";".join(f"{k}:{v}" for k, v in variables(child).items() if k not in variables(element)))
        result.append(expand(target, shapes, values, wanted))
    if element.tag == SVG + "clipPath":
        # A clip path can't hold groups, so a used shape takes its group's place.
        for index, child in enumerate(result):
            if child.tag == SVG + "g" and len(child) == 1:
                child[0].set("transform", f"{child.get('transform', '')} {child[0].get('transform', '')}".strip())
                result[index] = child[0]
    if element.get("id") and element.tag in (SVG + t for t in ("clipPath", "mask", "linearGradient", "radialGradient")):
        result.set("id", element.get("id"))
    return result


def substitute(text, values):
    return re.sub(r"var\((--[\w-]+)(?:\s*,\s*([^)]+))?\)", lambda m: values.get(m[1]) or m[2] or values[m[1]], text)


def read_sheet(path, folder):
    root = ET.parse(path).getroot()
    roots = [ET.parse(path.parent / name).getroot() for name in root.get("data-include", "").split()] + [root]
    shapes = {e.get("id"): e for r in roots for e in r.iter() if e.get("id")}
    values = {name: text for r in roots for name, text in variables(r).items()}
    styles = [e for r in roots for e in r.iter(SVG + "style")]
    for symbol in root.iter(SVG + "symbol"):
        def setting(name, default=""):
            return symbol.get(name, root.get(name, default))

        box, density = numbers(symbol.get("viewBox")), float(setting("data-density", "1"))
        page = ET.Element(SVG + "svg", viewBox=symbol.get("viewBox"), preserveAspectRatio="none",
                          width=str(round(box[2] * density)), height=str(round(box[3] * density)))
        page.extend(styles)
        wanted, defined = {name for style in styles for name in re.findall(r"url\(#([^)]+)\)", style.text or "")}, set()
        page.append(expand(symbol, shapes, values, wanted))
        while wanted - defined:
            name = min(wanted - defined)
            defined.add(name)
            definition = expand(shapes[name], shapes, {**values, **variables(symbol)}, wanted)
            definition.set("id", name)
            ET.SubElement(page, SVG + "defs").append(definition)
        yield Sprite(f"{folder}/{symbol.get('id')}", setting("data-atlas", folder), box,
                     numbers(symbol.get("data-slice", "")), setting("data-flash") == "true", density,
                     ET.tostring(page, encoding="unicode"))


def read_sprites(sources):
    sprites = {}
    for source in sources:
        for path in sorted(source.rglob("*.svg")):
            try:
                for sprite in read_sheet(path, path.relative_to(source).parts[0]):
                    if sprites.setdefault(sprite.name, sprite) is not sprite:
                        sys.exit(f"{path}: a second sprite named {sprite.name}")
            except (KeyError, ET.ParseError) as fault:
                sys.exit(f"{path}: {fault!r}")
    return list(sprites.values())


def render(sprite, cache):
    path = cache / f"{sprite.digest}.png"
    if not path.exists():
        png = subprocess.run(["rsvg-convert"], input=sprite.document.encode(), stdout=subprocess.PIPE, check=True).stdout
        write_whole(path, png)
    return Image.open(path).convert("RGBA")


def write_whole(path, data):
    partial = path.with_name(f"{path.name}.{os.urandom(4).hex()}")
    partial.write_bytes(data)
    partial.replace(path)


def pack(sizes):
    """Tallest first, each as high up as it fits. Returns each picture's corner and the page's size.

    All of these are even, so that no pixel of the half-size page mixes two pictures.
    """
    cells = [(w + w % 2 + GUTTER, h + h % 2 + GUTTER) for w, h in sizes]
    limit = min(PAGE_WIDTH, max(max(w for w, _ in cells), int(sum(w * h for w, h in cells) ** 0.5)))
    corners, skyline = [None] * len(cells), {0: 0}  # from each x on, the first free y
    for index in sorted(range(len(cells)), key=lambda i: -cells[i][1]):
        (w, h), steps = cells[index], sorted(skyline)

        def under(left):
            return steps[bisect_left(steps, left):bisect_left(steps, left + w)]

        y, x = min((max(skyline[step] for step in under(left)), left) for left in steps if left + w <= limit)
        skyline.setdefault(x + w, skyline[under(x)[-1]])
        for step in under(x):
            del skyline[step]
        skyline[x] = y + h
        corners[index] = (x + RIM, y + RIM)
    return corners, (max(skyline), max(skyline.values()))


def paste_with_rim(page, picture, corner):
    """Repeats the edge pixels into the gutter, so that filtering never fades a picture's rim."""
    (x, y), (w, h) = corner, picture.size
    page.paste(picture, corner)
    for step in range(1, RIM + 1):
        page.paste(page.crop((x, y, x + 1, y + h)), (x - step, y))
        page.paste(page.crop((x + w - 1, y, x + w, y + h)), (x + w - 1 + step, y))
    for step in range(1, RIM + 1):
        page.paste(page.crop((x - RIM, y, x + w + RIM, y + 1)), (x - RIM, y - step))
        page.paste(page.crop((x - RIM, y + h - 1, x + w + RIM, y + h)), (x - RIM, y + h - 1 + step))


def halved(page):
    """Channel by channel, as the colours are premultiplied already."""
    return Image.merge("RGBA", [channel.reduce(2) for channel in page.split()])


def build_atlas(name, sprites, out, cache, pool):
    digest = hashlib.sha1(repr(sprites).encode() + Path(__file__).read_bytes()).hexdigest()
    entry_path = cache / f"{digest}.json"
    if not entry_path.exists():
        pictures, owners = [], []
        for sprite, picture in zip(sprites, pool.map(lambda s: render(s, cache), sprites)):
            pictures.append(Image.frombytes("RGBA", picture.size, picture.convert("RGBa").tobytes()))
            owners.append((sprite, "rect"))
            if sprite.flash:
                pictures.append(Image.merge("RGBA", [picture.getchannel("A")] * 4))
                owners.append((sprite, "flash"))
        corners, size = pack([picture.size for picture in pictures])
        page, entries = Image.new("RGBA", size), {}
        for (sprite, role), picture, corner in zip(owners, pictures, corners):
            paste_with_rim(page, picture, corner)
            entry = entries.setdefault(sprite.name, {"box": sprite.box})
            entry[role] = [*corner, *picture.size]
            if sprite.slices:
                entry["slice"] = sprite.slices
        for ending, picture in ((".png", page), (".half.png", halved(page))):
            encoded = io.BytesIO()
            picture.save(encoded, "PNG", compress_level=1)
            write_whole(cache / f"{digest}.page{ending}", encoded.getvalue())
        write_whole(entry_path, json.dumps({"size": size, "sprites": entries}).encode())
    for ending in (".png", ".half.png"):
        target, encoded = out / f"{name}{ending}", (cache / f"{digest}.page{ending}").read_bytes()
        if not target.exists() or target.read_bytes() != encoded:
            write_whole(target, encoded)
    return json.loads(entry_path.read_text())


def read_rigs(sources):
    rigs = {}
    for source in sources:
        for path in sorted(source.rglob("*.rig.json")):
            try:
                folder = path.relative_to(source).parts[0]
                rigs.update({f"{folder}/{name}": rig for name, rig in json.loads(path.read_text()).items()})
            except ValueError as fault:
                sys.exit(f"{path}: {fault}")
    return {name: resolve_rig(rigs, name) for name in rigs}


def resolve_rig(rigs, name):
    """Folds a rig's "base" and "swap" in: a piece or a clip of the same name replaces the base's."""
    rig = rigs[name]
    base = resolve_rig(rigs, rig["base"]) if "base" in rig else {"pieces": [], "clips": {}, "scale": 1}
    pieces = {piece["name"]: piece for piece in base["pieces"]}
    for piece in rig.get("pieces", []):
        pieces[piece["name"]] = {**pieces.get(piece["name"], {}), **piece}
    text = json.dumps({"scale": rig.get("scale", base["scale"]), "pieces": list(pieces.values()),
                       "clips": {**base["clips"], **rig.get("clips", {})}})
    for old, new in rig.get("swap", {}).items():
        text = text.replace(old, new)
    return json.loads(text)


def cache_folder(out):
    cache = Path(os.environ.get("PLOMWICK_ART_CACHE", out / ".cache"))
    cache.mkdir(parents=True, exist_ok=True)
    return cache


def main():
    out, sources = Path(sys.argv[1]), [Path(folder) for folder in sys.argv[2:]]
    out.mkdir(parents=True, exist_ok=True)
    cache, sprites, rigs, atlases = cache_folder(out), read_sprites(sources), read_rigs(sources), {}
    names = {sprite.name for sprite in sprites}
    for name, rig in rigs.items():
        for piece in rig["pieces"]:
            for sprite in piece.get("frames", []) + ([piece["sprite"]] if piece.get("sprite") else []):
                if sprite not in names:
                    sys.exit(f"rig {name}: no sprite named {sprite}")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for name in sorted({sprite.atlas for sprite in sprites}):
            atlases[name] = build_atlas(name, [s for s in sprites if s.atlas == name], out, cache, pool)
    for sprite in sprites:
        if sprite.name == "icons/app":
            render(sprite, cache).save(out.parent / "icon.png")
    write_whole(out / "index.json", json.dumps({"atlases": atlases, "rigs": rigs}).encode())


if __name__ == "__main__":
    main()
