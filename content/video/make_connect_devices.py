#!/usr/bin/env python3
"""Remakes ConnectDevices.mp4, which shows how to sign in on another device, by playing the game.

Needs ffmpeg, and salon-drive and salon-server in build/release/bin.
"""

import subprocess
import tempfile
from pathlib import Path

from filming import HERE, PROGRAMS, Filming

SIZE, RATE = "450x800", 20
RING = 96  # pixels across the mark of a tap
EMAIL, PASSWORD = "you@example.com", "password"


class Take(Filming):
    def __init__(self, folder, device, server):
        super().__init__(folder, SIZE, RATE, "--device", device, "--server", server)
        self.taps = []

    def tap(self, path, then=0.6):
        x, y, width, height = next(o["box"] for o in self.active("Selectable") if o["path"].endswith("/" + path))
        if self.rolling:
            self.taps.append((self.frames / RATE, x + width / 2, y + height / 2))
        self.wait(0.5)
        self.ask(f"tap {path}")
        self.wait(then)

    def sign(self, entry):
        self.tap(entry)
        for field, text in ("Email", EMAIL), ("Password", PASSWORD):
            self.tap(field, then=0.1)
            for letter in text:
                self.ask(f"type {letter}")
                self.wait(0.05)
        self.tap("Submit", then=2)

    def reach_home(self):
        self.wait(12)
        while self.active("Window"):
            self.ask("back")
            self.wait(1)


def encode(take):
    distance = f"hypot(X-{RING / 2},Y-{RING / 2})"
    ring = (f"color=0xFFCF55:{RING}x{RING}:r={RATE},format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':"
            f"a='clip({RING / 2 - 2}-{distance},0,1)*(70+185*clip({distance}-{RING / 2 - 12},0,1))'")
    during = [f"between(t,{at},{at + 0.5})" for at, _, _ in take.taps]
    x, y = ("+".join(f"{now}*{tap[axis] - RING / 2:.0f}" for now, tap in zip(during, take.taps)) for axis in (1, 2))
    subprocess.run(
        ["ffmpeg", "-y", "-v", "error", "-framerate", str(RATE), "-i", f"{take.folder}/%04d.png", "-filter_complex",
         f"{ring}[ring];[0][ring]overlay=x='{x}':y='{y}':enable='{'+'.join(during)}':shortest=1",
         "-c:v", "libx264", "-crf", "26", "-preset", "slow", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
         "-fflags", "+bitexact", HERE / "ConnectDevices.mp4"], check=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen([PROGRAMS / "salon-server", "--device", folder], stdout=subprocess.PIPE, text=True)
        try:
            url = server.stdout.readline().strip()
            first, other = (Take(folder, f"{folder}/{name}", url) for name in ("first", "other"))
            first.reach_home()
            first.ask("load ForParents")
            first.wait(1)
            first.sign("Anon/SignUp")

            other.reach_home()
            other.rolling = True
            other.wait(0.8)
            other.tap("ForParentsButton", then=1.2)
            other.rolling = False  # A child may be watching, so the gate's answer is cut.
            for digit in "1985":
                other.tap(f"Key{digit}")
            other.rolling = True
            other.wait(1)
            other.sign("Anon/SignIn")
            for take in first, other:
                take.game.communicate()
            encode(other)
        finally:
            server.terminate()


main()
