"""Holds the resource names in the game's sources against what the build has made, both ways."""

import os
import re
import shlex
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.append(str(ROOT / "assets/tools"))
from pictures import Library

BUILT = {file.name for file in Path(os.environ["RESOURCES"]).iterdir()}
CODE = re.sub(r"(?m)^\s*//.*", "", "".join(f.read_text() for f in ROOT.glob("src/**/*.[ch]*")))
NAMES = set(re.findall(r'"([^"\n]+\.(?:png|wav|mp3|plist|ttf))"', CODE)) - {"ScreenShot.png"}

# The first and last number of each series whose numbers do not stand beside its name in the code.
SPANS = {
    "Customer_Main_%d.png": (1, 6),
    "DR_Item_%d.png": (1, 5),
    "FK_Popup_%d.png": (2, 5),
    "Kachori_oil_PG_Uppart_%d.png": (1, 2),
    "Kachori_oil_Progress_%d.png": (1, 2),
    "Kachori_oil_Progress_BG_%d.png": (1, 2),
    "Loading_Item_%d.png": (1, 6),
    "MLS_Btn_%d.png": (1, 3),
    "MLS_Btn_Seleected_%d.png": (1, 3),
    "MLS_Level_%d.png": (1, 6),
    "MLS_Level_Blur_%d.png": (2, 6),
    "PA_Apperication_Text_%d.png": (1, 4),
    "PA_Character_%d_Normal_1.png": (1, 6),
    "PA_Combo_Text_%d.png": (1, 3),
    "SS_Booster_Icon_%d.png": (1, 8),
    "SS_Icon_Item%d.png": (1, 8),
    "US_Dot_%d.png": (1, 3),
}

# They complete the picture set, but belong to things that stay out of sight.
NEVER_SHOWN = {f"Customer_Main_Eye_{n}.png" for n in range(1, 7)} | {
    "CV_Nachos_Inside_Oil_2.png",
    "MLS_FindBtn.png",
    "PA8_Corn_Inside_1.png",
    "Popup_Dustbin_Icon.png",
    "SS_Item_Btn_2.png",
    "VP_GulabJabun_Texture_2.png",
}


def members(name):
    """The files that a name stands for. A series of unknown span stands for its own pattern."""
    quoted = re.escape(f'"{name}"')
    spans = re.findall(rf"{quoted}, (?:(\d+), )?(\d+)(?=[,)])", CODE) if "%d" in name else []
    if name in SPANS:
        spans.append(SPANS[name])
    if spans:
        return {name % n for first, last in spans for n in range(int(first or 1), int(last) + 1)}
    # The tests of the menus and of the upgrade tabs show every dish and every item.
    if re.search(rf"\.(orderIcons|buttonPictures|selectedPictures) = {quoted}", CODE):
        return {file for file in BUILT if re.fullmatch(name.replace("%d", r"\d+"), file)}
    return {name}


def asked_for():
    effects = "".join(file.read_text() for file in ROOT.glob("assets/particles/*.plist"))
    return set(re.findall(r">([^<>]+\.png)<", effects)).union(*map(members, NAMES))


def id_pattern(id_):
    """A picture's id as its sheet writes it, each {expression} standing for any value."""
    pieces = re.split(r"\{[^{}]*\}", id_)
    return ".*?".join(map(re.escape, pieces))


class Resources(unittest.TestCase):
    def test_every_name_that_the_code_can_ask_for_is_built(self):
        self.assertEqual(asked_for() - BUILT, set())

    def test_no_picture_or_part_is_left_over(self):
        library, asked = Library([ROOT / "assets"]), asked_for()
        self.assertEqual({picture.name for picture in library.pictures} - asked, NEVER_SHOWN)
        used = {id(part) for picture in library.pictures for part in library.parts_of(picture)}
        self.assertEqual([name for name, part in library.parts.items() if id(part) not in used], [])

    def test_the_readme_finds_the_sheet_of_every_picture_that_is_built(self):
        row = re.search(r"(?m)^\| a picture \|(.*)$", (ROOT / "README.md").read_text())[1]
        command = next(span for span in re.findall(r"`([^`]+)`", row) if "NAME" in span)
        pictures = sorted(name for name in BUILT if name.endswith(".png"))
        before, _, after = command.partition("NAME")
        words = [*shlex.split(before), *pictures, *shlex.split(after)]
        run = subprocess.run(words, cwd=ROOT, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        sheets = run.stdout.splitlines()
        self.assertEqual(len(sheets), len(pictures), run.stdout)
        wrong = []
        for name, sheet in zip(pictures, sheets):
            self.assertTrue(sheet.startswith("assets/"), sheet)
            ids = re.findall(r'<svg\b[^>]*\bid="([^"]+)"', (ROOT / sheet).read_text())
            if not any(re.fullmatch(id_pattern(id_), name) for id_ in ids):
                wrong.append(f"{name}: {sheet}")
        self.assertEqual(wrong, [])

    def test_a_name_that_no_sheet_makes_is_refused(self):
        tool = ROOT / "assets/tools/pictures.py"
        names = ["MS_Pan_Ani_1.png", "No_Such_Picture.png"]
        run = subprocess.run([sys.executable, "-B", tool, "--sheet", *names], capture_output=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"No_Such_Picture.png", run.stderr)


if __name__ == "__main__":
    unittest.main()
