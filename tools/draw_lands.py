#!/usr/bin/python3
"""Draws the ground of every battlefield and village in assets/content/lands.json as an SVG sheet for build_art.py.

A picture holds all that nothing walks behind: soil, water, the cliff, the road and the woods along the edges.
The map editor's tiles are drawn here too, in the same colours and strokes.

usage: draw_lands.py OUT_DIR
"""
import json
import math
import os
import random
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
PIXELS = 141.18  # to a world unit
HALF_WIDTH, HALF_HEIGHT = 4.2, 9
ROAD_WIDTH, LANE_WIDTH = 0.95, 0.55
CLIFF_FOOT, CLIFF_TOP = 4.7, 5.55
INK = "#2b1d2e"
# The strokes on a land's soil, where they aren't grass.
MARKS = {"snow": "q14 -9 30 0m-8 8q12 -6 24 0", "desert": "q14 -9 28 0t28 0m-40 11q12 -7 24 0",
         "volcano": "l14 4l9 -8l16 5m-25 3l3 11"}
GRASS = "l-5 -11m12 11l0 -15m7 15l5 -11"
TILE_KINDS = ("light", "dark", "road", "water", "tree", "shrub")
MARKER = (f'<symbol id="marker" viewBox="-70 -70 140 140"><g fill="none"><rect x="-60" y="-60" width="120" height="120" '
          f'rx="14" stroke="{INK}" stroke-width="14"/><rect x="-60" y="-60" width="120" height="120" rx="14" '
          'stroke="#ffe066" stroke-width="6"/></g></symbol>\n')


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def xy(point):
    return f"{point[0] * PIXELS:.1f} {-point[1] * PIXELS:.1f}"


def between(a, b, share=0.5):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def curve(points):
    """An open path that rounds off every corner."""
    bends = "".join(f"Q{xy(a)} {xy(between(a, b))}" for a, b in zip(points[1:-1], points[2:]))
    return f"M{xy(points[0])}L{xy(between(*points[:2]))}{bends}L{xy(points[-1])}"


def polyline(points):
    return "M" + "L".join(map(xy, points))


def distance(point, line):
    def to_segment(a, b):
        along = ((point[0] - a[0]) * (b[0] - a[0]) + (point[1] - a[1]) * (b[1] - a[1])) / math.dist(a, b) ** 2
        return math.dist(point, between(a, b, min(1, max(0, along))))

    return min(map(to_segment, line, line[1:]))


def walk(line, step):
    """Evenly spaced points of a line, each with the unit vector across it."""
    ahead = 0
    for a, b in zip(line, line[1:]):
        length = math.dist(a, b)
        while ahead < length:
            yield between(a, b, ahead / length), ((a[1] - b[1]) / length, (b[0] - a[0]) / length)
            ahead += step
        ahead -= length


def moved(point, direction, amount):
    return point[0] + direction[0] * amount, point[1] + direction[1] * amount


