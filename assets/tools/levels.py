"""Turns the campaign's text files into the level data. assets/README.md tells the format."""

import argparse
import plistlib
import re
import sys
from pathlib import Path

LINE = re.compile(r"(\d+)-([1-3])\s+(coins|dishes|hearts)\s+(\d+)([^|]*)\|(.*)")
ORDER = re.compile(r"\d+(\+\d+){0,2}")
FLAGS = {
    "key": "isKeyAvailble",
    "no-burning": "UseBurn",
    "no-dustbin": "UseDustbin",
    "no-loss": "DontloseCustomer",
}
LAST_UNTIMED_LEVEL = 30


def read_line(line):
    match = LINE.fullmatch(line)
    if not match:
        raise ValueError("expected a line like: 12-3 coins 90 key | 1 2+5 1")
    level, sub_level, mode, goal, extras, orders = match.groups()
    entry = dict.fromkeys(FLAGS.values(), False) | {
        "TotalDishAvailable": mode == "dishes",
        "SmileyAvailble": mode == "hearts",
        "TotalGetCoin": int(goal),
        "TotalCustomer": len(orders.split()),
    }
    if int(level) > LAST_UNTIMED_LEVEL:
        entry |= {"TimeAvailable": False, "TotalTime": 0}
    for word in extras.split():
        if word in FLAGS:
            entry[FLAGS[word]] = True
        elif re.fullmatch(r"\d+s", word) and "TotalTime" in entry:
            entry |= {"TimeAvailable": True, "TotalTime": int(word[:-1])}
        else:
            raise ValueError(f'"{word}" is no rule or clock that this level can have')
    for number, order in enumerate(orders.split(), 1):
        if not ORDER.fullmatch(order):
            raise ValueError(f'"{order}" is no order of one to three dishes')
        codes = enumerate(order.split("+"), 1)
        entry[f"Customer_{number}"] = {f"Item_{k}": int(code) for k, code in codes}
    return f"Level_{level}_{sub_level}", entry


def existing_folder(text):
    if not Path(text).is_dir():
        raise argparse.ArgumentTypeError(f"{text} is no folder")
    return Path(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, metavar="out_file", help="the property list to write")
    parser.add_argument("folder", type=existing_folder, help="the text files, one a restaurant")
    options = parser.parse_args()
    out, folder = options.out, options.folder
    levels = {}
    for file in sorted(folder.glob("*.txt")):
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if not (line := line.partition("#")[0].strip()):
                continue
            try:
                name, entry = read_line(line)
                if levels.setdefault(name, entry) is not entry:
                    raise ValueError("this sub-level has a line already")
            except ValueError as error:
                sys.exit(f"{file}:{number}: {error}")
    if not levels:
        parser.error(f"{folder} holds no level in a .txt file")
    try:
        out.write_bytes(plistlib.dumps({"Vendalix_Data": levels}, sort_keys=False))
    except OSError as error:
        parser.error(f"{out} cannot be written: {error.strerror.lower()}")


if __name__ == "__main__":
    main()
