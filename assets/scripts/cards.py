"""Playing cards, 100 x 140. The index fills the left third, so that a fanned hand can be read."""

from lettering import word
from svg import (GILT, GOLD, GOLD_DARK, INK, IVORY, RED, WHITE, around, circle, darker, edge, ellipse, line, linear,
                 mirrored, path, place, radial, rect, save, star)

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

# Outlines 100 high.
SUITS = {
    "spade": "M0 -50C12 -30 45 -13 45 12C45 27 34 35 23 35C15 35 8 31 4 25C5 37 9 44 17 50H-17C-9 44 -5 37 -4 25"
             "C-8 31 -15 35 -23 35C-34 35 -45 27 -45 12C-45 -13 -12 -30 0 -50Z",
    "heart": "M0 48C-12 27 -47 6 -47 -21C-47 -37 -36 -46 -24 -46C-12 -46 -3 -38 0 -27C3 -38 12 -46 24 -46"
             "C36 -46 47 -37 47 -21C47 6 12 27 0 48Z",
    "clover": "M-12 -8A23 23 0 1 1 12 -8L11 -5A22.5 22.5 0 1 1 4 21C5 36 9 44 17 50H-17C-9 44 -5 36 -4 21"
              "A22.5 22.5 0 1 1 -11 -5Z",
    "diamond": "M0 -50Q17 -22 41 0Q17 22 0 50Q-17 22 -41 0Q-17 -22 0 -50Z",
}
COLOURS = {"spade": INK, "heart": RED, "clover": INK, "diamond": RED}
ROBES = {"spade": "#24468c", "heart": "#bb2234", "clover": "#1b6b50", "diamond": "#d0601e"}

FIELD_X = 15  # The centre of the pips or the portrait.
SKIN, CONTOUR = "#f8dcbc", edge("#3b2a1c", 0.7)


def _pairs(*rows):
    return [(side, row) for row in rows for side in (-1, 1)]


# Columns and rows from -1 to 1.
PIPS = {
    "2": [(0, -0.8), (0, 0.8)],
    "3": [(0, -0.9), (0, 0), (0, 0.9)],
    "4": _pairs(-0.9, 0.9),
    "5": _pairs(-0.9, 0.9) + [(0, 0)],
    "6": _pairs(-1, 0, 1),
    "7": _pairs(-1, 0, 1) + [(0, -0.5)],
    "8": _pairs(-1, 0, 1) + [(0, -0.5), (0, 0.5)],
    "9": _pairs(-1, -0.36, 0.36, 1) + [(0, 0)],
    "10": _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)],
}


def pip(suit, size, x=0, y=0, fill=None, turn=0):
    return place(path(SUITS[suit], fill or COLOURS[suit]), x=x, y=y, scale=size / 100, turn=turn)


def _pips(suit, rank):
    size = 28 if rank in ("2", "3") else 18.5 if rank in ("9", "10") else 21
    return "".join(pip(suit, size, column * 15, row * 47, turn=180 if row > 0 else 0) for column, row in PIPS[rank])


def _ace(suit):
    flourish = (line("M0 -37V-50M-5 -36Q-7 -44 -14 -43M5 -36Q7 -44 14 -43", GOLD_DARK, 1.1)
                + pip("diamond", 7, 0, -53, GOLD_DARK))
    return around(2, flourish) + pip(suit, 52)


def _face(lips):
    eye = ellipse(4.4, -33, 1.2, 1.4, INK) + line("M2.2 -36Q4.6 -37.6 7.2 -35.8", "#5a3a20", 0.9)
    cheek = circle(6.4, -28.5, 2.2, RED, fill_opacity=0.16)
    return (ellipse(0, -32, 10.5, 12.5, SKIN, **CONTOUR) + mirrored(eye, cheek)
            + line("M0.3 -32L-1.2 -28.2H0.8", "#b9855c", 0.8) + path("M-3 -25Q0 -26.2 3 -25Q0 -22.2 -3 -25Z", lips))


def _robe(suit):
    colour = ROBES[suit]
    return (path("M-29 0V-7Q-27 -18 -9 -21H9Q27 -18 29 -7V0Z", linear(colour, darker(colour, 0.3)), **CONTOUR)
            + path("M-9 -21L-5 0H5L9 -21Z", darker(colour, 0.55))
            + mirrored(path("M8 -21.5L16 -19.5L11 0H4Z", GOLD, **CONTOUR), line("M22 -15L18 -1", GOLD, 1),
                       *(circle(11.2 - step * 1.4, -16 + step * 6, 1.1, colour) for step in range(3))))


def _king(suit):
    hair = "#d9dce2"
    return (path("M-11 -42Q-17 -30 -15 -21Q0 -16 15 -21Q17 -30 11 -42Z", hair, **CONTOUR) + _robe(suit)
            + _face("#a5483c")
            + path("M-10.4 -30Q-8 -24 -4 -24Q0 -21.5 4 -24Q8 -24 10.4 -30Q12 -16 0 -9Q-12 -16 -10.4 -30Z", hair,
                   **CONTOUR)
            + mirrored(path("M0 -27.4Q5 -28.4 8 -24Q3 -23.6 0 -25.6Z", hair, **CONTOUR))
            + path("M-11 -44Q0 -64 11 -44Z", ROBES[suit])
            + path("M-12 -40L-16 -55L-7 -47.5L0 -57L7 -47.5L16 -55L12 -40Q0 -42.5 -12 -40Z", GILT, **CONTOUR)
            + mirrored(circle(16, -55.5, 1.7, GOLD, **CONTOUR)) + circle(0, -58, 1.8, GOLD, **CONTOUR)
            + circle(0, -45.5, 2, RED)
            + path("M21.5 -18V-46L23.5 -51L25.5 -46V-18Z", "#e4e9f0", **CONTOUR)
            + line("M19.5 -18H27.5M23.5 -18V-11", GOLD, 2.2))


