"""Plays written music. Bars stand between "|", and each holds eight quavers.

A quaver is a sign that starts something, "-" to hold it, or "." for a rest. A bar of chords names
one chord, or one for each half.
"""

from dataclasses import dataclass
from functools import cache

import numpy as np
from synth import dice, gain, hertz, in_room, mix, samples

QUAVERS = 8
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
STRUM_GAP = 0.009


def bars(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def events(text, length):
    """(quaver, quavers held, sign) for `length` quavers, repeating the text as often as needed."""
    for bar in bars(text):
        if len(bar) != QUAVERS:
            raise ValueError(f'the bar "{" ".join(bar)}" needs {QUAVERS} quavers')
    signs = sum(bars(text), [])
    if length % len(signs):
        raise ValueError(f"these bars do not fill their section evenly: {text}")
    signs *= length // len(signs)
    for at, sign in enumerate(signs):
        if sign not in ("-", "."):
            held = next(n for n, later in enumerate(signs[at + 1 :] + ["."], 1) if later != "-")
            yield at, held, sign


def chords_by_quaver(text):
    return [bar[at * len(bar) // QUAVERS] for bar in bars(text) for at in range(QUAVERS)]


def chord_pitches(chord, lowest):
    """Root, third, fifth and any seventh, each within the octave that starts at a note."""
    root = chord.rstrip("m7")
    steps = np.array(CHORD_SHAPES[chord.removeprefix(root)])
    above = round(12 * np.log2(hertz(root + "4") / hertz(lowest)))
    return hertz(lowest) * 2 ** ((above + steps) % 12 / 12)


def melody(voice):
    """Signs are notes."""
    return lambda sign, _chord, seconds: voice(hertz(sign), seconds)


def picked(voice, lowest):
    """Signs are 1, 3 and 5: notes of the chord."""
    return lambda sign, chord, seconds: voice(
        chord_pitches(chord, lowest)["135".index(sign)], seconds
    )


def strummed(voice, lowest):
    """Signs are "v" for a downstroke and "^" for a lighter upstroke."""

    def play(sign, chord, seconds):
        order, level = {"v": (1, 1), "^": (-1, 0.7)}[sign]
        strings = enumerate(sorted(chord_pitches(chord, lowest))[::order])
        return mix(*((n * STRUM_GAP, level, voice(pitch, seconds)) for n, pitch in strings))

    return play


def struck(**drums):
    """Signs are the names given to the drums."""
    return lambda sign, _chord, _seconds: drums[sign]


@dataclass
class Player:
    play: callable
    level: float  # Decibels.
    pan: float = 0  # From -1, left, to 1, right.


@dataclass
class Band:
    tempo: float  # Crotchets a minute.
    swing: float  # The share of a crotchet that its first quaver takes.
    players: dict

    def moment(self, quaver):
        return (quaver // 2 + quaver % 2 * self.swing) * 60 / self.tempo

    def track(self, name, sections):
        """All that one player plays, a little softer off the beat and never quite evenly."""
        play, touch = cache(self.players[name].play), dice(0)
        notes, start = [], 0
        for section in sections:
            chords = chords_by_quaver(section["chords"])
            for at, held, sign in events(section[name], len(chords)) if name in section else ():
                seconds = round(self.moment(at + held) - self.moment(at), 3)
                level = touch.uniform(0.88, 1) * (0.85 if at % 2 else 1)
                notes.append((self.moment(start + at), level, play(sign, chords[at], seconds)))
            start += len(chords)
        return mix(*notes)

    def loop(self, *sections):
        """The sections in stereo, with what rings past the end laid over the beginning."""
        length = samples(self.moment(QUAVERS * sum(len(bars(s["chords"])) for s in sections)))
        tracks = [(player, self.track(name, sections)) for name, player in self.players.items()]
        channels = []
        for seed, side in enumerate((-1, 1)):
            dry = mix(*((0, gain(p.level) * np.sqrt(1 + side * p.pan), t) for p, t in tracks))
            wet = in_room(dry, wet=0.25, seconds=0.9, seed=seed)
            channels.append(np.pad(wet, (0, -len(wet) % length)).reshape(-1, length).sum(axis=0))
        return np.stack(channels, axis=1)