class Picture:
    """One land as a battlefield or as a village. All lengths are world units from the land's centre, y up."""

    def __init__(self, land, dressing):
        self.land, self.dressing, self.colors = land, land[dressing], land["Palette"]
        self.random = random.Random(land["Id"])
        self.parts = []
        battle = dressing == "Battle"
        self.roads = [self.dressing["Road"]] if battle else self.dressing["Lanes"]
        self.road_width = ROAD_WIDTH if battle else LANE_WIDTH
        self.standing = self.find_standing()

    def find_standing(self):
        """The boxes (left, bottom, right, top) of what the game draws over this picture."""
        def box(at, half_width, below, above):
            return at[0] - half_width, at[1] - below, at[0] + half_width, at[1] + above

        found = self.dressing
        room = (0.45, 0.1, 0.6) if "Road" in found else (0.6, 0.15, 1.1)  # a village's props include its houses
        boxes = [box(prop["At"], *room) for prop in found["Props"]]
        boxes += [box(spot, 0.6, 0.7, 0.5) for spot in found.get("Spots", [])]
        boxes += [box(found[name], 1.15, 0.2, 1.7) for name in ("Spawner", "Hoard") if name in found]
        boxes += [box(building["At"], 1.05, 0.6, 1.9) for building in found.get("Buildings", [])]
        boxes += [box(field, field[2] / 2, field[3] / 2, field[3] / 2) for field in found.get("Fields", [])]
        if "Square" in found:
            radius = found["Square"]["Radius"]
            return boxes + [box(found["Square"]["At"], radius, radius * 0.7, radius * 0.7)]
        return boxes + [box(self.land["Dragon"], 0.7, 0.1, 0.8)]

    def fill(self, path, color, opacity=1):
        self.parts.append(f'<path d="{path}" fill="{color}" fill-opacity="{opacity}"/>')

    def stroke(self, path, color, width, opacity=1):
        self.parts.append(f'<path d="{path}" class="line" stroke="{color}" stroke-width="{width * PIXELS:.1f}" '
                          f'stroke-opacity="{opacity}"/>')

    def oval(self, at, width, height, color, opacity=1):
        x, y = xy(at).split()
        self.parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{width * PIXELS:.1f}" ry="{height * PIXELS:.1f}" '
                          f'fill="{color}" fill-opacity="{opacity}"/>')

    def patch(self, at, radius, color, opacity):
        turns = [(i * math.tau / 9, radius * self.random.uniform(0.65, 1.15)) for i in range(9)]
        rim = [(at[0] + math.cos(turn) * reach, at[1] + math.sin(turn) * reach * 0.6) for turn, reach in turns]
        bends = "".join(f"Q{xy(a)} {xy(between(a, b))}" for a, b in zip(rim, rim[1:] + rim))
        self.fill(f"M{xy(between(rim[-1], rim[0]))}{bends}z", color, opacity)

    def anywhere(self, count):
        return [(self.random.uniform(-HALF_WIDTH, HALF_WIDTH), self.random.uniform(-HALF_HEIGHT, HALF_HEIGHT))
                for _ in range(count)]

    def soil(self):
        self.oval((0, 0), 2 * HALF_HEIGHT, 2 * HALF_HEIGHT, self.colors["Ground"])
        for at in self.anywhere(130):
            tone = "Dark" if self.random.random() < abs(at[0]) / HALF_WIDTH else "Light"
            self.patch(at, self.random.uniform(0.3, 1.1), self.colors[tone], 0.45)
        for at in self.anywhere(420):
            self.oval(at, 0.04, 0.022, self.colors[self.random.choice(("Dark", "Light"))])
        mark = MARKS.get(self.land["Art"], GRASS)
        self.stroke("".join(f"M{xy(at)}{mark}" for at in self.anywhere(190)), self.colors["Tuft"], 0.026, 0.75)
        for x, y in self.anywhere(46):
            color = self.random.choice(self.land["Flowers"])
            for _ in range(self.random.randint(1, 3)):
                at = x + self.random.uniform(-0.22, 0.22), y + self.random.uniform(-0.14, 0.14)
                if self.land["Art"] in MARKS:
                    self.oval(at, 0.035, 0.025, color, 0.8)
                    continue
                for petal in range(5):
                    self.oval(moved(at, (math.cos(petal * 1.257), math.sin(petal * 1.257)), 0.038), 0.028, 0.028, color)
                self.oval(at, 0.024, 0.024, "#ffb32b")

    def waters(self):
        colors = self.colors
        for water in self.land["Waters"]:
            self.stroke(curve(water["Points"]), colors["Water"], water["Width"] + 0.8, 0.14)
        for color, extra in ((colors["Shore"], 0.24), (mix(colors["Water"], INK, 0.3), 0.05),
                             (mix(colors["Water"], "#ffffff", 0.45), -0.03), (colors["Water"], -0.12)):
            for water in self.land["Waters"]:
                self.stroke(curve(water["Points"]), color, water["Width"] + extra)
                for at, across in walk(water["Points"], 0.8):
                    radius = (water["Width"] * 0.85 + extra) / 2
                    self.oval(moved(at, across, math.sin(at[0] * 7 + at[1] * 5) * 0.13), radius * 1.15, radius, color)
        for water in self.land["Waters"]:
            self.stroke(curve(water["Points"]), colors["WaterDeep"], water["Width"] * 0.4, 0.75)
            for at, across in walk(water["Points"], 0.45):
                at = moved(at, across, self.random.uniform(-0.22, 0.22) * water["Width"])
                self.stroke(f"M{xy(at)}m-14 0q7 6 14 0q7 6 14 0", "#ffffff", 0.025, 0.55)

    def cliff(self):
        rock = self.colors["Cliff"]
        edges = [-HALF_WIDTH - 0.4 + i * 0.5 + self.random.uniform(-0.14, 0.14) for i in range(20)]
        tops = [(x, CLIFF_TOP + 0.16 * math.sin(x * 1.3 + self.land["Id"])) for x in edges]
        feet = [(x + self.random.uniform(-0.08, 0.08), y - CLIFF_TOP + CLIFF_FOOT + self.random.uniform(-0.08, 0.08))
                for x, y in tops]
        self.stroke(polyline(feet), INK, 0.36, 0.14)
        for i in range(len(tops) - 1):
            self.fill(polyline([tops[i], tops[i + 1], feet[i + 1], feet[i]]), mix(rock, INK, (0, 0.12, 0.22)[i * 5 % 3]))
            self.stroke(polyline([tops[i], feet[i]]), mix(rock, INK, 0.4), 0.028)
            ledge = self.random.uniform(0.4, 0.8)
            self.stroke(f"M{xy(between(tops[i], feet[i], ledge))}m10 0l26 4", mix(rock, "#ffffff", 0.25), 0.035)
        self.stroke(polyline(feet), mix(rock, INK, 0.55), 0.04)
        for color, drop in ((mix(rock, INK, 0.5), 0.07), (self.colors["Dark"], 0.02), (self.colors["Light"], -0.05)):
            for (x, y), _ in walk(tops, 0.27):
                self.oval((x, y - drop), 0.19, 0.12 + 0.03 * math.sin(x * 9), color)
        for x in self.land["Falls"]:
            fall = polyline([(x, CLIFF_FOOT - 0.1), (x, CLIFF_TOP + 0.3)]) + "q0 -70 40 -130t0 -150t20 -220"
            self.stroke(fall, mix(self.colors["Water"], INK, 0.3), 0.56)
            self.stroke(fall, self.colors["Water"], 0.48)
            self.stroke(fall, self.colors["WaterDeep"], 0.16, 0.7)
            self.stroke(f"M{xy((x, CLIFF_TOP))}m-20 0v60m20 -40v74m20 -100v50", "#ffffff", 0.04, 0.6)
            for side in (-0.26, 0.26, -0.09, 0.1):
                self.oval((x + side, CLIFF_FOOT - 0.22 + abs(side) * 0.3), 0.14, 0.11, mix(self.colors["Water"], "#ffffff", 0.75))

    def road(self):
        face, edge, width = self.colors["Road"], self.colors["RoadEdge"], self.road_width
        path = "".join(map(polyline, self.roads))
        square = self.dressing.get("Square")
        for color, extra in ((self.colors["Dark"], 0.2), (edge, 0.06), (face, -0.06)):
            self.stroke(path, color, width + extra)
            if square:
                self.oval(square["At"], square["Radius"] + extra / 2, square["Radius"] * 0.7 + extra / 2, color)
        for road in self.roads:
            {"Dirt": self.dirt, "Cobbles": self.cobbles, "Planks": self.planks}[self.land["RoadStyle"]](road)
        if square:
            self.paving(square["At"], square["Radius"])

    def dirt(self, road):
        face, edge, half = self.colors["Road"], self.colors["RoadEdge"], self.road_width / 2
        self.stroke(polyline(road), mix(face, "#ffffff", 0.16), half)
        for at, across in walk(road, 0.2):
            pebble, size = moved(at, across, self.random.uniform(-0.8, 0.8) * half), self.random.uniform(0.02, 0.055)
            self.oval(pebble, size, size * 0.6, edge, 0.6)
            verge = moved(at, across, self.random.choice((-1, 1)) * (half + 0.05))
            if self.random.random() < 0.7 and min(distance(verge, other) for other in self.roads) > half:
                self.patch(verge, self.random.uniform(0.09, 0.17), self.colors["Dark"], 1)

    def cobbles(self, road):
        face, edge, half = self.colors["Road"], self.colors["RoadEdge"], self.road_width / 2
        for row, (at, across) in enumerate(walk(road, 0.25)):
            for offset in ((-0.26, 0, 0.26), (-0.14, 0.14))[row % 2]:
                if abs(offset) < half - 0.12 and self.random.random() < 0.72:
                    x, y = moved(at, across, offset)
                    self.oval((x, y - 0.02), 0.11, 0.08, edge, 0.45)
                    self.oval((x, y), 0.105, 0.075, mix(face, "#ffffff", self.random.uniform(0.04, 0.24)))

    def planks(self, road):
        face, edge, half = self.colors["Road"], self.colors["RoadEdge"], self.road_width / 2
        for at, across in walk(road, 0.17):
            ends = [moved(at, across, side * (half - self.random.uniform(0.04, 0.09))) for side in (-1, 1)]
            self.stroke(polyline(ends), mix(face, edge, 0.7), 0.22)
            self.stroke(polyline(ends), mix(face, edge, self.random.uniform(0, 0.22)), 0.17)
            for share in (0.06, 0.94):
                self.oval(between(*ends, share), 0.014, 0.014, edge)

    def paving(self, at, radius):
        face, edge = self.colors["Road"], self.colors["RoadEdge"]
        for ring, share in enumerate((0.96, 0.72, 0.46)):
            reach = radius * share
            self.oval(at, reach, reach * 0.7, edge)
            self.oval(at, reach - 0.03, reach * 0.7 - 0.03, mix(face, ("#ffffff", edge)[ring % 2], 0.22))
            joints = [(math.cos((i + ring / 2) * math.tau / 16), 0.7 * math.sin((i + ring / 2) * math.tau / 16))
                      for i in range(16)]
            self.stroke("".join(polyline([at, moved(at, joint, reach - 0.02)]) for joint in joints), edge, 0.02)

    def fields(self):
        for x, y, width, height in self.dressing.get("Fields", []):
            rows = [y - height / 2 + (i + 0.5) * height / 3 for i in range(3)]
            for row in rows[::-1]:
                furrow = [(x - width / 2 + 0.15, row), (x + width / 2 - 0.15, row)]
                self.stroke(polyline(furrow), "#7d5236", height / 3 + 0.08)
                self.stroke(polyline(furrow), "#a06c44", height / 3 - 0.06)
                for (left, _), _ in walk(furrow, 0.27):
                    self.oval((left + 0.04, row + 0.03), 0.11, 0.1, "#2f7a3c")
                    self.oval((left + 0.03, row + 0.05), 0.085, 0.075, "#8ad84e")

    def is_free(self, at, half_width, height):
        """Whether a prop may be baked in here: on dry ground, and in front of nothing that is drawn over it."""
        x, y = at
        outline = (at, (x, y + height * 0.5), (x, y + height * 0.9))
        return not (CLIFF_FOOT - 0.2 < y < CLIFF_TOP + 0.25
                    or any(y > CLIFF_TOP and abs(x - fall - 0.15) < 0.6 for fall in self.land["Falls"])
                    or any(distance(point, water["Points"]) < water["Width"] / 2 + 0.2
                           for water in self.land["Waters"] for point in outline[:2])
                    or any(distance(point, road) < self.road_width / 2 + half_width * 0.8
                           for road in self.roads for point in outline)
                    or any(left - half_width * 0.7 < x < right + half_width * 0.7 and bottom - height * 0.85 < y < top
                           for left, bottom, right, top in self.standing))

    def woods(self):
        planted = []
        for names, half_width, height, spacing, tries in ((self.land["Trees"], 0.48, 1.3, 0.78, 1500),
                                                          (self.land["Shrubs"], 0.3, 0.45, 0.66, 420)):
            for at in self.anywhere(tries):
                outskirts = abs(at[0]) > 3 or not -5.8 < at[1] < CLIFF_TOP
                if (outskirts or height < 1) and all(math.dist(at, other) > spacing for other, _ in planted) \
                        and self.is_free(at, half_width, height):
                    planted.append((at, self.random.choice(names)))
        for at, name in sorted(planted, key=lambda prop: -prop[0][1]):
            self.parts.append(f'<use href="#{name.split("/")[1]}" '
                              f'transform="translate({xy(at)}) scale({self.random.uniform(0.85, 1.1):.2f})"/>')

    def symbol(self, name):
        for layer in (self.soil, self.waters, self.cliff, self.road, self.fields, self.woods):
            layer()
        width, height = round(HALF_WIDTH * PIXELS), round(HALF_HEIGHT * PIXELS)
        return (f'<symbol id="{name}" data-atlas="{name}" viewBox="{-width} {-height} {2 * width} {2 * height}">\n'
                + "\n".join(self.parts) + "\n</symbol>\n")


