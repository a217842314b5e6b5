"""Turns the SVG sheets under assets/ into the game's pictures. assets/README.md tells the format.

Each picture is composed into a small SVG that holds just the parts it uses. That text is hashed,
so a picture is rasterised again only when something that shows in it has changed.
"""

import argparse
import copy
import hashlib
import json
import math
import os
import plistlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'href="#([^"]+)"|url\(#([^)]+)\)')
EXPRESSION = re.compile(r"\{([^{}]+)\}")
RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
LARGE_AREA = 200_000  # Square design units from which a picture gets fewer pixels by default.


class SheetError(Exception):
    pass


def noise(*seed):
    """A number in [0, 1) that depends on its arguments alone, for scattering things."""
    return int(hashlib.md5(repr(seed).encode()).hexdigest()[:8], 16) / 2**32


FUNCTIONS = {
    "__builtins__": {"min": min, "max": max, "abs": abs, "round": round, "int": int},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "noise": noise,
}


def cell_value(cell):
    cell = cell.strip()
    if re.fullmatch(r"-?\d+", cell):
        return int(cell)
    return float(cell) if re.fullmatch(r"-?\d*\.\d+", cell) else cell


def rows_of(table):
    """The variable bindings that a data-each attribute lists."""
    header, _, body = table.partition("=")
    names = [name.strip() for name in header.split(",")]
    if span := RANGE.fullmatch(body.strip()):
        return [{names[0]: n} for n in range(int(span[1]), int(span[2]) + 1)]
    rows = [row.split(",") for row in body.split(";") if row.strip()]
    if any(len(row) != len(names) for row in rows):
        raise SheetError(f'every row needs {len(names)} cells in data-each="{table}"')
    return [dict(zip(names, map(cell_value, row))) for row in rows]


def filled(text, variables):
    def value(match):
        try:
            result = eval(match[1], FUNCTIONS | variables)
        except Exception as error:
            raise SheetError(f"{match[0]}: {error}") from error
        return f"{round(result, 3):g}" if isinstance(result, float) else str(result)

    return EXPRESSION.sub(value, text) if text and "{" in text else text


def outlined(text):
    """Baked words: a dropped outline, an outline and a thickened face."""
    edge = text.attrib.pop("data-outline")
    size = float(text.get("font-size"))
    face = text.get("fill", "#fff")
    group = ET.Element("g", {k: text.attrib.pop(k) for k in ("id", "transform") if k in text.attrib})
    for paint, width, drop in ((edge, 0.24, 0.08), (edge, 0.24, 0), (face, 0.045, 0)):
        layer = copy.deepcopy(text)
        layer.attrib |= {"fill": paint, "stroke": paint, "stroke-width": f"{size * width:g}"}
        layer.set("transform", f"translate(0 {size * drop:g})")
        group.append(layer)
    return group


def expanded(element, variables):
    """The plain SVG elements that one element of a sheet stands for."""
    tag = element.tag.removeprefix(f"{{{SVG}}}")
    table = element.get("data-each")
    for row in rows_of(filled(table, variables)) if table else [{}]:
        scope = variables | row
        if filled(element.get("data-if", "True"), scope) in ("False", "0", ""):
            continue
        attributes = {k: v for k, v in element.items() if k not in ("data-each", "data-if")}
        result = ET.Element(tag, {k: filled(v, scope) for k, v in attributes.items()})
        result.text = element.text if tag == "style" else filled(element.text, scope)
        result.tail = filled(element.tail, variables) if (element.tail or "").strip() else None
        for child in element:
            result.extend(expanded(child, scope))
        yield outlined(result) if "data-outline" in result.attrib else result


@dataclass
class Part:
    sheet: Path
    text: str


@dataclass
class Picture:
    name: str
    sheet: Path
    box: tuple
    density: float

    @property
    def size(self):
        return self.box[2:]


