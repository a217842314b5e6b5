"""Decodes the built sounds with the game's own mixer library, as the game opens and plays them, and
holds the looping music and the frying sounds to what the ear needs of them."""

import ctypes
import os
import threading
import unittest
from pathlib import Path

import numpy as np

RESOURCES = Path(os.environ["RESOURCES"])
RATE = 44100
FRYING = ("vada put in fry.wav", "thepla put in pan.wav", "chicken put in pan.wav")

# The disk driver mixes as fast as it can into a file, so no sound device is needed.
os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull, SDL_DISKAUDIODELAY="0")
sdl = ctypes.CDLL("libSDL2-2.0.so.0")
mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")


class Chunk(ctypes.Structure):
    _fields_ = [
        ("allocated", ctypes.c_int),
        ("abuf", ctypes.POINTER(ctypes.c_uint8)),
        ("alen", ctypes.c_uint32),
        ("volume", ctypes.c_uint8),
    ]


sdl.SDL_RWFromFile.restype = ctypes.c_void_p
sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
sdl.SDL_GetError.restype = ctypes.c_char_p
mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
mixer.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
mixer.Mix_FreeChunk.argtypes = [ctypes.c_void_p]
mixer.Mix_LoadMUS.restype = ctypes.c_void_p
mixer.Mix_LoadMUS.argtypes = [ctypes.c_char_p]
mixer.Mix_MusicDuration.restype = ctypes.c_double
mixer.Mix_MusicDuration.argtypes = [ctypes.c_void_p]
mixer.Mix_PlayMusic.argtypes = [ctypes.c_void_p, ctypes.c_int]
mixer.Mix_FreeMusic.argtypes = [ctypes.c_void_p]
PostMix = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.POINTER(ctypes.c_uint8), ctypes.c_int)


def setUpModule():
    sdl.SDL_LogSetAllPriority(7)  # Above critical, which hushes the disk driver's own warning.
    # The game's format: 16-bit stereo at 44.1 kHz, in buffers of 1024 frames.
    if sdl.SDL_Init(0x10) or mixer.Mix_OpenAudio(RATE, 0x8010, 2, 1024):
        raise RuntimeError(sdl.SDL_GetError().decode())


def tearDownModule():
    mixer.Mix_CloseAudio()
    sdl.SDL_Quit()


def to_floats(pcm):
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768


def effect(name):
    """The samples that the mixer plays for an effect, once loaded."""
    chunk = mixer.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(str(RESOURCES / name).encode(), b"rb"), 1)
    if not chunk:
        raise RuntimeError(sdl.SDL_GetError().decode())
    try:
        return to_floats(ctypes.string_at(chunk.contents.abuf, chunk.contents.alen))
    finally:
        mixer.Mix_FreeChunk(chunk)


def endless_music(name, passes):
    """What the mixer puts out while it loops a piece of music, and the length of one pass."""
    music = mixer.Mix_LoadMUS(str(RESOURCES / name).encode())
    if not music:
        raise RuntimeError(sdl.SDL_GetError().decode())
    length = round(mixer.Mix_MusicDuration(music) * RATE)
    wanted, heard, enough = (passes * length + RATE) * 4, [], threading.Event()

    def listen(_, stream, size):
        if not enough.is_set():
            heard.append(ctypes.string_at(stream, size))
            if sum(map(len, heard)) >= wanted:
                enough.set()

    listener = PostMix(listen)
    mixer.Mix_SetPostMix(listener, None)
    mixer.Mix_PlayMusic(music, -1)
    finished = enough.wait(300)
    mixer.Mix_HaltMusic()
    mixer.Mix_SetPostMix(None, None)
    mixer.Mix_FreeMusic(music)
    if not finished:
        raise RuntimeError(f"the mixer stopped playing {name}")
    # On a busy machine the mixer may put out a buffer or two before the music has begun.
    played = b"".join(heard)
    while played[:4096] == bytes(4096):
        played = played[4096:]
    return to_floats(played[:wanted]), length


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-10))


def window_levels(mono, seconds):
    """The RMS level of every window of a length, in decibels."""
    width = round(seconds * RATE)
    energy = np.cumsum(np.concatenate([[0], mono**2]))
    return decibels(np.sqrt((energy[width:] - energy[:-width]) / width))


class Music(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.played, cls.length = endless_music("Quillorn_BG.mp3", passes=2)

    def test_each_pass_repeats_the_first_sample_for_sample(self):
        # Anything the decoder put in or left out at the seam would shift the second pass.
        first, second = self.played[: self.length], self.played[self.length :][: self.length]
        self.assertGreater(self.length, 60 * RATE)
        self.assertEqual(np.abs(second - first).max(), 0)

    def test_never_falls_silent_not_even_at_the_seam(self):
        quietest = window_levels(self.played.mean(axis=1), 0.02).min()
        self.assertGreater(quietest, -60)

    def test_does_not_fade_before_the_seam(self):
        mono = self.played.mean(axis=1)
        end = self.length
        last = np.sqrt(np.mean(mono[end - round(0.6 * RATE) : end] ** 2))
        before = np.sqrt(np.mean(mono[end - round(4.6 * RATE) : end - round(0.6 * RATE)] ** 2))
        self.assertGreater(decibels(last), decibels(before) - 6)

    def test_runs_over_the_seam_without_a_click(self):
        steps = np.abs(np.diff(self.played, axis=0)).max(axis=1)
        seam = steps[self.length - 1]
        self.assertLessEqual(seam, np.quantile(np.delete(steps, self.length - 1), 0.99))


class Frying(unittest.TestCase):
    """Heard at every tap on raw food: short, warm and no louder than a button."""

    def test_is_short_warm_and_soft(self):
        tap = effect("tap button.mp3")
        for name in FRYING:
            with self.subTest(name):
                sound = effect(name)
                mono = sound.mean(axis=1)
                power = np.abs(np.fft.rfft(mono)) ** 2
                pitches = np.fft.rfftfreq(len(mono), 1 / RATE)
                self.assertLessEqual(len(sound) / RATE, 0.6)
                self.assertLess((power * pitches).sum() / power.sum(), 3500)
                self.assertGreater(power[pitches < 3500].sum() / power.sum(), 0.5)
                loudest = window_levels(mono, 0.1).max()
                self.assertLessEqual(loudest, window_levels(tap.mean(axis=1), 0.1).max())
                self.assertLessEqual(np.abs(sound).max(), np.abs(tap).max())


if __name__ == "__main__":
    unittest.main()
