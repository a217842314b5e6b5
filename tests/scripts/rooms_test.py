"""Who may include whom: each room's compile, as the build sets it up, tried on a header of every
other room and on the outside libraries' headers; and the includes that the doors do not govern,
those found beside the source that includes them, or that climb out of a folder, read in each
room's sources."""

import functools
import os
import re
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CXX = os.environ["CXX"]

# The outside libraries by the names by which a source would include them, and the room of the
# desktop that keeps each to itself; and the headers that a room's own headers pass on to the rooms
# that name it.
KEPT = {"sqlite3.h": "desktop_save", "libdeflate.h": "desktop_paint", "X11/Xlib.h": "desktop_x11",
        "pugixml.hpp": "desktop_program"}
PASSED_ON = {"desktop_paint": ["SDL.h", "SDL2/SDL_ttf.h", "pixman.h", "pixman-1/pixman.h"]}
ROOT = Path(__file__).resolve().parents[2]
PAGE = ROOT / "docs" / "architecture.md"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]', re.M)


class Room:
    def __init__(self, line):
        self.name, uses, door, *self.folders = line.split("\t")
        self.uses = set(uses.split())
        self.door = Path(door)

    def a_header(self):
        """One of the room's own headers, by the name by which other rooms include it."""
        header = next(self.door.rglob("*.h"))
        root = next(folder for folder in self.door.parents if folder.name == self.name)
        return header.relative_to(root).as_posix()

    @functools.cached_property
    def folder(self):
        """The room's folder in the sources, which its door shows whole or entry by entry."""
        if self.door.is_symlink():
            return self.door.resolve()
        return next(self.door.iterdir()).resolve().parent

    def reaches(self, header):
        """Whether a source of the room that includes the header is read without an error. A room's
        header is only looked for, as what it includes in turn is no matter here."""
        flags = [f"-I{folder}" for folder in self.folders]
        probe = f"#include {header}\n"
        if header.startswith('"'):
            probe = f"#if !__has_include({header})\n#error not found\n#endif\n"
        run = subprocess.run([CXX, "-std=c++20", *flags, "-E", "-x", "c++", "-", "-o", os.devnull],
                             input=probe, capture_output=True, text=True, check=False)
        return run.returncode == 0


ROOMS = {room.name: room for room in map(Room, Path(os.environ["ROOMS"]).read_text().splitlines())}


def room_of(file):
    """The room whose folder holds the file, the innermost where rooms lie within others."""
    holders = [room for room in ROOMS.values() if file.is_relative_to(room.folder)]
    return max(holders, key=lambda room: len(room.folder.parts), default=None)


def includes_leaving(room, source, text):
    """The includes in the text of a source of the room that lead out of it past its doors: one
    found beside the source, which a quoted include is looked for first, in another room's folder
    or in none; and one that climbs with ".." or starts at the root, which could pass through a
    door into the folder behind it."""
    leaving = []
    for quote, name in INCLUDE.findall(text):
        beside = source.parent / name
        if Path(name).is_absolute():
            leaving.append(name)
        elif quote == '"' and beside.is_file():
            if room_of(beside.resolve()) is not room:
                leaving.append(name)
        elif ".." in Path(name).parts:
            leaving.append(name)
    return leaving


def reached(pairs):
    """The pairs of a room and a header that it reaches, of those given."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = pool.map(lambda pair: ROOMS[pair[0]].reaches(pair[1]), pairs)
    return {pair for pair, is_reached in zip(pairs, results) if is_reached}


class Rooms(unittest.TestCase):
    def test_a_room_reaches_its_own_headers_and_those_of_the_rooms_it_names_and_no_others(self):
        pairs = [(room, f'"{other.a_header()}"') for room in ROOMS for other in ROOMS.values()]
        expected = {(room.name, f'"{ROOMS[other].a_header()}"')
                    for room in ROOMS.values() for other in room.uses | {room.name}}
        self.assertEqual(reached(pairs), expected)

    def test_each_outside_library_is_reached_by_its_room_and_by_those_that_it_is_passed_on_to(self):
        passed_on = [header for headers in PASSED_ON.values() for header in headers]
        pairs = [(room, f"<{header}>") for room in ROOMS for header in [*KEPT, *passed_on]]
        expected = {(room, f"<{header}>") for header, room in KEPT.items()} | {
            (room.name, f"<{header}>")
            for passer, headers in PASSED_ON.items() for room in ROOMS.values()
            if passer in room.uses | {room.name} for header in headers}
        self.assertEqual(reached(pairs), expected)

    def test_no_source_includes_past_the_doors(self):
        for room in ROOMS.values():
            for source in sorted(room.folder.rglob("*")):
                if source.suffix in (".cpp", ".h") and room_of(source) is room:
                    with self.subTest(str(source.relative_to(ROOT))):
                        self.assertEqual(includes_leaving(room, source, source.read_text()), [])

    def test_an_include_that_leaves_its_room_past_the_doors_is_found(self):
        save = ROOMS["desktop_save"].folder / "saved_files.h"
        cases = [
            ("desktop_paint", "painter.cpp", '"../save/saved_files.h"', True),
            ("desktop_paint", "painter.cpp", "<../save/saved_files.h>", True),
            ("desktop_paint", "painter.cpp", '"desktop/paint/../save/saved_files.h"', True),
            ("desktop_paint", "painter.cpp", f'"{save}"', True),
            ("driver", "main.cpp", '"../rig/rig.h"', True),
            ("driver", "main.cpp", '"../../tests/support/scratch_folder.h"', True),
            ("desktop_paint", "painter.cpp", '"../paint/painter.h"', False),
            ("desktop_paint", "painter.cpp", '"painter.h"', False),
            ("desktop_paint", "painter.cpp", '"desktop/save/saved_files.h"', False),
            ("upgrades", "noodles/tables.cpp", '"../upgrade_table.h"', False),
        ]
        for name, source, include, leaves in cases:
            with self.subTest(room=name, include=include):
                room = ROOMS[name]
                found = includes_leaving(room, room.folder / source, f"#include {include}\n")
                self.assertEqual(found, [include[1:-1]] if leaves else [])

    def test_the_rooms_are_as_the_architecture_page_tells_them(self):
        rows = [[cell.strip(" `") for cell in line.split("|")[1:-1]]
                for line in PAGE.read_text().splitlines() if line.startswith("| `")]
        rows = [row for row in rows if len(row) == 4 and row[1].startswith("src/")]
        sources = ROOT / "src"
        in_sources = {name for name, room in ROOMS.items()
                      if room.door.resolve().is_relative_to(sources)}
        self.assertEqual({row[0] for row in rows}, in_sources)
        for name, folder, names, _ in rows:
            with self.subTest(name):
                self.assertEqual({one.strip(" `") for one in names.split(",") if one.strip()},
                                 ROOMS[name].uses)
                door = ROOMS[name].door
                root = next(part for part in door.parents if part.name == name)
                self.assertEqual(door.relative_to(root).as_posix(), folder.removeprefix("src/"))


if __name__ == "__main__":
    unittest.main()
