"""Cooking and serving. A busy player tells these apart by ear."""

from instruments import chime, clink, knock, marimba, pop, run, whoosh
from synth import hertz, in_room, mix, noise, ring, scatter, shaped


def sizzle(seconds, low, high, spits, hiss=0.5, crackle=1):
    """Hissing fat, and the drops that burst in it, which reach `crackle` times higher."""

    def spit(size):
        band = (low, high * crackle)
        return shaped(noise(0.02, *band, seed=int(size * 1000)), 0.001, 0.004, 0.005)

    fat = shaped(noise(seconds, low, high), 0.03, decay=seconds / 2, release=seconds / 2)
    return mix((0, hiss, fat), (0.01, 1, scatter(spit, spits, seconds * 0.85, seed=spits)))


def bubbles(count, seconds, pitch):
    def bubble(size):
        return pop(0.05, pitch * (1 + size), pitch * (1.6 + size))

    return scatter(bubble, count, seconds)


# The frying sounds come at every tap on raw food, so they are short, soft and warm: the fat
# crackles low, and nothing hisses above the voices.
@sound("vada put in fry.wav", level=-8)
def dropped_in_oil():
    """A plop, and the oil bubbles up round it."""
    plop = mix((0, 1, pop(0.09, 240, 480)), (0.06, 0.35, bubbles(10, 0.4, 420)))
    return mix((0, 1, plop), (0.03, 0.8, sizzle(0.5, 500, 2200, 36, hiss=0.3, crackle=1.6)))


@sound("chicken put in pan.wav", level=-8)
def meat_hits_the_pan():
    """A heavy slap on iron, then a spitting crackle."""
    slap = mix((0, 1, pop(0.1, 220, 110)), (0, 0.3, clink(520, 0.04)))
    return mix((0, 1, slap), (0.01, 0.9, sizzle(0.55, 400, 1800, 55, hiss=0.3, crackle=1.8)))


@sound("thepla put in pan.wav", level=-8)
def dough_on_the_griddle():
    """Two soft pats of dough, and a dry toasting rustle."""
    pat = shaped(noise(0.08, 200, 900), decay=0.02)
    rustle = sizzle(0.45, 800, 2600, 16, hiss=0.35, crackle=1.4)
    return mix((0, 1.2, pat), (0.1, 0.7, pat), (0.08, 0.6, rustle))


@sound("Kachori_Burn.mp3", level=-2)
def food_burns():
    sigh = run(marimba, "Eb4 D4 Db4", 0.16)
    flare = mix((0, 1.2, whoosh(0.5, 900, 300)), (0, 0.8, sizzle(0.9, 800, 3500, 40)))
    return mix((0, 1, flare), (0.1, 0.6, sigh))


@sound("CoffeePour.wav", level=-3)
def cup_fills():
    stream = whoosh(1, 700, 1000, 1700)
    gurgles = ((n * 0.2, 1, bubbles(7 + n, 0.25, 330 + 110 * n)) for n in range(4))
    return mix((0, 0.5, stream), *gurgles)


@sound("served.wav", level=-1)
def food_is_ready():
    """A counter bell: two close partials beat against each other."""
    dome = [(1, 1, 0.25), (1.004, 0.5, 0.3), (2.42, 0.35, 0.12), (4.3, 0.15, 0.05)]
    return shaped(ring(hertz("G6"), 0.9, dome), attack=0.001, release=0.4)


@sound("Food_GiveTap.wav", level=-3)
def plate_slides_over():
    plate = mix((0, 1, clink(1480, 0.022)), (0, 0.6, knock(420)))
    return mix((0, 1, plate), (0.02, 0.7, whoosh(0.2, 900, 2200)))


@sound("Right_Sign.wav")
def order_ticked_off():
    notes = mix((0, 1, run(chime, "G5 E6", 0.09)), (0, 0.6, run(marimba, "E5 C6", 0.09)))
    return in_room(notes, wet=0.15, seconds=0.3)


@sound("Popup_Open_Sound.wav", level=-2)
def order_bubble_opens():
    pops = mix((0, 1, pop(0.12, 300, 620)), (0.09, 0.9, pop(0.16, 480, 1050)))
    return in_room(pops, seconds=0.25)


@sound("MoveDustbin.mp3", level=-1)
def thrown_in_a_tin_bin():
    lid = mix((0, 1, clink(370, 0.06)), (0.09, 0.5, clink(425, 0.04)))
    return mix((0, 0.7, whoosh(0.16, 1800, 600)), (0.11, 1, pop(0.14, 220, 100)), (0.12, 0.9, lid))


@sound("MoveDustbin.wav", level=-1)
def scraped_into_a_pedal_bin():
    scrape = shaped(noise(0.16, 700, 3000), attack=0.04, release=0.1)
    lid = mix((0, 1, knock(240)), (0, 0.8, pop(0.14, 260, 120)), (0.1, 0.5, knock(300)))
    return mix((0, 0.45, scrape), (0.14, 1, lid))
