#!/usr/bin/env python3
"""Remakes everything that is filmed in the salon, by playing the game: each selection card's video
and still, the welcome video, and the cut-out girls of the home screen.

Needs ffmpeg, and salon-drive in build/release/bin.
"""

import math
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

from filming import HERE, Filming

# A tablet shows the buttons far enough out to crop them away. A pixel is 1.5 stage units.
WIDTH, HEIGHT, UNITS, RATE = 1024, 1366, 1.5, 30
CARD = "crop=600:800:212:170"
GIRL = "crop=640:900:192:150,scale=480:-2"
BLEND = 0.5  # seconds in which a video's end turns back into its start
PICTURES = HERE.parent / "art/filmed"
MUSIC = HERE.parent / "sound/Music/Salon.ogg"

# Strokes, in stage units. They start beside her hat, which a press would pick up.
ROUND_THE_HEAD = [(-300, -40), (-280, 330), (-130, 480), (130, 480), (280, 330), (300, -40)]
DOWN_THE_SIDES = [(-360, 150), (-290, 420), (-230, 100), (-140, 470), (140, 470), (230, 100), (290, 420), (360, 150)]
PAST_THE_FACE = [(380, -120), (200, -250), (-150, -200), (180, -260), (380, -100)]

# For each girl: the category, the page, the slot on it and the stroke.
SCENES = {
    "Malibu": ("HairStyle", 0, 0, ROUND_THE_HEAD),
    "Kitty": ("Colors", 1, 2, DOWN_THE_SIDES),
    "Paris": ("HairStyle", 2, 1, DOWN_THE_SIDES),
    "Candy": ("Colors", 1, 3, [(-380, 200), (-300, 480), (0, 620), (300, 480), (340, 220), (0, 500), (-300, 280)]),
    "Panda": ("HairStyle", 0, 3, PAST_THE_FACE),
}


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *map(str, arguments)], check=True)


def on_screen(point):
    return f"{WIDTH / 2 + point[0] / UNITS} {HEIGHT / 2 - point[1] / UNITS}"


class Salon(Filming):
    def __init__(self, folder, girl):
        super().__init__(folder, f"{WIDTH}x{HEIGHT}", RATE)
        for command in "wait 0.2", f"salon {girl}", "wait 4.5":
            self.ask(command)

    def choose(self, category, page, slot):
        for command in "tap MenuToggle", "wait 0.4", f"tap Buttons/{category}", "wait 0.7":
            self.ask(command)
        for _ in range(page):
            for command in f"down {on_screen((350, -850))}", f"glide {on_screen((-350, -850))}", "up", "wait 0.8":
                self.ask(command)
        boxes = [toggle["box"] for toggle in self.active("Toggle")]
        x, y, width, height = [box for box in boxes if abs(box[0] + box[2] / 2 - WIDTH / 2) * UNITS < 470][slot]
        self.ask(f"down {x + width / 2} {y + height / 2}")
        self.ask("up")

    def stroke(self, points, seconds):
        self.ask(f"down {on_screen(points[0])}")
        steps = round(seconds * 60)
        for step in range(steps):
            along = step / steps * (len(points) - 1)
            start, end = points[int(along)], points[int(along) + 1]
            share = (1 - math.cos(math.pi * (along % 1))) / 4 + along % 1 / 2
            self.ask(f"move {on_screen([a + (b - a) * share for a, b in zip(start, end)])}")
            if step % (60 // RATE) == 0:
                self.save_frame()
        self.ask("up")


def film_card(girl):
    *tool, stroke = SCENES[girl]
    with tempfile.TemporaryDirectory() as folder:
        salon = Salon(folder, girl)
        salon.choose(*tool)
        salon.rolling = True
        salon.wait(BLEND + 0.8)
        salon.stroke(stroke, 3.4)
        salon.wait(1.6 + BLEND)
        length = salon.frames / RATE - BLEND
        loop = (f"[0]{CARD},split[a][b];[a]trim=start={BLEND},setpts=PTS-STARTPTS[rest];[b]trim=end={BLEND}[start];"
                f"[rest][start]xfade=duration={BLEND}:offset={length - BLEND},format=yuv420p")
        ffmpeg("-framerate", RATE, "-i", f"{folder}/%04d.png", "-filter_complex", loop, "-crf", 25,
               HERE / f"Selection/{girl}.mp4")
        ffmpeg("-i", f"{folder}/{round(BLEND * RATE):04}.png", "-vf", CARD, "-q:v", 3, PICTURES / f"still_{girl}.jpg")


def cut_out(girl):
    """Runs repeat exactly, so what differs between a black and a white ground is the ground."""
    with tempfile.TemporaryDirectory() as folder:
        for ground in "000000", "FFFFFF":
            salon = Salon(folder, girl)
            for command in ("hide Room", "hide Counter", "hide Strip", "hide Controls", f"background {ground}",
                            "wait 0.05", f"shot {folder}/{ground}.png"):
                salon.ask(command)
        matte = ("[0]format=gbrp,split[black][colour];[1]format=gbrp[white];"
                 "[white][black]blend=all_mode=difference,format=gray,negate[alpha];"
                 f"[colour][alpha]alphamerge,format=gbrap,unpremultiply=inplace=1,{GIRL}")
        ffmpeg("-i", f"{folder}/000000.png", "-i", f"{folder}/FFFFFF.png", "-filter_complex", matte,
               "-pix_fmt", "rgba", PICTURES / f"girl_{girl}.png")


def join_welcome():
    girls, start, each = ["Malibu", "Kitty", "Panda", "Candy"], 1.2, 3.4
    inputs = [part for girl in girls for part in ("-ss", start, "-t", each, "-i", HERE / f"Selection/{girl}.mp4")]
    chain, last = "", "[0]"
    for index in range(1, len(girls)):
        chain += f"{last}[{index}]xfade=slideleft:duration={BLEND}:offset={index * (each - BLEND)}[v{index}];"
        last = f"[v{index}]"
    length = len(girls) * (each - BLEND) + BLEND
    chain += f"[{len(girls)}]atrim=end={length},afade=out:st={length - 1}:d=1[music]"
    ffmpeg(*inputs, "-i", MUSIC, "-filter_complex", chain, "-map", last, "-map", "[music]", "-pix_fmt", "yuv420p",
           "-crf", 26, "-b:a", "96k", HERE / "Welcome.mp4")


if __name__ == "__main__":
    with ThreadPoolExecutor() as pool:
        list(pool.map(film_card, SCENES))
        list(pool.map(cut_out, SCENES))
    join_welcome()
