#!/usr/bin/env python3
"""Expands hair cuts, written as rows of locks, into the game's two hair layer templates.

usage: hair_cuts.py CUT_DIR OUT_DIR

The format of a cut is described in content/README.md.
"""
import json
import math
import sys
from pathlib import Path

LAYER_SCALE = 2  # stage units for one unit of a hair layer
REACH = 0.93  # the share of a strand that lies beyond its root
STRAND_WIDTH = 55
MIN_LENGTH, MAX_LENGTH = 60, 295
GATHER = 0.9  # how nearly the tips of a lock meet
TIE_SIZE = (80, 50)
STYLES = {name: f"HairSprites/hairSprite{name}" for name in ("Straight", "SmallCurl", "BigCurl")}
SIDES = {"both": (1, -1), "right": (1,), "left": (-1,)}
LAYERS = {
    "back": ("hairsBackCanvas", "Hair/BackLayer"),
    "front": ("hairsFrontCanvas", "Hair/FrontLayer"),
}
# Sprite, size and pivot of each kind of tail, as art/hair/hair.sheet.json cuts them.
TAILS = {
    "Left": ("PonyTails/L_ponytail", (140, 320), (6 / 7, 0.8125)),
    "Right": ("PonyTails/R_ponytail", (140, 320), (1 / 7, 0.8125)),
    "Center": ("PonyTails/C_ponytail", (100, 100), (0.5, 0.15)),
}


def along(points, t):
    """The point at t (0 to 1) of the line through two points, or of the curve through three."""
    weights = {
        1: (1,),
        2: (1 - t, t),
        3: ((1 - t) * (1 - 2 * t), 4 * t * (1 - t), t * (2 * t - 1)),
    }[len(points)]
    return [sum(w * point[axis] for w, point in zip(weights, points)) for axis in (0, 1)]


def spread(points, count):
    return [along(points, i / (count - 1) if count > 1 else 0.5) for i in range(count)]


def row_strands(row):
    """Yields the root and the tip of each strand of a row's right side."""
    count = row["count"]
    locks = row.get("locks", count)
    if not 1 <= locks <= count:
        raise ValueError(f"a row of {count} strands can't make {locks} locks")
    roots = spread(row["roots"], count)
    for number, tip in enumerate(spread(row["tips"], locks)):
        lock = roots[number * count // locks : (number + 1) * count // locks]
        middle = [sum(axis) / len(lock) for axis in zip(*lock)]
        for root in lock:
            yield root, [t + (r - m) * (1 - GATHER) for t, r, m in zip(tip, root, middle)]


def rounded(values, factor=1):
    return [round(value * factor, 4) for value in values]


def image(**fields):
    return {"components": {"Image": fields}}


def strand(cut, row, root, tip, side, number):
    dx, dy = (tip[0] - root[0]) * side, tip[1] - root[1]
    length = min(max(math.hypot(dx, dy) / LAYER_SCALE / REACH, MIN_LENGTH), MAX_LENGTH)
    pivot = 0.1 - (length - MIN_LENGTH) * 0.05 / (MAX_LENGTH - MIN_LENGTH)
    tone = cut["tones"][row["tone"]]
    colour = tone["colours"][number % len(tone["colours"])] + "FF"
    sprite = STYLES[row.get("style", cut["style"])]
    return {
        "template": "Hair/Strand",
        "rect": {
            "position": rounded((root[0] * side, root[1]), 1 / LAYER_SCALE),
            "size": rounded((STRAND_WIDTH, length)),
            "pivot": rounded((0.5, pivot)),
            "angle": round(math.degrees(math.atan2(-dx, dy)), 2),
            "scale": [-side if row.get("flip") else side, 1],
        },
        "overrides": {
            "Stubble": image(color=colour),
            "Image": image(sprite=sprite + "0000", color=colour),
            "Image/Highlight": image(sprite=sprite + "Highlights", color=tone["shine"]),
        },
    }


def pony_tail(cut, tail):
    sprite, size, pivot = TAILS[tail["mode"]]
    tone = cut["tones"][tail["tone"]]
    size = rounded(size, tail.get("size", 1))
    # A child is placed from the middle of its parent, and the tie belongs on the pivot.
    tie_position = rounded((p - 0.5) * extent for p, extent in zip(pivot, size))
    tie_rect = {"position": tie_position, "size": TIE_SIZE, "angle": tail.get("tie_angle", 0)}
    return {
        "template": "Hair/PonyTail",
        "rect": {
            "position": rounded(tail["at"], 1 / LAYER_SCALE),
            "size": size,
            "pivot": rounded(pivot),
            "angle": tail.get("angle", 0),
        },
        "components": {"PonyTailHair": {"_mode": tail["mode"]}},
        "overrides": {
            "Image": image(sprite=sprite + "0000", color=tone["colours"][0] + "FF"),
            "Image/Highlight": image(sprite=sprite + "Highlight", color=tone["shine"]),
            "Tie": {"rect": tie_rect, **image(sprite=tail["tie"])},
        },
    }


def layer_pieces(cut, layer):
    pieces = []
    for row in cut[layer]:
        if "mode" in row:
            pieces.append({"name": f"tail{len(pieces)}", **pony_tail(cut, row)})
            continue
        for number, (root, tip) in enumerate(row_strands(row)):
            for side in SIDES[row.get("side", "both")]:
                piece = strand(cut, row, root, tip, side, number)
                pieces.append({"name": f"strand{len(pieces)}", **piece})
    return pieces


def expand(path, out_dir):
    cut = json.loads(path.read_text(encoding="utf-8"))
    folder = out_dir / "model" / f"hair_character_{path.stem}"
    folder.mkdir(parents=True, exist_ok=True)
    for layer, (name, template) in LAYERS.items():
        canvas = {"name": name, "template": template, "children": layer_pieces(cut, layer)}
        (folder / f"{name}.json").write_text(json.dumps(canvas) + "\n", encoding="utf-8")


def main(arguments):
    if len(arguments) != 2:
        return __doc__
    cut_dir, out_dir = map(Path, arguments)
    paths = sorted(cut_dir.glob("*.json"))
    if not paths:
        return f"{cut_dir}: no hair cuts"
    for path in paths:
        try:
            expand(path, out_dir)
        except KeyError as error:
            return f"{path}: {error} is missing or unknown"
        except (OSError, TypeError, ValueError) as error:
            return f"{path}: {error}"
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
