"""Taps and popups. What opens rises in pitch and what closes falls."""

from instruments import chime, knock, marimba, pop, run, ukulele, whoosh
from synth import in_room, mix


@sound("Common_Tap.wav", level=-4)
def tap():
    """Heard more than any other sound, so it is short and round."""
    return mix((0, 1, pop(0.08, 520, 780, 860)), (0, 0.25, knock(1300)))


@sound("tap button.mp3", level=-4)
def button_down_and_up():
    return mix((0, 1, knock(780)), (0.055, 0.6, knock(1170)))


@sound("Upgrade_Tap_Sound.wav", level=-3)
def tab_chosen():
    return mix((0, 0.5, knock(520)), (0, 1, run(ukulele, "G5 C6", 0.04)))


@sound("2_tip_open.wav", level=-1)
def popup_opens():
    notes = run(marimba, "C5 G5 C6", 0.06)
    return in_room(mix((0, 0.6, whoosh(0.22, 600, 2600)), (0.05, 1, notes)))


@sound("PopupCloseSound.wav", level=-2)
def popup_closes():
    notes = run(marimba, "G5 C5", 0.07, hold=0.02)
    return mix((0, 0.6, whoosh(0.24, 2400, 500)), (0.02, 1, notes))


@sound("2_tip_open.mp3", level=-1)
def booster_tab_opens():
    notes = run(ukulele, "C5 E5 G5 A5", 0.035, hold=0.25)
    return in_room(mix((0, 1, notes), (0.15, 0.5, run(chime, "E6", 0))))


@sound("Popup_Close.mp3", level=-3)
def top_up_closes():
    return mix((0, 0.5, whoosh(0.14, 1800, 700)), (0.04, 1, pop(0.17, 880, 520, 300)))


@sound("MainPlay.wav")
def level_starts():
    climb = run(marimba, "G4 C5 E5 G5", 0.065, hold=0.02)
    top = run(chime, "C6 E6 G6", 0.008, hold=0.2)
    return in_room(mix((0, 0.5, whoosh(0.35, 500, 3500)), (0, 1, climb), (0.27, 0.6, top)))
