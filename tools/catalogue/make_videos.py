#!/usr/bin/env python3
"""Remakes content/catalogue/videos/: each cover, set in motion. Needs ffmpeg; the build doesn't."""

import json
import math
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import pictures

CATALOGUE = Path(__file__).resolve().parents[2] / "content/catalogue"
FRAME_RATE = 24
FRAMES = 72


def pose(phase):
    """The style of one frame. It starts and ends as the still cover, so that the two blend."""
    def swing(times):
        return math.sin(2 * math.pi * times * phase)

    hidden_eyes = "open" if 0.55 < phase < 0.7 else "shut"
    return (f".hero{{transform:translate(0,{300 - 36 * abs(swing(2))}px) rotate({5 * swing(2)}deg) translate(0,-300px)}}"
            f".wave{{transform:translate(0,{-30 * swing(3)}px)}}"
            f".drift{{transform:translate({30 * swing(1)}px,{-16 * swing(2)}px)}}"
            f".twinkle{{opacity:{1 - 0.8 * swing(1.5) ** 2}}}"
            f".title{{transform:translate(0,{-10 * swing(2)}px)}}"
            f".{hidden_eyes}{{display:none}}")


def main():
    drawings = pictures.read_drawings(CATALOGUE / "art")
    draw, view, _ = pictures.FRAMES["cover"]
    for game in json.loads((CATALOGUE / "games.json").read_text()):
        if not game.get("video"):
            continue
        frames = b"".join(pictures.render(drawings, draw(game), view, 960, pose(frame / FRAMES))
                          for frame in range(FRAMES))
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-framerate", str(FRAME_RATE),
                        "-i", "-", "-pix_fmt", "yuv420p", "-crf", "27", "-tune", "animation",
                        "-movflags", "+faststart", CATALOGUE / f"videos/{game['art']}.mp4"],
                       input=frames, check=True)


if __name__ == "__main__":
    main()
