"""Runs the hair cut expander as the build does."""
import json
import math
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ROW = {"roots": [[100, 300]], "tips": [[286, 300]], "count": 1, "tone": "top"}


class HairCuts(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def expand(self, cuts):
        command = [sys.executable, ROOT / "tools/bake/hair_cuts.py", cuts, self.folder]
        return subprocess.run(command, capture_output=True, text=True)

    def expand_row(self, row):
        tones = {"top": {"colours": ["112233"], "shine": "FFFFFF80"}}
        cut = {"style": "Straight", "tones": tones, "back": [], "front": [row]}
        (self.folder / "Test.json").write_text(json.dumps(cut))
        return self.expand(self.folder)

    def rects(self, theme):
        layers = (self.folder / f"model/hair_character_{theme}").iterdir()
        return [piece["rect"] for path in layers for piece in json.loads(path.read_text())["children"]]

    def test_a_row_is_mirrored_in_layer_units_and_counter_clockwise_degrees(self):
        self.expand_row(ROW).check_returncode()
        poses = [(r["position"], r["size"], r["angle"], r["scale"]) for r in self.rects("Test")]
        self.assertEqual(poses, [([50, 150], [55, 100], -90, [1, 1]), ([-50, 150], [55, 100], 90, [-1, 1])])

    def test_a_broken_cut_fails_with_its_file_named(self):
        for fault in {"tone": "none"}, {"style": "Wavy"}, {"locks": 2}, {"roots": []}, {"count": "9"}:
            with self.subTest(fault):
                result = self.expand_row({**ROW, **fault})
                self.assertEqual(result.returncode, 1)
                self.assertIn("Test.json: ", result.stderr)

    def test_every_cut_grows_from_the_head(self):
        self.expand(ROOT / "content/model/hair").check_returncode()
        for theme in "Malibu", "Kitty", "Paris", "Candy", "Panda":
            with self.subTest(theme):
                rects = self.rects(theme)
                self.assertTrue(120 <= len(rects) <= 170)
                for x, y in (rect["position"] for rect in rects):
                    self.assertLess(math.hypot(x / 124, (y - 70) / 135), 1.05, (x, y))


if __name__ == "__main__":
    unittest.main()
