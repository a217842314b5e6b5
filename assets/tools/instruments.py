"""The voices that the recipes share. A pitched one takes a pitch and how long the note is held."""

import numpy as np
from synth import clock, glide, hertz, mix, noise, ring, shaped, tone


def marimba(pitch, seconds):
    bar = [(1, 1, 0.22), (2, 0.12, 0.12), (4, 0.4, 0.05), (9.2, 0.1, 0.015)]
    return shaped(ring(pitch, seconds + 0.3, bar), release=0.2)


def chime(pitch, seconds):
    bar = [(1, 1, 0.3), (2, 0.2, 0.2), (2.76, 0.18, 0.09), (5.4, 0.08, 0.04)]
    return shaped(ring(pitch, seconds + 0.4, bar), attack=0.001, release=0.35)


def plucked(pitch, seconds, sustain, place):
    """A string, plucked at a fraction of its length. Its higher harmonics die sooner."""
    string = [(n, np.sin(np.pi * n * place) / n**1.4, sustain / n**0.8) for n in range(1, 13)]
    return shaped(ring(pitch, seconds + 0.04, string), attack=0.004, release=0.06)


def ukulele(pitch, seconds):
    return plucked(pitch, seconds, sustain=0.35, place=0.17)


def bass(pitch, seconds):
    return plucked(pitch, seconds, sustain=0.5, place=0.23)


def blown(pitch, seconds, harmonics, attack):
    """A held note that scoops up to its pitch and grows a vibrato."""
    time = clock(seconds + 0.04)
    vibrato = 0.006 * np.sin(2 * np.pi * 5.4 * time) * np.minimum(time / 0.4, 1)
    scoop = 0.02 * np.exp(-time / 0.02)
    return shaped(tone(pitch * (1 + vibrato - scoop), harmonics), attack, decay=2, release=0.08)


def flute(pitch, seconds):
    return blown(pitch, seconds, (1, 0.28, 0.12, 0.03), attack=0.035)


def clarinet(pitch, seconds):
    return blown(pitch, seconds, (1, 0.06, 0.5, 0.08, 0.22, 0.04, 0.08), attack=0.05)


def trumpet(pitch, seconds):
    return blown(pitch, seconds, (0.6, 0.6, 0.45, 0.3, 0.18, 0.1, 0.05, 0.02), attack=0.025)


def run(voice, notes, step, hold=0.1):
    """Notes such as "C5 E5 G5", one every `step` seconds; a chord when that is 0."""
    return mix(*((n * step, 1, voice(hertz(note), hold)) for n, note in enumerate(notes.split())))


def pop(seconds, *pitches):
    """A bubble that bends through some pitches."""
    return shaped(tone(glide(seconds, *pitches), (1, 0.15)), decay=seconds / 2.5)


def knock(pitch):
    """A wood block."""
    return shaped(ring(pitch, 0.12, [(1, 1, 0.022), (2.3, 0.45, 0.011), (4.1, 0.2, 0.005)]), 0.001)


def clink(pitch, decay):
    """Metal or china, by how long it rings."""
    body = [(1, 1, decay), (1.51, 0.5, decay * 0.8), (2.32, 0.4, decay / 2), (3.4, 0.2, decay / 3)]
    return shaped(ring(pitch, decay * 5, body), attack=0.001, release=decay)


def whoosh(seconds, *pitches):
    """Rushing air whose colour slides through some pitches."""
    air = noise(seconds, 20, min(pitches) * 0.8) * tone(glide(seconds, *pitches))
    return shaped(air, attack=seconds * 0.45, release=seconds * 0.55)


def kick():
    return pop(0.16, 150, 70, 55, 50)


def brush():
    return mix((0, 1, shaped(noise(0.18, 1200, 6000), decay=0.04)), (0, 0.5, pop(0.07, 240, 180)))


def shaker():
    return shaped(noise(0.08, 5500, 10000, seed=1), attack=0.012, decay=0.02)
