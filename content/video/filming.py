"""Plays the game through salon-drive and saves its frames. Needs a release build."""

import json
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROGRAMS = HERE.parent.parent / "build/release/bin"


class Filming:
    """One run of the game. It saves `rate` frames a second into `folder` while `rolling`."""

    def __init__(self, folder, size, rate, *options):
        self.folder, self.rate, self.rolling, self.frames = folder, rate, False, 0
        self.game = subprocess.Popen(
            [PROGRAMS / "salon-drive", "--size", size, "--locale", "en-US", *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        print(command, file=self.game.stdin, flush=True)
        answer = json.loads(self.game.stdout.readline())
        if not answer["ok"]:
            raise SystemExit(f"{command}: {answer['error']}")
        return answer

    def save_frame(self):
        if self.rolling:
            self.ask(f"shot {self.folder}/{self.frames:04}.png")
            self.frames += 1

    def wait(self, seconds):
        for _ in range(round(seconds * self.rate)):
            self.ask(f"wait {1 / self.rate}")
            self.save_frame()

    def active(self, kind):
        return [found for found in self.ask(f"find {kind}")["objects"] if found["active"]]
