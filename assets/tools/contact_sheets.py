"""Lays the built pictures of each folder of sheets side by side, to be looked at.

usage: contact_sheets.py RESOURCES OUT ASSETS [FOLDER ...]
"""

import base64
import sys
from collections import defaultdict
from pathlib import Path

from pictures import SVG, Library, rasterise

PAGE_WIDTH = 1600
LARGEST = 380
GAP = 14
LETTER_WIDTH = 6


def contact_sheet(pictures, resources):
    cells, x, y, row_height = [], GAP, GAP, 0
    for picture in sorted(pictures, key=lambda picture: min(picture.size[1], LARGEST) // 60):
        shrink = min(1, LARGEST / max(picture.size))
        width, height = (side * shrink for side in picture.size)
        caption = picture.name.removesuffix(".png")
        cell_width = max(width, len(caption) * LETTER_WIDTH)
        if x + cell_width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + 2 * GAP, 0
        data = base64.b64encode((resources / picture.name).read_bytes()).decode()
        place = f'x="{x}" y="{y}" width="{width}" height="{height}"'
        cells.append(
            f'<rect {place} fill="#fff" opacity=".15"/>'
            f'<image {place} href="data:image/png;base64,{data}"/>'
            f'<text x="{x}" y="{y + height + 12}">{caption}</text>'
        )
        x, row_height = x + cell_width + GAP, max(row_height, height)
    return (
        f'<svg xmlns="{SVG}" width="{PAGE_WIDTH}" height="{round(y + row_height + 2 * GAP)}" '
        'font-family="Quicksand" font-weight="700" font-size="11" fill="#fff">'
        f'<rect width="100%" height="100%" fill="#6b7a86"/>{"".join(cells)}</svg>'
    )


def main():
    resources, out, assets, *only = map(Path, sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    folders = defaultdict(list)
    for picture in Library([assets]).pictures:
        folders[picture.sheet.parent].append(picture)
    for folder, pictures in folders.items():
        if not only or folder in only:
            target = out / ("-".join(folder.relative_to(assets).parts) + ".png")
            rasterise(contact_sheet(pictures, resources), target)
            print(target)


if __name__ == "__main__":
    main()
