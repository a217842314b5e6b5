"""Coins, keys, upgrades and finished restaurants, all in the theme's key of C."""

from instruments import bass, brush, chime, clink, knock, marimba, run, trumpet, whoosh
from synth import in_room, mix, scatter


def coins(count, seconds):
    return scatter(lambda size: clink(2300 + 1300 * size, 0.04), count, seconds, seed=count)


@sound("Coin collect.mp3", level=-1)
def coins_stream_to_the_purse():
    return in_room(mix((0, 1, coins(30, 0.95)), (0, 0.6, run(chime, "A5 C6 D6 E6 G6 A6", 0.17))))


@sound("Key_Blink.wav")
def key_appears():
    glitter = run(chime, "E6 G6 A6 C7 E7 C7 G7", 0.055)
    return in_room(mix((0, 0.7, clink(1760, 0.04)), (0.05, 1, glitter)), wet=0.4, seconds=0.8)


@sound("UpgradeSound.wav")
def upgrade_bought():
    """The till rattles, and the new thing rises and shines."""
    till = mix((0, 1, knock(600)), (0.05, 0.8, knock(800)), (0.05, 0.7, coins(7, 0.15)))
    rise = run(marimba, "C5 E5 G5 C6 E6", 0.055)
    shine = run(chime, "C6 G6 C7", 0.01, hold=0.3)
    return in_room(mix((0, 1, till), (0.14, 0.8, rise), (0.42, 0.6, shine)))


@sound("level_change.wav", level=1)
def restaurant_finished():
    fanfare = mix(
        (0, 1, run(trumpet, "E4 G4 C5", 0.11, hold=0.09)),
        (0.33, 0.6, run(trumpet, "F4 A4 D5", 0, hold=0.2)),
        (0.6, 0.6, run(trumpet, "G4 B4 D5", 0, hold=0.1)),
        (0.77, 0.6, run(trumpet, "G4 C5 E5 G5", 0, hold=0.7)),
        (0.77, 1.5, run(bass, "C3", 0, hold=0.7)),
        (0.85, 0.35, run(chime, "C6 E6 G6 C7 E7", 0.07)),
        (0.4, 0.3, whoosh(0.7, 3000, 7000)),
        *((at, 0.6, brush()) for at in (0.33, 0.6, 0.77)),
    )
    return in_room(fanfare, wet=0.3, seconds=0.8)
