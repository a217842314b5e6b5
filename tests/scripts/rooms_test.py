"""Who may include whom: each room's compile, as the build sets it up, tried on a header of every
other room and on the outside libraries' headers."""

import os
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CXX = os.environ["CXX"]

# The outside libraries by the names by which a source would include them, and who may: the desktop
# keeps some to itself, and its headers pass the others on to the rooms that name it.
KEPT = ["sqlite3.h", "pugixml.hpp", "libdeflate.h", "X11/Xlib.h"]
PASSED_ON = ["SDL.h", "SDL2/SDL_ttf.h", "pixman.h", "pixman-1/pixman.h"]


class Room:
    def __init__(self, line):
        self.name, uses, door, *self.folders = line.split("\t")
        self.uses = set(uses.split())
        self.door = Path(door)

    def a_header(self):
        """One of the room's own headers, by the name by which other rooms include it."""
        header = next(self.door.rglob("*.h"))
        return header.relative_to(self.door.parent).as_posix()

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

    def test_only_the_desktop_reaches_the_outside_libraries_and_those_that_name_it_what_it_shows(self):
        pairs = [(room, f"<{header}>") for room in ROOMS for header in KEPT + PASSED_ON]
        expected = {("desktop", f"<{header}>") for header in KEPT + PASSED_ON} | {
            (room.name, f"<{header}>")
            for room in ROOMS.values() if "desktop" in room.uses for header in PASSED_ON}
        self.assertEqual(reached(pairs), expected)


if __name__ == "__main__":
    unittest.main()
