"""Speaks to the driver as an outside script does: a process, a line in and a line of JSON out."""

import itertools
import json
import os
import plistlib
import random
import resource
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

DRIVE = os.environ["DRIVE"]
RESOURCES = Path(os.environ["RESOURCES"])
SANITIZED = bool(os.environ.get("SANITIZED"))


def run(script, *options, limit=None):
    lines = "".join(f"{command.strip()}\n" for command in script.split(";"))
    return subprocess.run([DRIVE, *options], input=lines, capture_output=True, text=True,
                          preexec_fn=limit)


def answers(script, *options, limit=None):
    result = run(script, *options, limit=limit)
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines()]


def strict_json(line):
    """Only what the standard allows: UTF-8, and no NaN or Infinity."""

    def refuse(constant):
        raise ValueError(f"not JSON: {constant}")

    return json.loads(line.decode("utf-8"), parse_constant=refuse)


def largest_file(size):
    """For the child: files stop growing at that size, as on a full disk. The signal that the limit
    sends is left to its default, which ends a program that does not ignore it, as `prlimit` does."""

    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))

    return limit


def centre(node):
    left, bottom, right, top = node["box"]
    return (left + right) / 2, (bottom + top) / 2


def pictures(scene, name):
    """The nodes that show that picture, or any whose name begins so when the name ends with "*"."""
    if name.endswith("*"):
        return [node for node in scene["nodes"] if node.get("picture", "").startswith(name[:-1])]
    return [node for node in scene["nodes"] if node.get("picture") == name]


# What an answer may echo: broken UTF-8 of every kind (a stray continuation, a sequence cut off, an
# overlong form, a surrogate, above U+10FFFF), control characters, JSON's own quote and backslash,
# and characters beyond ASCII, which are to come through as they are.
JUNK = [b"\xff", b"\x80", b"\xc3", b"\xe2\x82", b"\xc0\xaf", b"\xed\xa0\x80", b"\xf4\x90\x80\x80",
        b"\x00", b"\x01", b"\x1b", b"\x7f", b"\r", b"\t", b'"', b"\\", b"\\u0000", b"{",
        "\u00e9".encode(), "\U0001f600".encode()]
WORDS = ["launch", "set", "get", "level", "wait", "tap", "press", "drag", "back", "scene", "sounds",
         "ads", "skip", "shot", "TotalCoin", "ready", "burnproof", "1", "0.25", "-3"]


def fuzzed_line(chance):
    words = [chance.choice(WORDS).encode() for _ in range(chance.randint(1, 5))]
    for _ in range(chance.randint(0, 3)):
        word = chance.randrange(len(words))
        at = chance.randint(0, len(words[word]))
        words[word] = words[word][:at] + chance.choice(JUNK) + words[word][at:]
    return b" ".join(words)


