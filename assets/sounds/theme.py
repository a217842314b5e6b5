"""The theme: a lightly swung café tune in C. Its last bar turns back to the first, so that it
loops with no seam: the tune never stops and nothing fades."""

import numpy as np
from instruments import bass, brush, chime, clarinet, flute, kick, knock, marimba, shaker, ukulele
from score import Band, Player, melody, picked, struck, strummed

BAND = Band(
    tempo=126,
    swing=0.59,
    players={
        "marimba": Player(melody(marimba), level=0, pan=-0.1),
        "flute": Player(melody(flute), level=-5, pan=0.1),
        "clarinet": Player(melody(clarinet), level=-14, pan=-0.45),
        "chimes": Player(melody(chime), level=-12, pan=0.5),
        "ukulele": Player(strummed(ukulele, lowest="G3"), level=-6, pan=0.4),
        "bass": Player(picked(bass, lowest="E2"), level=-1),
        "drums": Player(struck(K=kick(), b=0.6 * brush(), w=0.5 * knock(880)), level=-1),
        "shaker": Player(struck(X=shaker(), x=0.6 * shaker()), level=-7, pan=-0.5),
    },
)

HOOK = """
    G4 C5 .  E5 G5 -  E5 .  | G#5 - .  E5 D5  -  B4 .  |
    C5 E5 .  A5 -  G5 E5 C5 | D5 E5 .  Bb4 -  -  .  .  |
    A4 C5 .  F5 A5 -  F5 .  | G5 -  E5 C5 C#5 E5 A5 G5 |
"""
REST = ". . . . . . . . |"

# The marimba asks...
QUESTION = {
    "chords": "C | E7 | Am | C7 | F | C A7 | D7 | G7",
    "marimba": HOOK + "F#5 - . D5 E5 F#5 A5 . | G5 - F5 D5 B4 . . .",
    "ukulele": ". . v . . . v ^",
    "bass": "1 - . . 5 - . . | 1 - . . 5 - . . | 1 - . . 5 - . . | 1 - . 1 5 - 3 . |"
    "1 - . . 5 - . . | 1 - . . 1 - 3 . | 1 - . . 5 - . . | 1 - 1 . 3 - 5 .",
    "drums": "K . b . K . b . |" * 3 + "K . b . K w b w",
    "shaker": "x . X x x . X x",
}

# ...and answers, over a clarinet.
ANSWER = QUESTION | {
    "chords": "C | E7 | Am | C7 | F | C A7 | D7 G7 | C",
    "marimba": HOOK + "F#5 A5 . D5 F5 - B4 D5 | C5 - . G4 C5 . . .",
    "clarinet": """
        E4 - - - - - - . | D4 - - - G#4 - - . | A4 - - - E4 - - . | G4 - - - E4 - - . |
        F4 - - - A4 - - . | G4 - - - E4 - - . | F#4 - - - F4 - - . | E4 - - - - . . .
    """,
    "chimes": REST * 3 + ". . . . . G6 E6 C6 |" + REST * 3 + ". . . . . C6 E6 G6",
    "bass": "1 - . . 5 - . 5 |" * 5 + "1 - 5 . 1 - 3 . |" * 2 + "1 - . 5 1 - 3 .",
}

# The flute sings long notes over a walking bass.
SONG = {
    "chords": "F | G | Em | Am | Dm | Fm | Em A7 | Dm G7",
    "flute": """
        A5 - - -  -  G5 F5 A5 | G5  - -  D5 -  - .  .  |
        G5 - - -  -  F5 E5 G5 | E5  - -  C5 -  - .  .  |
        F5 - - E5 F5 -  A5 -  | Ab5 - -  G5 F5 - C5 D5 |
        E5 - G5 - E5 -  C#5 - | D5  - F5 -  G5 - .  .
    """,
    "chimes": REST + ". . . . . B5 D6 G6 |" + REST + ". . . . . A5 C6 E6 |" + REST * 4,
    "ukulele": "v - v ^ - ^ v ^",
    "bass": "1 - 3 - 5 - 3 - |" * 6 + "1 - 5 - 1 - 3 - |" * 2,
    "drums": "K . b . . K b . |" * 7 + "K . b . b b w w",
    "shaker": "X x X x X x X x",
}

# A breather, in which the two trade phrases.
CHAT = {
    "chords": "Am | Em | F | C | Dm | Am | D7 | G7",
    "marimba": f"""
        E5 . E5 C5 A4 . C5 . | {REST} F5 . F5 C5 A4 . C5 . | {REST}
        D5 . F5 A5 . F5 D5 . | {REST} D5 . F#5 . A5 . C6 . | B5 . G5 F5 D5 B4 A4 .
    """,
    "flute": f"""
        {REST} . B4 E5 G5 - E5 - . | {REST} . C5 E5 G5 - A5 G5 . |
        {REST} . C5 E5 A5 - E5 - . | {REST} {REST}
    """,
    "ukulele": "v - - ^ - - . .",
    "bass": "1 - - 5 - - 1 .",
    "drums": "K . . w . . w . |" * 6 + "K . b . K . b . | K . b b K b b b",
    "shaker": ". . X . . . X x",
}

# Everybody, and a turnaround that leads back to the top.
FINALE = ANSWER | {
    "chords": "C | E7 | Am | C7 | F | C A7 | D7 G7 | C G7",
    "marimba": HOOK + "F#5 A5 . D5 F5 G5 B5 D6 | C6 . G5 E5 F5 D5 B4 .",
    "chimes": HOOK.replace("5", "6").replace("4", "5") + REST + "C7 . . . . . . .",
    "clarinet": ANSWER["clarinet"].replace("E4 - - - - . . .", "E4 - - - F4 - - ."),
    "ukulele": "v - v ^ - ^ v ^",
    "bass": "1 - 3 . 5 - 3 . |" * 5 + "1 - 5 . 1 - 3 . |" * 2 + "1 - 5 . 5 - 3 .",
    "drums": "K . b . K . b w |" * 7 + "K . b . K b b b",
    "shaker": "X x X x X x X x",
}


@sound("Quillorn_BG.mp3", level=6, loop=True)
def theme():
    """Loud, with its peaks rounded off, because the game plays it at a fifth of full volume."""
    music = BAND.loop(QUESTION, ANSWER, SONG, CHAT, FINALE)
    return np.tanh(music / np.abs(music).max())
