"""A small synthesiser. A signal is a numpy array of samples; times are seconds, pitches hertz."""

import re

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 14000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def hertz(note):
    """The pitch of a note such as "F#5" or "Bb3"."""
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not parts:
        raise ValueError(f'"{note}" is not a note')
    above_c4 = SEMITONES[parts[1]] + ACCIDENTALS[parts[2]] + 12 * (int(parts[3]) - 4)
    return 440 * 2 ** ((above_c4 - 9) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *pitches):
    """A pitch that slides through evenly spaced stops."""
    stops = np.linspace(0, seconds, len(pitches))
    return np.exp(np.interp(clock(seconds), stops, np.log(pitches)))


def tone(pitches, harmonics=(1,)):
    """An oscillator that follows one pitch per sample."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def ring(pitch, seconds, partials):
    """A struck body. Each partial is (multiple of the pitch, level, time to fall to 1/e)."""
    time = clock(seconds)
    return sum(
        level * np.sin(2 * np.pi * pitch * multiple * time) * np.exp(-time / decay)
        for multiple, level, decay in partials
        if pitch * multiple < HIGHEST_PARTIAL
    )


def fft_size(count):
    return 1 << (count - 1).bit_length()


def band(signal, low, high):
    """Keeps what lies between two pitches, with gentle slopes."""
    size = fft_size(len(signal) + samples(0.05))
    pitches = np.fft.rfftfreq(size, 1 / RATE)
    response = pitches**2 / np.hypot(pitches**2, low**2) / np.hypot(1, (pitches / high) ** 3)
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[: len(signal)]


def dice(seed):
    """Random numbers that are the same in every build."""
    return np.random.RandomState(seed)


def noise(seconds, low, high, seed=0):
    """A band of noise about as loud as a tone."""
    signal = band(dice(seed).standard_normal(samples(seconds)), low, high)
    return 0.5 * signal / signal.std()


def shaped(signal, attack=0.002, decay=np.inf, release=0.02):
    """Fades a signal in from silence, lets it decay, and fades it out to silence."""
    time = np.arange(len(signal)) / RATE
    edges = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2 * np.exp(-time / decay)


def mix(*layers):
    """Adds up layers, each (start, level, signal)."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        result[samples(start) :][: len(signal)] += level * signal
    return result


def scatter(grain, count, seconds, seed=0):
    """Grains at random moments, thinning out. `grain` makes one from a number from 0 to 1."""
    rolls = dice(seed).random_sample((count, 3))
    return mix(*((seconds * at**1.5, level * (1 - 0.8 * at), grain(n)) for at, level, n in rolls))


def in_room(signal, wet=0.2, seconds=0.5, seed=0):
    """Adds reverberation that dies away over `seconds`."""
    echoes = shaped(noise(seconds, 300, 5000, seed), attack=0.02, decay=seconds / 6)
    response = wet * echoes / np.linalg.norm(echoes)
    response[0] = 1
    count = len(signal) + len(response)
    size = fft_size(count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:count]
