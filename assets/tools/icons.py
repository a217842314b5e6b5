"""Makes the desktop's icons of the game from the window icon's picture: an SVG of its own, and
PNGs in the hicolor theme's sizes, in a folder laid out as icons/hicolor/ is."""

import argparse
import sys
from pathlib import Path

from pictures import Library, SheetError, rasterise

PICTURE = "Window_Icon.png"
NAME = "brackmoor"
SIZES = (32, 48, 64, 128, 256)


def older_links(svg):
    """Some desktops' SVG readers follow only the older form of a link."""
    svg = svg.replace(' href="', ' xlink:href="')
    return svg.replace('<svg xmlns="http://www.w3.org/2000/svg"',
                       '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"', 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the folder to lay the theme's folders in")
    parser.add_argument("folders", type=Path, nargs="+", help="folders that hold sheets")
    arguments = parser.parse_args()
    try:
        library = Library(arguments.folders)
        picture = next(p for p in library.pictures if p.name == PICTURE)
        source = library.compose(picture)
        scalable = arguments.out / "scalable/apps" / f"{NAME}.svg"
        scalable.parent.mkdir(parents=True, exist_ok=True)
        scalable.write_text(older_links(source))
        for size in SIZES:
            target = arguments.out / f"{size}x{size}/apps" / f"{NAME}.png"
            target.parent.mkdir(parents=True, exist_ok=True)
            picture.density = size / picture.size[0]
            rasterise(library.compose(picture), target)
    except SheetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
