"""Who may include whom: each room's compile, as the build sets it up, tried on a header of every
other room and on the outside libraries' headers."""

import os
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
PAGE = Path(__file__).resolve().parents[2] / "docs" / "architecture.md"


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

    def test_the_rooms_are_as_the_architecture_page_tells_them(self):
        rows = [[cell.strip(" `") for cell in line.split("|")[1:-1]]
                for line in PAGE.read_text().splitlines() if line.startswith("| `")]
        rows = [row for row in rows if len(row) == 4 and row[1].startswith("src/")]
        sources = PAGE.parents[1] / "src"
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
