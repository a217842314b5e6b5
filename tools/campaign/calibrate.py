"""Sets every goal of the campaign from what the player program achieves. All else stays as it is.

A level runs to its end whatever its goal, so one play of the campaign with goals of 1 measures
all 360. The goal is a share of the usual result of a player at a relaxed pace.

usage: calibrate.py CAMPAIGN_PROGRAM FOLDER
"""

import re
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from draft import RESTAURANTS, between

LEVELS_TOOL = Path(__file__).parents[2] / "assets/tools/levels.py"
GOAL = re.compile(r"^(\d+-\d)( +)(coins|dishes|hearts) +\d+", re.MULTILINE)
RESULT = re.compile(r"^ *(\d+-\d) +\d+ \w+ +(\d+) won", re.MULTILINE)

RELAXED_TAP_INTERVAL = 0.7
SEEDS = range(101, 113)
# In a restaurant's first level, and in its last.
SHARES = {"coins": (0.70, 0.85), "dishes": (0.75, 0.90), "hearts": (0.60, 0.80)}
SHARE_FOR_EACH_SUB_LEVEL = 0.025


def play(program, levels_file, seed):
    command = [program, "--levels", levels_file, "--seed", str(seed),
               "--tap-interval", str(RELAXED_TAP_INTERVAL)]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"seed {seed} was stopped with no goal in its way:\n{run.stdout[-200:]}{run.stderr}")
    return {name: int(result) for name, result in RESULT.findall(run.stdout)}


def with_goals(text, goal_for):
    return GOAL.sub(lambda m: f"{m[1]}{m[2]}{m[3]:<6} {goal_for(m[1], m[3]):>4}", text)


def measure(program, files):
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor() as pool:
        for file in files:
            Path(scratch, file.name).write_text(with_goals(file.read_text(), lambda *_: 1))
        levels_file = Path(scratch, "levels.plist")
        subprocess.run([sys.executable, LEVELS_TOOL, levels_file, scratch], check=True)
        return list(pool.map(lambda seed: play(program, levels_file, seed), SEEDS))


def goal(name, unit, results):
    level, sub_level = map(int, name.split("-"))
    restaurant = next(one for one in RESTAURANTS if level in one.levels)
    share = between(SHARES[unit], restaurant.progress(level))
    share += SHARE_FOR_EACH_SUB_LEVEL * (sub_level - 1)
    # No goal is beyond the relaxed player's worst day.
    amount = min(round(share * statistics.median(results)), min(results))
    if unit == "coins":
        amount -= amount % (5 if amount < 200 else 10)
    return amount


def main():
    program, folder = sys.argv[1], Path(sys.argv[2])
    files = [folder / f"{restaurant.file}.txt" for restaurant in RESTAURANTS]
    plays = measure(program, files)
    for file in files:
        file.write_text(with_goals(
            file.read_text(), lambda name, unit: goal(name, unit, [one[name] for one in plays])))


if __name__ == "__main__":
    main()