class Library:
    """All parts and pictures of the sheets below some folders."""

    def __init__(self, folders):
        self.parts = {}
        self.pictures = []
        self.style = ""
        for sheet in sorted(path for folder in folders for path in folder.rglob("*.svg")):
            try:
                self.read(sheet)
            except (SheetError, ET.ParseError) as error:
                raise SheetError(f"{sheet}: {error}") from error

    def read(self, sheet):
        for element in next(expanded(ET.parse(sheet).getroot(), {})):
            if element.tag == "defs":
                for part in element:
                    self.add_part(sheet, part)
            elif element.tag == "svg":
                self.add_picture(sheet, element)
            else:
                raise SheetError(f"<{element.tag}> stands outside <defs> and outside any picture")

    def add_picture(self, sheet, element):
        box = tuple(map(float, element.attrib.pop("viewBox", "").split()))
        if len(box) != 4:
            raise SheetError(f"{element.get('id')} needs a viewBox")
        usual = 1.5 if box[2] * box[3] >= LARGE_AREA else 2
        density = float(element.attrib.pop("data-density", usual))
        self.pictures.append(Picture(element.get("id"), sheet, box, density))
        element.tag = "g"
        self.add_part(sheet, element)

    def add_part(self, sheet, element):
        text = ET.tostring(element, encoding="unicode")
        if element.tag == "style":
            self.style += text
            return
        part = Part(sheet, text)
        for name in filter(None, (inner.get("id") for inner in element.iter())):
            if self.parts.setdefault(name, part) is not part:
                raise SheetError(f'"{name}" is already defined in {self.parts[name].sheet}')

    def parts_of(self, picture):
        used = [self.parts[picture.name]]
        for part in used:
            for name in (href or url for href, url in REFERENCE.findall(part.text)):
                if name not in self.parts:
                    raise SheetError(f'{part.sheet}: {picture.name} uses the unknown "{name}"')
                if self.parts[name] not in used:
                    used.append(self.parts[name])
        return used

    def compose(self, picture):
        used = self.parts_of(picture)
        width, height = (max(1, round(side * picture.density)) for side in picture.size)
        return (
            f'<svg xmlns="{SVG}" width="{width}" height="{height}" preserveAspectRatio="none" '
            f'viewBox="{" ".join(map(str, picture.box))}"><defs>{self.style}'
            f'{"".join(part.text for part in used)}</defs><use href="#{picture.name}"/></svg>'
        )


def rasterise(source, target):
    run = subprocess.run(["rsvg-convert", "-o", target], input=source.encode(), capture_output=True)
    if run.returncode:
        raise SheetError(f"{target.name}: {run.stderr.decode().strip()}")


def build(library, out):
    ledger = out.parent / "picture-hashes.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    sources = {picture.name: library.compose(picture) for picture in library.pictures}
    hashes = {name: hashlib.sha1(text.encode()).hexdigest() for name, text in sources.items()}
    stale = [n for n in sources if before.get(n) != hashes[n] or not (out / n).exists()]
    # A run that is cut off must not leave the ledger vouching for a file that it has replaced.
    ledger.write_text(json.dumps(before | dict.fromkeys(stale)))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = pool.map(lambda name: rasterise(sources[name], out / name), stale)
        for done, _ in enumerate(jobs, 1):
            if done % 50 == 0:
                print(f"pictures: {done} of {len(stale)}", flush=True)
    for name in before.keys() - hashes.keys():
        (out / name).unlink(missing_ok=True)
    sizes = {p.name: {"width": p.size[0], "height": p.size[1]} for p in library.pictures}
    (out / "Pictures.plist").write_bytes(plistlib.dumps(sizes))
    ledger.write_text(json.dumps(hashes))
    print(f"pictures: {len(stale)} drawn, {len(sources) - len(stale)} unchanged")


def print_sheets(library, names):
    """Prints the sheet of each picture, as a path from here, in the order of the names."""
    sheets = {picture.name: picture.sheet for picture in library.pictures}
    unknown = [name for name in names if name not in sheets]
    for name in names:
        if name in sheets:
            print(os.path.relpath(sheets[name]))
    if unknown:
        sys.exit(f"no sheet makes {', '.join(unknown)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, nargs="?", help="the resource folder")
    parser.add_argument("folders", type=Path, nargs="*", help="folders that hold sheets")
    parser.add_argument(
        "--sheet",
        nargs="+",
        metavar="NAME",
        help="print the sheet under assets/ that makes each picture, and draw nothing",
    )
    arguments = parser.parse_args()
    if arguments.sheet and arguments.out:
        parser.error("--sheet looks in assets/ and takes no folders")
    if not arguments.sheet and not arguments.folders:
        parser.error("the resource folder and the folders that hold sheets are needed")
    try:
        if arguments.sheet:
            print_sheets(Library([Path(__file__).resolve().parents[1]]), arguments.sheet)
            return
        arguments.out.mkdir(parents=True, exist_ok=True)
        build(Library(arguments.folders), arguments.out)
    except SheetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
