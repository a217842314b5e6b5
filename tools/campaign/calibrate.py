"""Sets every goal of the campaign from what the player program achieves. All else stays as it is.

A level runs to its end whatever its goal, so one play of the campaign without goals and rules
measures all 360 rounds. A goal is a share of the usual result at the pace that its level expects.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from draft import FIRST_LEVEL_OF_RULE, RESTAURANTS, between, existing_folder

LEVELS_TOOL = Path(__file__).parents[2] / "assets/tools/levels.py"
GOAL = re.compile(r"^(\d+-\d)( +)(coins|dishes|hearts) +\d+", re.MULTILINE)
RULE = re.compile("|".join(FIRST_LEVEL_OF_RULE))
RESULT = re.compile(r"^ *(\d+-\d) +\d+ \w+ +(\d+) won", re.MULTILINE)

SEEDS = range(101, 106)
# Seconds between taps, and the last level that is made for that pace.
LAST_LEVEL_AT_PACE = {1.5: 5, 1.2: 10, 1.0: 30, 0.9: 60, 0.8: 120}
STEADY_PACE = 0.4
# In a restaurant's first level, and in its last.
SHARES = {"coins": (0.75, 0.88), "dishes": (0.75, 0.88), "hearts": (0.65, 0.85)}
SHARE_FOR_EACH_SUB_LEVEL = 0.025
# A player may come to a restaurant penniless, so this much of it can be won without upgrades.
PROGRESS_IN_BARE_KITCHEN = 0.3
SHARE_OF_WORST_RESULT = {"coins": 0.9, "dishes": 0.95, "hearts": 0.9}


def with_goals(text, goal_for):
    return GOAL.sub(lambda m: f"{m[1]}{m[2]}{m[3]:<6} {goal_for(m[1], m[3]):>4}", text)


def write_levels_without_demands(files, folder):
    for file in files:
        (folder / file.name).write_text(RULE.sub("", with_goals(file.read_text(), lambda *_: 1)))
    subprocess.run([sys.executable, LEVELS_TOOL, folder / "levels.plist", folder], check=True)
    return folder / "levels.plist"


class Player:
    """The results of one way of playing, over all seeds."""

    def __init__(self, command, *options):
        def play(seed):
            run = subprocess.run([*command, *map(str, options), "--seed", str(seed)],
                                 capture_output=True, text=True, check=False)
            if run.returncode != 0:
                sys.exit(f"{run.args} was stopped:\n{run.stdout[-200:]}{run.stderr}")
            return dict(RESULT.findall(run.stdout))

        with ThreadPoolExecutor() as pool:
            self.plays = list(pool.map(play, SEEDS))

    def results(self, name):
        return [int(play[name]) for play in self.plays]


class Goals:
    def __init__(self, command):
        self.at_pace = {pace: Player(command, "--tap-interval", pace, "--up-to", last)
                        for pace, last in LAST_LEVEL_AT_PACE.items()}
        self.steady = Player(command, "--tap-interval", STEADY_PACE)
        self.bare = Player(command, "--tap-interval", STEADY_PACE, "--no-upgrades")

    def goal(self, name, unit):
        level, sub_level = map(int, name.split("-"))
        progress = next(one.progress(level) for one in RESTAURANTS if level in one.levels)
        expected, *faster = [self.at_pace[pace] for pace, last in LAST_LEVEL_AT_PACE.items()
                             if level <= last]
        winners = [expected, *faster, self.steady]
        if progress < PROGRESS_IN_BARE_KITCHEN:
            winners.append(self.bare)
        worst = min(min(player.results(name)) for player in winners)

        share = between(SHARES[unit], progress) + SHARE_FOR_EACH_SUB_LEVEL * (sub_level - 1)
        amount = round(min(share * statistics.median(expected.results(name)),
                           SHARE_OF_WORST_RESULT[unit] * worst))
        return amount - amount % (5 if amount < 200 else 10) if unit == "coins" else amount


def program(text):
    if not (os.path.isfile(text) and os.access(text, os.X_OK)):
        raise argparse.ArgumentTypeError(f"{text} is no program, such as build/campaign")
    return str(Path(text).resolve())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("campaign", type=program, help="the campaign program, build/campaign")
    parser.add_argument("folder", type=existing_folder, help="the restaurants' files, rewritten")
    options = parser.parse_args()
    files = [options.folder / f"{restaurant.file}.txt" for restaurant in RESTAURANTS]
    if missing := [str(file) for file in files if not file.is_file()]:
        parser.error(f"{', '.join(missing)} missing")
    with tempfile.TemporaryDirectory() as scratch:
        levels = write_levels_without_demands(files, Path(scratch))
        goals = Goals([options.campaign, "--levels", levels])
    for file in files:
        file.write_text(with_goals(file.read_text(), goals.goal))


if __name__ == "__main__":
    main()
