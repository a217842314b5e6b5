"""Installs the build into a folder of its own, as a package does, and holds what the desktop
reads there against its validators."""

import configparser
import os
import re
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
    def test_neither_program_looks_for_libraries_in_the_folder_that_it_is_started_in(self):
        for program in (Path(BUILD) / "brackmoor", self.prefix / "bin/brackmoor"):
            with self.subTest(program=str(program)):
                dynamic = run("readelf", "-d", program).stdout
                runpath = re.search(r"\(RUNPATH\).*\[(.*)\]", dynamic)
                self.assertIsNotNone(runpath, dynamic)
                self.assertNotIn("", runpath.group(1).split(":"), runpath.group(1))

    def test_the_program_finds_its_library_from_where_it_is(self):
        result = run(self.prefix / "bin/brackmoor")
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)

    # Without /proc the loader cannot tell where the program is, so the library is looked for
    # where it was to be installed as well. Here the installed library is shown there, and /proc
    # hidden, in a mount namespace of the test's own.
    def test_the_program_finds_its_library_without_proc_where_it_was_to_be_installed(self):
        dynamic = run("readelf", "-d", self.prefix / "bin/brackmoor").stdout
        runpath = re.search(r"\(RUNPATH\).*\[(.*)\]", dynamic)
        self.assertIsNotNone(runpath, dynamic)
        cache = (Path(BUILD) / "CMakeCache.txt").read_text()
        setting = lambda name: re.search(rf"^{name}:\w+=(.*)$", cache, re.M).group(1)
        library = Path(setting("CMAKE_INSTALL_PREFIX")) / setting("CMAKE_INSTALL_LIBDIR")
        self.assertIn(str(library), runpath.group(1).split(":"))

        if os.geteuid() != 0 or not library.is_dir():
            self.skipTest(f"showing the library in {library} takes root, and that folder")
        hidden = run(
            "unshare", "--mount", "--fork", "sh", "-c",
            'mount --bind "$1" "$2" && mount -t tmpfs none /proc && exec "$3"', "-",
            self.prefix / setting("CMAKE_INSTALL_LIBDIR"), library, self.prefix / "bin/brackmoor",
        )
        if "unshare failed" in hidden.stderr:
            self.skipTest("a mount namespace cannot be made here")
        self.assertEqual(hidden.returncode, 1, hidden.stderr)
        self.assertIn("no display", hidden.stderr)


if __name__ == "__main__":
    unittest.main()
