"""Turns the recipes under assets/sounds/ into the game's sounds. assets/README.md tells the format.

Every sound is brought to a common loudness and checked before it is written. A file of recipes is
played again only when it or the synthesiser has changed.
"""

import argparse
import hashlib
import json
import os
import runpy
import subprocess
import sys
import wave
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from synth import RATE, band, gain, samples

TOOLS = ("sounds.py", "synth.py", "instruments.py", "score.py")
LOUDNESS = -17  # Decibels below full scale, over the loudest tenth of a second.
CEILING = gain(-1)  # Leaves room for what MP3 coding adds to the peaks.
LARGEST_OFFSET = gain(-54)
LARGEST_END = gain(-54)


class SoundError(Exception):
    pass


@dataclass
class Recipe:
    name: str
    level: float
    loop: bool
    play: callable


def recipes_in(file):
    """Runs a file of recipes, lending it the `sound` decorator that names them."""
    recipes = []

    def sound(name, level=0, loop=False):
        def register(play):
            recipes.append(Recipe(name, level, loop, play))
            return play

        return register

    runpy.run_path(str(file), {"sound": sound})
    return recipes


def loudness(channels):
    """The level of the loudest tenth of a second, discounting the bass as the ear does."""
    window = samples(0.1)
    heard = band(np.pad(channels.mean(axis=1), window), 150, 16000)
    energy = np.cumsum(heard**2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def check(recipe, channels):
    """A sound starts and ends in silence. A loop's end instead runs into its start as smoothly as
    its samples run into each other anywhere else."""
    steps = np.abs(np.diff(channels, axis=0, append=channels[:1]))
    ends = (
        ("does not run smoothly from its end into its start", steps[-1].max(), steps[:-1].max())
        if recipe.loop
        else ("does not start and end in silence", np.abs(channels[[0, -1]]).max(), LARGEST_END)
    )
    measures = (
        ("clips", np.abs(channels).max(), CEILING),
        ("has a DC offset", np.abs(channels.mean(axis=0)).max(), LARGEST_OFFSET),
        ends,
    )
    for fault, measure, limit in measures:
        if not measure <= limit:  # Written so that a silent or broken signal's NaN fails too.
            raise SoundError(f"{recipe.name} {fault}: {measure:.4f} is over {limit:.4f}")


def write_wav(target, pcm):
    with wave.open(str(target), "wb") as file:
        file.setparams((pcm.shape[1], pcm.itemsize, RATE, 0, "NONE", ""))
        file.writeframes(pcm.tobytes())


def write_mp3(target, pcm):
    """Written to a file, not a pipe, so that lame can fill in the tag that makes loops gapless."""
    mode = "m" if pcm.shape[1] == 1 else "j"
    command = ["lame", "--quiet", "--noreplaygain", "-r", "-s", str(RATE / 1000), "-m", mode, "-V2"]
    run = subprocess.run([*command, "-", target], input=pcm.tobytes(), capture_output=True)
    if run.returncode:
        raise SoundError(f"{target.name}: {run.stderr.decode().strip()}")


WRITERS = {".wav": write_wav, ".mp3": write_mp3}


def render(recipe, out):
    signal = recipe.play()
    channels = signal.reshape(len(signal), -1)
    channels = channels * gain(LOUDNESS + recipe.level) / loudness(channels)
    check(recipe, channels)
    target = out / recipe.name
    WRITERS[target.suffix](target, np.round(channels * 32767).astype("<i2"))


def build(folder, out):
    ledger = out.parent / "sound-hashes.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    tools = b"".join(Path(__file__).with_name(name).read_bytes() for name in TOOLS)
    hashes, stale = {}, []
    for file in sorted(folder.glob("*.py")):
        for recipe in recipes_in(file):
            if recipe.name in hashes:
                raise SoundError(f"{file}: {recipe.name} already has a recipe")
            hashes[recipe.name] = hashlib.sha1(tools + file.read_bytes()).hexdigest()
            if before.get(recipe.name) != hashes[recipe.name] or not (out / recipe.name).exists():
                stale.append(recipe)
    ledger.unlink(missing_ok=True)  # A build that fails half way must not leave it vouching.
    for name in before.keys() - hashes.keys():
        (out / name).unlink(missing_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda recipe: render(recipe, out), stale))
    ledger.write_text(json.dumps(hashes))
    print(f"sounds: {len(stale)} made, {len(hashes) - len(stale)} unchanged")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the resource folder")
    parser.add_argument("recipes", type=Path, help="the folder that holds the recipes")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    try:
        build(arguments.recipes, arguments.out)
    except SoundError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
