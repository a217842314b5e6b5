"""Installs the build into a folder of its own, as a package does, and holds what the desktop
reads there against its validators."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

BUILD = os.environ["BUILD"]
METAINFO = "share/metainfo/org.brackmoor.Brackmoor.metainfo.xml"
DESKTOP_ENTRY = "share/applications/brackmoor.desktop"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.enterClassContext(folder := tempfile.TemporaryDirectory())
        cls.prefix = Path(folder.name)
        result = run("cmake", "--install", BUILD, "--prefix", folder.name)
        assert result.returncode == 0, result.stdout + result.stderr

    def test_the_desktop_entry_and_the_metainfo_pass_their_validators(self):
        for command in (
            ["desktop-file-validate", self.prefix / DESKTOP_ENTRY],
            ["appstreamcli", "validate", "--no-net", self.prefix / METAINFO],
        ):
            result = run(*command)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_they_name_the_files_that_are_installed(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(self.prefix / DESKTOP_ENTRY)
        icon, program = entry["Desktop Entry"]["Icon"], entry["Desktop Entry"]["Exec"]
        self.assertTrue((self.prefix / "bin" / program).is_file())
        metainfo = ET.parse(self.prefix / METAINFO).getroot()
        self.assertEqual(f"{metainfo.findtext('id')}.metainfo.xml", Path(METAINFO).name)
        self.assertEqual(metainfo.findtext("launchable"), Path(DESKTOP_ENTRY).name)

        icons = self.prefix / "share/icons/hicolor"
        self.assertTrue((icons / f"scalable/apps/{icon}.svg").is_file())
        for side in (32, 48, 64, 128, 256):
            header = (icons / f"{side}x{side}/apps/{icon}.png").read_bytes()[:24]
            self.assertEqual(header[16:], side.to_bytes(4) * 2, side)

    def test_the_font_has_its_licence_beside_it_and_the_credits_name_it(self):
        game = self.prefix / "share/brackmoor"
        self.assertTrue((game / "Font.ttf").is_file())
        licence = (game / "Font-OFL.txt").read_text()
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", licence)
        self.assertIn("The Quicksand Project Authors", licence)
        self.assertIn("Quicksand", (self.prefix / "share/doc/brackmoor/CREDITS").read_text())

    # An empty entry in a search path is the folder that the program is started in.
    def test_the_build_folders_program_does_not_look_for_libraries_in_the_folder_it_is_started_in(
            self):
        dynamic = run("readelf", "-d", Path(BUILD) / "brackmoor").stdout
        runpath = re.search(r"\(RUNPATH\).*\[(.*)\]", dynamic)
        self.assertIsNotNone(runpath, dynamic)
        self.assertNotIn("", runpath.group(1).split(":"), runpath.group(1))

    # Without /proc the loader cannot tell where the program is, so a library of the game's own
    # could be found only where it was to be installed.
    def test_the_installed_program_needs_no_library_of_the_games_own(self):
        dynamic = run("readelf", "-d", self.prefix / "bin/brackmoor").stdout
        self.assertIn("(NEEDED)", dynamic)
        self.assertNotRegex(dynamic, r"\((RUNPATH|RPATH)\)|\[libbrackmoor")
        libraries = [path for path in self.prefix.rglob("*") if ".so" in path.name or
                     path.suffix == ".a"]
        self.assertEqual(libraries, [])

    def test_the_program_finds_its_files_from_where_it_is(self):
        result = run(self.prefix / "bin/brackmoor")
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)

    # Moved to another folder after it was installed, with /proc hidden in a mount namespace of the
    # test's own, it is started as a shell would start it. There is no display, which it says once
    # it has found its files.
    def test_the_install_moved_elsewhere_starts_without_proc(self):
        hide = ["unshare", "--mount", "--fork"] + ([] if os.geteuid() == 0 else ["--map-root-user"])
        if run(*hide, "true").returncode != 0:
            self.skipTest("a mount namespace cannot be made here")
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        with tempfile.TemporaryDirectory() as elsewhere:
            moved = Path(elsewhere) / "moved"
            shutil.move(self.prefix, moved)
            try:
                for started_as, folder, path in (
                    (moved / "bin/brackmoor", "/", environment["PATH"]),
                    ("bin/brackmoor", moved, environment["PATH"]),
                    ("brackmoor", "/", f"{moved / 'bin'}:{environment['PATH']}"),
                ):
                    with self.subTest(started_as=str(started_as)):
                        started = subprocess.run(
                            [*hide, "sh", "-c", 'mount -t tmpfs none /proc && exec "$0"',
                             started_as], cwd=folder, env={**environment, "PATH": path},
                            capture_output=True, text=True)
                        self.assertEqual(started.returncode, 1, started.stderr)
                        self.assertIn("no display", started.stderr)
            finally:
                shutil.move(moved, self.prefix)


if __name__ == "__main__":
    unittest.main()
