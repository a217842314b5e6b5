"""Runs tools/format in a small tree of its own, with a clang-format and a set-up that only keep a
diary, so that a fault here can change no source of the project."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
SOURCE = "int  main( ) {}\n"
# What the script may use of the system. clang-format is left out, so that each test says whether
# it is there.
COMMANDS = ["bash", "env", "find", "xargs", "nproc", "dirname", "chmod", "cp"]

# Each call is written down, and in place its files are changed as formatting would.
FAKE_CLANG_FORMAT = """#!/bin/sh
echo "clang-format $*" >> "$DIARY"
[ "$1" = -i ] || exit 0
shift
for file; do echo "// formatted" >> "$file"; done
"""

# It installs the clang-format above, as the real one installs the package.
FAKE_SET_UP = """#!/bin/sh
echo "set-up $*" >> "$DIARY"
cp "$FAKE" "$BIN/clang-format"
"""


class Format(unittest.TestCase):
    def setUp(self):
        self.enterContext(folder := tempfile.TemporaryDirectory())
        self.tree, self.bin = Path(folder.name) / "tree", Path(folder.name) / "bin"
        for room in ("src", "tests", "tools"):
            (self.tree / room).mkdir(parents=True)
        self.bin.mkdir()
        shutil.copy(ROOT / "tools/format", self.tree / "tools/format")
        (self.tree / "tools/set-up").write_text(FAKE_SET_UP)
        (self.tree / "tools/set-up").chmod(0o755)
        (self.tree / "src/main.cpp").write_text(SOURCE)
        self.fake = Path(folder.name) / "fake-clang-format"
        self.fake.write_text(FAKE_CLANG_FORMAT)
        self.fake.chmod(0o755)
        for command in COMMANDS:
            (self.bin / command).symlink_to(shutil.which(command))
        self.diary = Path(folder.name) / "diary"
        self.diary.touch()

    def format(self, *arguments, clang_format=True):
        if clang_format:
            shutil.copy(self.fake, self.bin / "clang-format")
        environment = {"PATH": str(self.bin), "DIARY": str(self.diary), "FAKE": str(self.fake),
                       "BIN": str(self.bin)}
        return subprocess.run([self.tree / "tools/format", *arguments], env=environment,
                              capture_output=True, text=True)

    def calls(self):
        return self.diary.read_text().splitlines()

    def test_help_prints_the_usage_and_changes_nothing(self):
        run = self.format("--help")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        self.assertIn("usage: tools/format [--check]", run.stdout)
        self.assertIn("--check", run.stdout.splitlines()[-2])
        self.assertEqual(self.calls(), [])
        self.assertEqual((self.tree / "src/main.cpp").read_text(), SOURCE)

    def test_a_wrong_argument_is_refused_with_the_usage_and_changes_nothing(self):
        for arguments in (["--bogus"], ["check"], ["--check", "src"], ["--help", "--check"]):
            with self.subTest(arguments=arguments):
                run = self.format(*arguments)
                self.assertEqual((run.returncode, run.stdout), (2, ""))
                self.assertIn("usage: tools/format", run.stderr)
                self.assertEqual(self.calls(), [])
                self.assertEqual((self.tree / "src/main.cpp").read_text(), SOURCE)

    def test_it_formats_in_place_or_only_checks(self):
        for arguments, call, source in (
            ([], "clang-format -i src/main.cpp", SOURCE + "// formatted\n"),
            (["--check"], "clang-format --dry-run --Werror src/main.cpp", SOURCE),
        ):
            with self.subTest(arguments=arguments):
                (self.tree / "src/main.cpp").write_text(SOURCE)
                self.diary.write_text("")
                run = self.format(*arguments)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(self.calls(), [call])
                self.assertEqual((self.tree / "src/main.cpp").read_text(), source)

    def test_without_clang_format_it_has_the_set_up_install_it_first(self):
        run = self.format("--check", clang_format=False)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(
            self.calls(),
            ["set-up clang-format", "clang-format --dry-run --Werror src/main.cpp"],
        )


if __name__ == "__main__":
    unittest.main()
