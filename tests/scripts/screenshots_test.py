"""Holds the README's pictures to what `tools/screenshots DIR 1200x720 --only '^readme'` shoots
now, so that they cannot drift from the game: `tools/screenshots --readme` writes them anew."""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

ROOT = Path(__file__).parents[2]
DRIVE = os.environ["DRIVE"]

# A picture is compared in cells of 8 by 8 pixels, by their mean colours: JPEG's losses and a frame
# or two of steam move a cell's mean by a few levels, a changed sign, panel or kitchen by far more.
CELL = 8
LEVELS_APART = 16
MOST_CELLS_APART = 0.0025


def the_tool():
    loader = importlib.machinery.SourceFileLoader("screenshots", str(ROOT / "tools/screenshots"))
    tool = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(tool)
    return tool


def cells(picture):
    with Image.open(picture) as image:
        pixels = numpy.asarray(image.convert("RGB"), dtype=float)
    height, width = (size // CELL * CELL for size in pixels.shape[:2])
    return pixels[:height, :width].reshape(height // CELL, CELL, width // CELL, CELL, 3).mean((1, 3))


def share_of_cells_apart(shot, picture):
    apart = numpy.abs(cells(shot) - cells(picture)).max(axis=2) > LEVELS_APART
    return apart.mean()


class ReadmePictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tool = the_tool()
        cls.folder = tempfile.TemporaryDirectory()
        command = [sys.executable, ROOT / "tools/screenshots", cls.folder.name, "1200x720",
                   "--only", "^readme", "--drive", DRIVE]
        cls.shooting = subprocess.run(command, capture_output=True, text=True, timeout=240)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_scene_of_the_readme_is_shot_once_and_shown_by_it(self):
        self.assertEqual(self.shooting.returncode, 0, self.shooting.stderr)
        shots = sorted(path.name for path in Path(self.folder.name).iterdir())
        self.assertEqual(shots, sorted(f"{name}-01.png" for name in self.tool.README))
        pictures = {self.tool.readme_picture(name) for name in self.tool.README}
        self.assertEqual(set(self.tool.README_FOLDER.iterdir()), pictures)
        readme = (ROOT / "README.md").read_text()
        for picture in pictures:
            self.assertIn(f"]({picture.relative_to(ROOT)})", readme)

    def test_each_picture_in_the_tree_looks_as_its_scene_does_now(self):
        self.assertEqual(self.shooting.returncode, 0, self.shooting.stderr)
        for name in self.tool.README:
            with self.subTest(picture=self.tool.readme_picture(name).name):
                shot = Path(self.folder.name) / f"{name}-01.png"
                apart = share_of_cells_apart(shot, self.tool.readme_picture(name))
                self.assertLessEqual(apart, MOST_CELLS_APART,
                                     "the game has changed since: tools/screenshots --readme")


if __name__ == "__main__":
    unittest.main()