class Tile(Picture):
    """A square of one world unit. Its details keep clear of the rim, so that any two tiles meet cleanly."""

    def __init__(self, land, kind):
        super().__init__(land, "Battle")
        self.kind, self.name = kind, f"{land['Art']}_{kind}"
        self.random = random.Random(self.name)

    def anywhere(self, count, reach=0.4):
        return [(self.random.uniform(-reach, reach), self.random.uniform(-reach, reach)) for _ in range(count)]

    def soil(self):
        base, patches = ("Dark", "Ground") if self.kind == "dark" else ("Ground", "Light")
        self.oval((0, 0), 1, 1, self.colors[base])
        for at in self.anywhere(3, 0.24):
            self.patch(at, 0.22, self.colors[patches], 0.45)
        for at in self.anywhere(5):
            self.oval(at, 0.04, 0.022, self.colors[self.random.choice(("Dark", "Light"))])
        mark = MARKS.get(self.land["Art"], GRASS)
        self.stroke("".join(f"M{xy(at)}{mark}" for at in ((-0.34, 0.2), (0.06, -0.3))), self.colors["Tuft"], 0.026, 0.75)

    def road(self):
        face, edge = self.colors["Road"], self.colors["RoadEdge"]
        self.oval((0, 0), 1, 1, face)
        if self.land["RoadStyle"] == "Cobbles":
            self.cobbles([(0, -0.375), (0, 0.5)])
        elif self.land["RoadStyle"] == "Planks":
            self.planks([(0, -0.425), (0, 0.5)])
        else:
            self.patch((0, 0), 0.38, mix(face, "#ffffff", 0.16), 1)
            for at in self.anywhere(7):
                size = self.random.uniform(0.02, 0.055)
                self.oval(at, size, size * 0.6, edge, 0.6)

    def waters(self):
        self.oval((0, 0), 1, 1, self.colors["Water"])
        self.patch((0, 0), 0.38, self.colors["WaterDeep"], 0.55)
        for at in ((-0.24, 0.3), (0.22, 0.04), (-0.12, -0.28)):
            self.stroke(f"M{xy(at)}m-14 0q7 6 14 0q7 6 14 0", "#ffffff", 0.025, 0.55)

    def symbol(self):
        {"road": self.road, "water": self.waters}.get(self.kind, self.soil)()
        if self.kind in ("tree", "shrub"):
            props, foot, scale = ("Trees", 55, 0.62) if self.kind == "tree" else ("Shrubs", 24, 1)
            self.parts.append(f'<use href="#{self.land[props][0].split("/")[1]}" '
                              f'transform="translate(0 {foot}) scale({scale})"/>')
        return f'<symbol id="{self.name}" viewBox="-70 -70 140 140">\n' + "\n".join(self.parts) + "\n</symbol>\n"


def write_sheet(path, symbols):
    path.parent.mkdir(parents=True, exist_ok=True)
    props = os.path.relpath(ASSETS / "art/lands/props.svg", path.parent)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" data-include="{props}">\n{"".join(symbols)}</svg>\n')


def main():
    out, lands = Path(sys.argv[1]).resolve(), json.loads((ASSETS / "content/lands.json").read_text())
    write_sheet(out / "lands/grounds.svg",
                [Picture(land, dressing).symbol(f"{land['Art']}_{dressing.lower()}")
                 for land in lands for dressing in ("Battle", "Village") if dressing in land])
    write_sheet(out / "tiles/tiles.svg",
                [MARKER] + [Tile(land, kind).symbol() for land in lands if "Battle" in land for kind in TILE_KINDS])


if __name__ == "__main__":
    main()
