"""The Baccarat table's own pieces: the beads of the shoe's history and the shoe that the cards come from."""

from lettering import word
from svg import GILT, GOLD_DARK, WHITE, circle, darker, edge, lighter, line, linear, path, place, rect, save

BEADS = {"player": ("#2668cc", "P"), "banker": ("#cf2a39", "B"), "tie": ("#1c9455", None)}


def bead(colour, letter):
    """The lettering has no T, so the tie's is drawn."""
    mark = place(word(letter, 46, WHITE, 16), y=-2) if letter else line("M-18 -21H18M0 -21V23", WHITE, 8)
    return (circle(0, 0, 48, linear(lighter(colour, 0.25), darker(colour, 0.2)), **edge(darker(colour, 0.5), 4))
            + circle(0, 0, 36, "none", **edge(WHITE, 3, 0.55)) + mark)


def shoe():
    body = path("M-50 -30L40 -30L50 34L-50 34Z", linear("#3a2617", "#1d130b"), **edge(GOLD_DARK, 2.5))
    mouth = path("M22 -26L40 -26L47 28L30 28Z", "#0e0906")
    card = rect(24, -22, 16, 44, 2, linear("#2c5296", "#13264d"), **edge(WHITE, 1.4))
    trim = path("M-50 22L50 22", "none", **edge(GILT, 3))
    return body + mouth + card + trim


def make():
    for name, (colour, letter) in BEADS.items():
        save(f"baccarat/bead_{name}", 100, 100, bead(colour, letter))
    save("baccarat/shoe", 110, 110, shoe())