def _queen(suit):
    hair = "#4a2a1c" if COLOURS[suit] == INK else "#c98a35"
    rose = around(5, circle(0, -3, 2.6, RED, **edge("#7a1020", 0.4))) + circle(0, 0, 1.6, GOLD)
    return (path("M0 -47C-18 -47 -14 -32 -18 -24Q-20 -17 -12 -16H12Q20 -17 18 -24C14 -32 18 -47 0 -47Z", hair,
                 **CONTOUR)
            + _robe(suit) + path("M-4 -23L-8 -19Q-6 -9 0 -8Q6 -9 8 -19L4 -23Z", SKIN, **CONTOUR)
            + line("M-5 -18Q0 -12 5 -18", GOLD_DARK, 0.9) + circle(0, -13.6, 1.6, ROBES[suit]) + _face(RED)
            + mirrored(path("M0 -45Q12 -45 11.4 -31Q8 -39 0 -41Z", hair), circle(11, -26.5, 1.4, GOLD))
            + path("M-10 -43L-13 -52L-7 -48.5L-5.5 -54L-2.5 -49.5L0 -57"
                   "L2.5 -49.5L5.5 -54L7 -48.5L13 -52L10 -43Q0 -46 -10 -43Z",
                   GILT, **CONTOUR)
            + circle(0, -58, 1.7, RED) + line("M23 -30Q24 -22 22 -15", "#2c7a4b", 1.2) + place(rose, x=23, y=-33))


def _jack(suit):
    hair = "#8a5526" if COLOURS[suit] == INK else "#4a2a1c"
    return (path("M-11 -42Q-16 -32 -15 -25Q-12 -22 -8 -24H8Q12 -22 15 -25Q16 -32 11 -42Z", hair, **CONTOUR)
            + _robe(suit)
            + mirrored(path("M0 -19L9 -23L11 -18L5 -12Z", WHITE, **CONTOUR)) + _face("#b5584a")
            + path("M4 -47Q10 -61 25 -57Q21 -47 4 -45Z", IVORY, **CONTOUR)
            + line("M7 -47Q14 -54 21 -55.5", GOLD_DARK, 0.6)
            + path("M-11 -40Q-21 -45 -14 -50Q-2 -57 11 -50Q16 -46 11 -41Z", ROBES[suit], **CONTOUR)
            + path("M-11.5 -38.5Q0 -42 11.5 -39.5V-43Q0 -45.5 -12 -42Z", GOLD, **CONTOUR)
            + line("M-23.5 -14V-44", "#6b4520", 1.5)
            + path("M-23.5 -55L-20.5 -45L-23.5 -41L-26.5 -45Z", "#e4e9f0", **CONTOUR))


PORTRAITS = {"J": _jack, "Q": _queen, "K": _king}


def _court(suit, rank):
    return (around(2, PORTRAITS[rank](suit))
            + rect(-29, -2, 58, 4, 0, GOLD, **CONTOUR) + circle(0, 0, 7, IVORY, **edge(GOLD_DARK, 1.2)) + pip(suit, 9))


def _index(suit, rank):
    colour = COLOURS[suit]
    if rank == "10":
        figure = place(line("M-11.5 -12.5L-9 -15V15", colour, 5), place(word("0", 30, colour), scale=(0.74, 1), x=5.8))
    else:
        figure = word(rank, 30, colour)
    return place(figure, x=-31.5, y=-45) + pip(suit, 28, -31.5, -8)


def _blank():
    return rect(-49.5, -69.5, 99, 139, 8, linear(WHITE, "#f3efe4"), **edge("#8d8a82", 1))


def face(suit, rank):
    field = _ace(suit) if rank == "A" else _court(suit, rank) if rank in PORTRAITS else _pips(suit, rank)
    # The frame keeps the index's suit from being counted as a pip.
    ground = rect(-29, -63, 58, 126, 4, "#f8ecc9" if rank in PORTRAITS else "#fbf3dc")
    frame = rect(-29, -63, 58, 126, 4, "none", **edge("#cfa95c", 1))
    return _blank() + _index(suit, rank) + place(ground, field, frame, x=FIELD_X)


def back(colour="#a11f33"):
    lattice = "".join(f"M{x} {y - 5}l4 5l-4 5l-4 -5z"
                      for x in range(-32, 33, 8) for y in range(-50, 51, 10) if x * x + y * y > 500)
    return (_blank() + rect(-45, -65, 90, 130, 5, radial(colour, darker(colour, 0.45), r=0.75))
            + path(lattice, "none", **edge(GOLD, 0.6, 0.5)) + rect(-40.5, -60.5, 81, 121, 3, "none", **edge(GOLD, 1.2))
            + path(star(31, 22, 12), GILT) + circle(0, 0, 21, darker(colour, 0.5)) + pip("spade", 26, 0, -1, GILT))


def _save(name, card):
    # A clear margin lets the edge of a turned card be blended rather than jagged.
    save(f"cards/{name}", 100, 140, place(card, scale=(0.974, 0.981)))


def make():
    for suit in SUITS:
        save(f"icons/{suit}", 48, 48, pip(suit, 40, fill=WHITE))
        for rank in RANKS:
            _save(f"{suit}_{rank}", face(suit, rank))
    _save("card_back", back())
    _save("card_back_blue", back("#24468c"))
    _save("card_back_black", back("#2b303b"))
    _save("slot", rect(-49, -69, 98, 138, 8, "#000000", fill_opacity=0.18, **edge(WHITE, 2, 0.22)))
