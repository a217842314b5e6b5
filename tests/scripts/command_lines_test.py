"""The command lines of the tools and of the game as one first tries them: asked for help, and
given a wrong option."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = [Path(path) for path in os.environ["TOOLS"].split(":")]
GAME = Path(os.environ["GAME"])
ROOT = Path(__file__).parents[2]
SCRIPTS = [ROOT / "tools/campaign/draft.py", ROOT / "tools/campaign/calibrate.py",
           ROOT / "assets/tools/levels.py"]


def run(tool, *arguments):
    # Should the body run, the driver ends at once on the empty input; the others overrun the limit.
    return subprocess.run([tool, *arguments], input="", capture_output=True, text=True, timeout=60)


def options_in(usage):
    """The options of a usage line, each with the word that follows it, if any."""
    return re.findall(r"\[(--[\w-]+)(?: (\S+))?\]", usage)


class CommandLines(unittest.TestCase):
    def test_help_prints_the_usage_with_a_line_for_each_option_on_standard_output(self):
        for tool in [*TOOLS, GAME]:
            with self.subTest(tool=tool.name):
                help = run(tool, "--help")
                self.assertEqual((help.returncode, help.stderr), (0, ""))
                usage, *lines = help.stdout.splitlines()
                self.assertTrue(usage.startswith(f"usage: {tool.name} ["), usage)
                named = [option for option, _ in options_in(usage)] + ["--help"]
                self.assertEqual([line.split()[0] for line in lines], named)
                self.assertTrue(all(len(line.split()) > 2 for line in lines), lines)

    def test_a_wrong_option_prints_the_usage_on_standard_error_and_runs_nothing(self):
        for tool in TOOLS:
            usage = run(tool, "--help").stdout
            valued = [option for option, value in options_in(usage) if value]
            for arguments in (["--bogus"], ["-h"], ["help"], [valued[-1]], ["--help=1"]):
                with self.subTest(tool=tool.name, arguments=arguments):
                    wrong = run(tool, *arguments)
                    self.assertEqual((wrong.returncode, wrong.stdout), (2, ""))
                    self.assertTrue(wrong.stderr.endswith(usage), wrong.stderr)

    def test_a_value_out_of_its_range_is_a_wrong_option_as_is_any_beside_help(self):
        wrongs = {
            "drive": [["--seed", "x"], ["--frame", "0x0"]],
            "campaign": [["--up-to", "999"], ["--tap-interval", "-1"]],
            "monkey": [["--minutes", "0"], ["--seed", "-1"]],
            "bench": [["--only", "nosuch"]],
        }
        for tool in TOOLS:
            usage = run(tool, "--help").stdout
            for arguments in wrongs[tool.name] + [["--help", "--bogus"], ["--bogus", "--help"]]:
                with self.subTest(tool=tool.name, arguments=arguments):
                    wrong = run(tool, *arguments)
                    self.assertEqual((wrong.returncode, wrong.stdout), (2, ""))
                    self.assertTrue(wrong.stderr.startswith(f"{tool.name}: "), wrong.stderr)
                    self.assertTrue(wrong.stderr.endswith(usage), wrong.stderr)

    def test_the_driver_opens_no_save_when_asked_for_help_or_given_a_wrong_option(self):
        drive = next(tool for tool in TOOLS if tool.name == "drive")
        for arguments, status in ((["--help"], 0), (["--bogus"], 2), (["--seed"], 2)):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as folder:
                save = Path(folder) / "save"
                self.assertEqual(run(drive, "--save", save, *arguments).returncode, status)
                self.assertFalse(save.exists())


class GameCommandLine(unittest.TestCase):
    """The game's own program, run with no display and in an empty home that it is to leave as it
    is: were it to start, it would say that there is no display."""

    def run_game(self, *arguments):
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME")
        with tempfile.TemporaryDirectory() as home:
            environment = {name: value for name, value in os.environ.items() if name not in hidden}
            run = subprocess.run([GAME, *arguments], capture_output=True, text=True, timeout=60,
                                 env={**environment, "HOME": home})
            self.assertEqual(os.listdir(home), [])
        return run

    def test_help_and_version_answer_on_standard_output_and_start_nothing(self):
        usage = self.run_game("--help").stdout
        self.assertTrue(usage.startswith("usage: brackmoor [--version]\n"), usage)
        version = f"brackmoor {os.environ['VERSION']}\n"
        for arguments, answer in ((["--version"], version), (["--version", "--help"], usage)):
            with self.subTest(arguments=arguments):
                answered = self.run_game(*arguments)
                self.assertEqual((answered.returncode, answered.stdout, answered.stderr),
                                 (0, answer, ""))

    def test_a_wrong_argument_prints_the_usage_on_standard_error_and_starts_nothing(self):
        usage = self.run_game("--help").stdout
        for arguments in (["--bogus"], ["-h"], ["--version=1"], ["--help", "save.sqlite"]):
            with self.subTest(arguments=arguments):
                wrong = self.run_game(*arguments)
                self.assertEqual((wrong.returncode, wrong.stdout), (2, ""))
                self.assertTrue(wrong.stderr.startswith("brackmoor: there is no option "),
                                wrong.stderr)
                self.assertTrue(wrong.stderr.endswith(usage), wrong.stderr)


class ScriptCommandLines(unittest.TestCase):
    """The campaign's scripts, each run in an empty folder that nothing may be written to."""

    def run_in_empty_folder(self, script, *arguments):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run([sys.executable, script, *arguments], capture_output=True,
                                 text=True, timeout=60, cwd=folder)
            self.assertEqual(os.listdir(folder), [])
        return run

    def test_help_prints_the_usage_and_each_argument_on_standard_output(self):
        for script in SCRIPTS:
            with self.subTest(script=script.name):
                help = self.run_in_empty_folder(script, "--help")
                self.assertEqual((help.returncode, help.stderr), (0, ""))
                usage = help.stdout.splitlines()[0]
                self.assertTrue(usage.startswith(f"usage: {script.name} [-h] "), usage)
                for word in usage.split()[3:]:
                    self.assertRegex(help.stdout, rf"\n  {word.strip('[]')}  +\w")

    def test_a_wrong_argument_prints_the_usage_and_what_is_wrong_on_standard_error(self):
        # Python stands in for the campaign program: nothing runs before the folder is judged.
        wrongs = {
            "draft.py": [[], ["--bogus", "."], ["nosuch"], [".", "7", "more"]],
            "calibrate.py": [["."], ["nosuch", "."], [sys.executable, "."]],
            "levels.py": [["out.plist"], ["out.plist", "nosuch"], ["--bogus", "out.plist", "."],
                          ["out.plist", "."], ["nosuch/out.plist", str(ROOT / "assets/campaign")],
                          [".", str(ROOT / "assets/campaign")]],
        }
        for script in SCRIPTS:
            for arguments in wrongs[script.name]:
                with self.subTest(script=script.name, arguments=arguments):
                    wrong = self.run_in_empty_folder(script, *arguments)
                    self.assertEqual((wrong.returncode, wrong.stdout), (2, ""))
                    self.assertRegex(wrong.stderr, rf"^usage: {script.name} .*\n{script.name}: "
                                                   r"error: [^\n]+\n$")


if __name__ == "__main__":
    unittest.main()