class Drive(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def playing(self, *options):
        """A driver read answer by answer, so that a command may follow what was shown. Its process
        is `ask.process`."""
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
        drive = self.enterContext(subprocess.Popen([DRIVE, *options], **pipes))

        def ask(command):
            print(command, file=drive.stdin, flush=True)
            return json.loads(drive.stdout.readline())

        ask.process = drive
        return ask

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
        broken = "<dict><key>Level_3_2</key><dict/></dict>"
        levels.write_text(f"<plist><dict><key>Vendalix_Data</key>{broken}</dict></plist>")
        result = run("get TotalCoin; launch; scene", "--levels", levels)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, '{"value": 0}\n')
        self.assertIn("Level_3_2", result.stderr)

    def test_every_answer_is_one_line_of_json_whatever_the_input(self):
        chance = random.Random(23)
        lines = [fuzzed_line(chance) for _ in range(400)]
        result = subprocess.run([DRIVE], input=b"".join(line + b"\n" for line in lines),
                                capture_output=True, cwd=self.folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        replies = result.stdout.split(b"\n")
        self.assertEqual((len(replies), replies[-1]), (len(lines) + 1, b""))
        for line, reply in zip(lines, replies):
            with self.subTest(line=line, reply=reply):
                self.assertIsInstance(strict_json(reply), dict)

    def test_an_error_echoes_the_line_as_text_with_what_is_no_utf8_marked(self):
        mark = "\ufffd"
        echoes = [
            (b"say \xc3\xa9 \xf0\x9f\x98\x80", "say \u00e9 \U0001f600"),
            (b'say "\\ \x01\x1f\x7f', 'say "\\ \x01\x1f\x7f'),
            (b"say \xff\xc3 \x80", f"say {mark * 2} {mark}"),
            # A sequence cut short reads as one mark; one that can never be right, a mark a byte.
            (b"say \xe2\x82 \xe2\x82\xac", f"say {mark} \u20ac"),
            (b"say \xc0\xaf \xed\xa0\x80 \xf4\x90", f"say {mark * 2} {mark * 3} {mark * 2}"),
            # A NUL once ended the echo, and cut a key or a file's name short.
            (b"say a\x00b \x00", "say a\x00b \x00"),
            (b"set TotalCoin\x00x 99", "set TotalCoin\x00x 99"),
            (b"shot picture\x00.png", "shot picture\x00.png"),
        ]
        lines = b"".join(line + b"\n" for line, _ in echoes)
        result = subprocess.run([DRIVE], input=lines, capture_output=True)
        replies = [strict_json(reply) for reply in result.stdout.splitlines()]
        self.assertEqual(replies, [{"error": "bad command: " + text} for _, text in echoes])

    def test_a_wait_past_a_day_is_refused_and_an_error_echoes_a_long_line_in_part(self):
        # A wait of 1e16 seconds would run for ever, and one past the range of a frame count once
        # answered at once having run nothing.
        waits = ["wait 86400.5", "wait 1e16", "wait 1.7e17", "wait 1e308"]
        refused = answers("; ".join(waits) + "; launch; wait 0.5; get TotalCoin")
        self.assertEqual(refused[:len(waits)],
                         [{"error": "a wait is at most a day of game time"}] * len(waits))
        self.assertEqual(refused[len(waits):], [{}, {}, {"value": 200}])

        long = "x" * 20_000_000
        shot = self.folder / "no such folder" / f"{long}.png"
        for line in (f"say {long}", f"tap 1 {long}", f"press {long}", f"launch; shot {shot}"):
            with self.subTest(line=line[:12]):
                error = answers(line)[-1]["error"]
                self.assertLess(len(error), 400)
                self.assertIn("xxx...xxx", error)

    def test_a_level_without_data_is_refused_and_the_game_goes_on_as_it_was(self):
        shipped = plistlib.loads((RESOURCES / "Customer_Item_Marlowick.plist").read_bytes())
        del shipped["Vendalix_Data"]["Level_3_2"]
        levels = self.folder / "levels.plist"
        levels.write_bytes(plistlib.dumps(shipped))
        refused = [(121, 2, ()), (121, 3, ()), (122, 1, ()), (135, 2, ()), (150, 3, ()),
                   (3, 2, ("--levels", levels))]
        for level, sub_level, options in refused:
            with self.subTest(level=level, sub_level=sub_level, options=options):
                refusal = f"level {level} {sub_level}"
                script = f"launch; wait 1; scene; {refusal}; scene; level 121 1; scene"
                before, error, after, opened, kitchen = answers(script, *options)[2:]
                self.assertEqual(error["error"], f"the level data has no Level_{level}_{sub_level}")
                self.assertEqual(after, before)
                self.assertEqual((opened, kitchen["layers"]), ({}, ["PlayArea_6"]))

    def test_a_shot_or_a_set_that_cannot_be_written_answers_an_error(self):
        saves = self.folder / "saves"
        full, cut_short = largest_file(0), largest_file(10000)
        shots = [
            ("a full disk", self.folder / "full.png", full),
            ("a disk that fills up", self.folder / "cut short.png", cut_short),
            ("a missing folder", self.folder / "missing" / "shot.png", None),
            ("a folder in its place", self.folder, None),
            ("a named pipe with no reader", self.folder / "pipe.png", None),
        ]
        os.mkfifo(self.folder / "pipe.png")
        for case, shot, limit in shots:
            with self.subTest(case):
                script = f"launch; shot {shot}; scene"
                error, scene = answers(script, limit=limit)[1:]
                self.assertEqual(list(error), ["error"])
                self.assertEqual(scene["layers"], ["MainScreen"])
                self.assertFalse(shot.is_file())
        # What the name stood for, other than a picture cut short, is left where it was.
        self.assertTrue((self.folder / "pipe.png").is_fifo())

        answers("launch; set TotalCoin 7", "--save", saves / "old")
        limits = (("a full disk", full), ("a limit that cuts a save short", largest_file(4096)))
        for (case, save), (disk, limit) in itertools.product(
                (("before the first save", "new"), ("with a save", "old")), limits):
            with self.subTest(f"{disk} {case}"):
                shutil.rmtree(saves / "new", ignore_errors=True)
                script = "launch; set TotalCoin 5; get TotalCoin; scene"
                error, kept, scene = answers(script, "--save", saves / save, limit=limit)[1:]
                # The limit stands in for a full disk, and is told as what it is, everywhere.
                self.assertEqual(error, {"error": "cannot save TotalCoin: a limit on the size of "
                                                  "files, set on the game, is reached"})
                self.assertEqual(kept, {"value": 5})
                told = " ".join(node.get("text", "") for node in scene["nodes"])
                self.assertNotIn("itself is saved", told)
                self.assertNotIn("I/O", told)
                self.assertNotIn("input/output", told)

    @unittest.skipIf(SANITIZED, "the sanitizers need files of their own to look at memory")
    def test_with_few_files_to_open_what_is_told_of_the_save_is_true(self):
        save = self.folder / "save"
        answers("launch; set TotalCoin 7", "--save", save)
        script = "launch; wait 8; set TotalCoin 9; wait 1; scene"
        for files in range(4, 12):
            with self.subTest(files=files):
                trial = self.folder / f"with {files}"
                shutil.copytree(save, trial)

                def limit():
                    resource.setrlimit(resource.RLIMIT_NOFILE, (files, files))

                result = run(script, "--save", trial, limit=limit)
                if result.returncode != 0:
                    # Only the save, which the game cannot start without, ends it; a game file that
                    # cannot be opened is gone without.
                    self.assertRegex(result.stderr, "Your saved game, .*, cannot be read: too many "
                                                    "open files")
                    self.assertEqual(answers("get TotalCoin", "--save", trial), [{"value": 7}])
                    continue
                *played, saving, _, scene = map(json.loads, result.stdout.splitlines())
                for told in filter(None, played):
                    self.assertRegex(told["error"], "^cannot read .+: too many open files$")
                told = " ".join(node.get("text", "") for node in scene["nodes"])
                self.assertFalse("itself is saved" in told and "cannot be saved" in told, told)
                self.assertEqual("cannot be saved" in told, saving != {}, told)
                kept = answers("get TotalCoin", "--save", trial)
                self.assertEqual(kept, [{"value": 7 if saving else 9}])

    @unittest.skipIf(SANITIZED, "the sanitizers need files of their own to look at memory")
    def test_a_game_file_with_no_file_left_to_open_is_an_error_and_is_read_when_next_needed(self):
        ask = self.playing()
        self.assertEqual(ask("get TotalCoin"), {"value": 0})
        process = ask.process.pid
        usual, most = resource.prlimit(process, resource.RLIMIT_NOFILE)

        def no_file_left():
            used = {int(name) for name in os.listdir(f"/proc/{process}/fd")}
            lowest_free = min(set(range(len(used) + 1)) - used)
            resource.prlimit(process, resource.RLIMIT_NOFILE, (lowest_free, most))

        def files_again():
            resource.prlimit(process, resource.RLIMIT_NOFILE, (usual, most))

        # The level data, which the game cannot start without.
        no_file_left()
        launched = ask("launch")
        self.assertRegex(launched.get("error", ""),
                         "^cannot read .*/Customer_Item_Marlowick.plist: too many open files$")
        self.assertEqual(ask("scene")["layers"], [])
        files_again()
        self.assertEqual([ask("launch"), ask("wait 8")], [{}, {}])
        self.assertEqual(ask("scene")["layers"], ["MainLevelScreen"])

        # The kitchen's pictures, which it can go without.
        no_file_left()
        opened = ask("level 1 1")
        self.assertEqual(opened, {"error": "cannot read PA1_Back_BG.png: too many open files"})
        # Laid out as ever, by the size that the pictures' list gives it.
        scene = ask("scene")
        self.assertEqual(scene["layers"], ["PlayArea_1"])
        self.assertEqual(len(pictures(scene, "PA1_Back_BG.png")), 1)
        files_again()
        self.assertEqual([ask("wait 1"), ask("get TotalCoin")], [{}, {"value": 200}])

    def test_the_first_visits_second_customer_hurries_off_and_then_calls_the_next(self):
        # Its pasta ends the lesson. It sets off 0.7 s after the serve: to the right at once, off in
        # a second, and the walk's end calls the next customer; or to the left after a second's
        # rest, off in a second too, while it hops for four before the next is called. The next
        # one's order shows 4.5 s after the call, once it has walked in. The side is drawn as the
        # level begins: seed 2 sends it to the right, seed 4 to the left.
        frame = 1 / 60
        sides = [("to the right", 2, 0.7, 1), ("to the left", 4, 1.7, 4)]
        for side, seed, walks_at, calls_after in sides:
            with self.subTest(side):
                ask = self.playing("--seed", str(seed))
                for command in ("launch", "level 1 1", "wait 4", "tap 512 384"):
                    ask(command)
                customer = None
                for _ in range(10):
                    if ask("get FirstTimePA1") == {"value": 1000}:
                        break
                    ask("wait 2")
                    scene = ask("scene")
                    if customer is None:
                        # The lesson stands customer 2 at the second place, left of customer 1.
                        customer = min(pictures(scene, "PA_Ch*"), key=lambda one: centre(one)[0])
                    x, y = centre(pictures(scene, "PA_Hand*")[0])
                    ask(f"tap {x - 52} {y + 29}")
                self.assertEqual(ask("get FirstTimePA1"), {"value": 1000})  # That tap served it.
                picture, counter = customer["picture"], centre(customer)[0]

                walked = gone = next_order = None
                for frames in range(1, 12 * 60):
                    ask(f"wait {frame}")
                    scene = ask("scene")
                    seen = [centre(one)[0] for one in pictures(scene, picture)]
                    if walked is None and seen != [counter]:
                        walked, to_the_left = frames * frame, bool(seen) and seen[0] < counter
                    if gone is None and not seen:
                        gone = frames * frame
                    if gone is not None and len(pictures(scene, "Customer_Popup.png")) == 1:
                        next_order = frames * frame
                        break
                self.assertEqual(to_the_left, side == "to the left")
                self.assertAlmostEqual(walked, walks_at, delta=2 * frame)
                self.assertLessEqual(gone - walked, 1)
                self.assertAlmostEqual(next_order, walked + calls_after + 4.5, delta=3 * frame)

    def test_a_customer_who_comes_during_a_first_visits_lesson_stands_at_once_in_the_second_place(
            self):
        # The second customer's dish is served first, and its leaving brings the third while the
        # lesson is still on. The third stands at once where the second stood, shows its order half
        # a second later and calls nobody after it. Its patience runs as a new order's, 44.25 % at
        # 15.75 s, but for the third kitchen's, whose bar stays full.
        frame = 1 / 60
        lessons = [("the noodle bar", 1, [[6], [1]], 3, 44.25),
                   ("the second kitchen", 11, [[1], [2]], 3, 44.25),
                   ("the third kitchen", 31, [[1, 9], [5]], 6, 100)]
        shipped = plistlib.loads((RESOURCES / "Customer_Item_Marlowick.plist").read_bytes())
        for _, level, orders, _, _ in lessons:
            data = shipped["Vendalix_Data"][f"Level_{level}_1"]
            for number in range(1, data["TotalCustomer"] + 1):
                items = orders[number - 1] if number <= len(orders) else [1]
                data[f"Customer_{number}"] = {f"Item_{i}": code for i, code in enumerate(items, 1)}
        levels = self.folder / "levels.plist"
        levels.write_bytes(plistlib.dumps(shipped))

        for kitchen, level, _, taps, patience in lessons:
            with self.subTest(kitchen):
                ask = self.playing("--levels", levels)
                for command in ("launch", f"level {level} 1", "wait 4", "tap 512 384", "wait 3.1"):
                    ask(command)
                standing = pictures(ask("scene"), "PA_Ch*")
                self.assertEqual(len(standing), 2)
                first_two = [one["picture"] for one in standing]
                second_place = min(centre(one)[0] for one in standing)
                for _ in range(taps):
                    ask("wait 2")
                    x, y = centre(pictures(ask("scene"), "PA_Hand*")[0])
                    ask(f"tap {x - 52} {y + 29}")

                third = None
                for _ in range(12 * 60):
                    ask(f"wait {frame}")
                    scene = ask("scene")
                    others = [one for one in pictures(scene, "PA_Ch*") if one["picture"] not in first_two]
                    if others:
                        third = others[0]
                        break
                self.assertIsNotNone(third, "nobody came")
                self.assertAlmostEqual(centre(third)[0], second_place, delta=1)
                ask(f"wait {0.5 - 1.5 * frame}")
                self.assertEqual(len(pictures(ask("scene"), "Customer_Popup.png")), 1)
                ask(f"wait {3 * frame}")
                self.assertEqual(len(pictures(ask("scene"), "Customer_Popup.png")), 2)
                ask(f"wait {15.75 - 0.5 - 1.5 * frame}")
                scene = ask("scene")
                self.assertEqual(len(pictures(scene, "PA_Ch*")), 2, "another one came")
                bars = [one["percent"] for one in pictures(scene, "KD_PA_Progress_*")
                        if "percent" in one]
                self.assertEqual(len(bars), 1)
                self.assertAlmostEqual(bars[0], patience, delta=0.5)

    def test_each_tap_on_the_closing_settings_popups_close_is_heard_but_it_closes_once(self):
        ask = self.playing()
        ask("launch")
        ask("wait 6")
        settings = centre(pictures(ask("scene"), "MLS_Setting.png")[0])
        ask(f"tap {settings[0]} {settings[1]}")
        ask("wait 1.3")
        x, y = centre(pictures(ask("scene"), "Setting_Close.png")[0])
        close = f"tap {x} {y}"
        ask("sounds")
        for command in (close, "wait 0.05", close):
            ask(command)
        self.assertEqual(ask("sounds")["sounds"], ["PopupCloseSound.wav", "Popup_Close.mp3"] * 2)
        # It goes half a second after the first tap; had the second begun the close again, it would
        # go 0.05 s later.
        ask("wait 0.4")
        self.assertEqual(ask("scene")["layers"], ["MainLevelScreen", "Setting_Popup"])
        ask("wait 0.07")
        scene = ask("scene")
        self.assertEqual((scene["layers"], scene["input"]), (["MainLevelScreen"], True))

    def test_each_tap_on_the_closing_donut_popups_close_is_heard_but_it_closes_once(self):
        # The close pops out from 0.5 s on and the popup goes at 0.7 s after the first tap; a tap
        # on the video button meanwhile starts no video.
        taps = [("again at once", 0.05, "Setting_Close.png", 2),
                ("again as it pops out", 0.65, "Setting_Close.png", 2),
                ("then the video button", 0.05, "Donut_Popup_VideoBtn.png", 1)]
        for case, after, button, heard in taps:
            with self.subTest(case):
                ask = self.playing("--clock", "2026-03-10T10:15:30")
                for command in ("launch", "set KD_Level_Open 15", "set DailyRewardFirstTime true",
                                "set DailyRewardDate 10", "wait 6", "tap 37 730", "wait 1.3"):
                    ask(command)
                scene = ask("scene")
                close, other = (centre(pictures(scene, name)[0]) for name in
                                ("Setting_Close.png", button))
                ask("sounds")
                for command in (f"tap {close[0]} {close[1]}", f"wait {after}",
                                f"tap {other[0]} {other[1]}"):
                    ask(command)
                self.assertEqual(ask("sounds")["sounds"], ["PopupCloseSound.wav"] * heard)
                ask(f"wait {0.69 - after}")
                self.assertEqual(ask("scene")["layers"], ["MainLevelScreen", "Donut_Shop"])
                ask("wait 0.02")
                scene = ask("scene")
                self.assertEqual((scene["layers"], scene["input"]), (["MainLevelScreen"], True))
                self.assertEqual(pictures(scene, "LF_loading.png"), [])


if __name__ == "__main__":
    unittest.main()
