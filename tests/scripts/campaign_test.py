"""The campaign program on level data of one's own, made of some of the campaign's lines as its
README tells."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
CAMPAIGN = os.environ["CAMPAIGN"]


def levels_file(folder, last_level):
    """The level data of the noodle kitchen's levels 1 to that one."""
    lines = (ROOT / "assets/campaign/1_noodles.txt").read_text().splitlines()
    wanted = re.compile(rf"({'|'.join(map(str, range(1, last_level + 1)))})-[1-3] ")
    (folder / "lines").mkdir()
    (folder / "lines/1.txt").write_text("\n".join(filter(wanted.match, lines)) + "\n")
    levels_tool = ROOT / "assets/tools/levels.py"
    subprocess.run([sys.executable, levels_tool, folder / "few.plist", folder / "lines"],
                   check=True)
    return folder / "few.plist"


class LevelsOfOnesOwn(unittest.TestCase):
    def test_the_last_level_that_the_data_holds_is_played_and_one_past_it_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            levels = levels_file(Path(folder), 3)
            for up_to, status, output, errors in (
                (3, 0, r"\n  3-3 .*\nwon 9 of 9 rounds, \d+ attempts\n$", r"^$"),
                (4, 1, r"^$", r'^campaign: .*few\.plist, Vendalix_Data: "Level_4_1" is missing\n$'),
            ):
                with self.subTest(up_to=up_to):
                    run = subprocess.run(
                        [CAMPAIGN, "--seed", "7", "--levels", levels, "--up-to", str(up_to)],
                        capture_output=True, text=True, timeout=120)
                    self.assertEqual(run.returncode, status, run.stderr)
                    self.assertRegex(run.stdout, output)
                    self.assertRegex(run.stderr, errors)


if __name__ == "__main__":
    unittest.main()
