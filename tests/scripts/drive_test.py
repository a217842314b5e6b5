"""Speaks to the driver as an outside script does: a process, a line in and a line of JSON out."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

DRIVE = os.environ["DRIVE"]


def run(script, *options):
    lines = "".join(f"{command.strip()}\n" for command in script.split(";"))
    return subprocess.run([DRIVE, *options], input=lines, capture_output=True, text=True)


def answers(script, *options):
    result = run(script, *options)
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines()]


class Drive(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_answers_each_line_before_it_is_given_the_next(self):
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
        with subprocess.Popen([DRIVE], **pipes) as drive:

            def ask(command):
                print(command, file=drive.stdin, flush=True)
                return json.loads(drive.stdout.readline())

            for bad in ("level 1 1", "wait soon", "tap 1", 'say "\\'):
                self.assertEqual(list(ask(bad)), ["error"], bad)
            self.assertEqual([ask("launch"), ask("wait 0.5")], [{}, {}])
            scene = ask("scene")
            self.assertEqual((scene["layers"], scene["input"]), (["MainScreen"], False))
            backdrop, *_, bar, label = scene["nodes"]
            self.assertEqual(backdrop, {"picture": "Loading_BG.png", "box": [0, 0, 1024, 768]})
            self.assertEqual((bar["percent"], label["text"]), (10, "10%"))
            volumes = {"music_volume": 0.2, "effects_volume": 1}
            self.assertEqual(ask("sounds"), {"sounds": [], **volumes})
        self.assertEqual(drive.returncode, 0)

    def test_keeps_the_save_and_takes_the_clock_and_the_frame(self):
        answers("launch; set TotalCoin 7", "--save", self.folder, "--clock", "2026-05-23T23:59:00")
        shot = self.folder / "a shot.png"
        script = f"get TotalCoin; get DCTodayDate; launch; shot {shot}"
        coins, day, *_ = answers(script, "--save", self.folder, "--frame", "320x200")
        self.assertEqual((coins, day), ({"value": 7}, {"value": 23}))
        self.assertEqual(shot.read_bytes()[16:24], (320).to_bytes(4) + (200).to_bytes(4))

    def test_a_seed_decides_the_run(self):
        script = "launch; set FirstTimePA1 1; level 6 1; wait 15; scene"
        first, again, other = (answers(script, "--seed", seed) for seed in "112")
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)

    def test_a_fault_ends_it_with_a_message(self):
        levels = self.folder / "levels.plist"
        levels.write_text("<plist><dict><key>Vendalix_Data</key><dict/></dict></plist>")
        result = run("launch; level 3 2; scene", "--levels", levels)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "{}\n")
        self.assertIn("Level_3_2", result.stderr)


if __name__ == "__main__":
    unittest.main()
