"""Coins, keys, upgrades and finished restaurants, all in the theme's key of C. Each has its own
voice, so that the player knows which reward came: coins rattle, a key glints, an upgrade is
hammered and strummed, and a finished restaurant gets brass and a cymbal."""

import numpy as np
from instruments import bass, brush, clink, knock, pop, run, trumpet, ukulele, whoosh
from score import strummed
from synth import RATE, hertz, in_room, mix, noise, scatter, shaped


def coins(count, seconds):
    return scatter(lambda size: clink(2300 + 1300 * size, 0.04), count, seconds, seed=count)


@sound("Coin collect.mp3", level=-1)
def coins_stream_to_the_purse():
    """A rattle of coins that thickens as they fly, and the purse that takes them."""
    purse = mix((0, 1, pop(0.12, 190, 110)), (0, 0.5, knock(300)), (0.01, 0.6, coins(6, 0.06)))
    return in_room(mix((0, 1, coins(30, 0.95)), (0.95, 0.9, purse)), seconds=0.4)


def glint(pitch):
    """Glass that shimmers: it rings, and its light blinks on and off."""
    ringing = clink(pitch, 0.18)
    blinking = 0.65 + 0.35 * np.cos(2 * np.pi * 9 * np.arange(len(ringing)) / RATE)
    return ringing * blinking


@sound("Key_Blink.wav", level=-2)
def key_appears():
    """Two glints a fourth apart over a fine dust of sparks, and no tune."""
    sparks = scatter(lambda size: clink(5200 + 2600 * size, 0.008), 16, 0.5, seed=5)
    glints = mix((0, 1, glint(hertz("G6"))), (0.16, 0.8, glint(hertz("C7"))))
    air = whoosh(0.45, 2500, 6000)
    return in_room(mix((0, 0.35, air), (0.02, 1, glints), (0.05, 0.3, sparks)), wet=0.35)


@sound("UpgradeSound.wav")
def upgrade_bought():
    """Two hammer taps, a bloom upwards, and the new thing strummed in, down and up."""
    strum = strummed(ukulele, lowest="G3")
    taps = mix((0, 1, knock(330)), (0.09, 1, knock(440)))
    bloom = pop(0.16, 280, 520, 900)
    chord = mix((0, 1, strum("v", "C", 0.35)), (0.13, 0.7, strum("^", "C", 0.3)))
    low = run(bass, "C3", 0, hold=0.5)
    return in_room(mix((0, 1, taps), (0.17, 0.7, bloom), (0.3, 1, chord), (0.3, 0.9, low)))


def cymbal():
    return shaped(noise(1.2, 3000, 12000, seed=3), attack=0.003, decay=0.35, release=0.3)


@sound("level_change.wav", level=1)
def restaurant_finished():
    fanfare = mix(
        (0, 1, run(trumpet, "E4 G4 C5", 0.11, hold=0.09)),
        (0.33, 0.6, run(trumpet, "F4 A4 D5", 0, hold=0.2)),
        (0.6, 0.6, run(trumpet, "G4 B4 D5", 0, hold=0.1)),
        (0.77, 0.6, run(trumpet, "G4 C5 E5 G5", 0, hold=0.7)),
        (0.77, 1.5, run(bass, "C3", 0, hold=0.7)),
        (0.77, 0.25, cymbal()),
        (0.4, 0.3, whoosh(0.7, 3000, 7000)),
        *((at, 0.6, brush()) for at in (0.33, 0.6, 0.77)),
    )
    return in_room(fanfare, wet=0.3, seconds=0.8)
