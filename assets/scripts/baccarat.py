"""The Baccarat table's own pieces: the beads of the shoe's history and the shoe that the cards come from; and the
Poker Dealer table's bonus wins, each the hand that won it fanned over a burst of its own colour."""

from cards import face
from svg import (GILT, GOLD_DARK, WHITE, around, circle, darker, edge, glow, lighter, linear, path, place, polygon, rect,
                 save)

BEADS = {"player": "#2668cc", "banker": "#cf2a39", "tie": "#1c9455"}


def bead(colour):
    """A plain disc: the scene writes the bead's letter on it, as text, so that it keeps the smallest legible size."""
    return (circle(0, 0, 48, linear(lighter(colour, 0.25), darker(colour, 0.2)), **edge(darker(colour, 0.5), 4))
            + circle(0, 0, 42, "none", **edge(WHITE, 3, 0.55)))


def shoe():
    body = path("M-50 -30L40 -30L50 34L-50 34Z", linear("#3a2617", "#1d130b"), **edge(GOLD_DARK, 2.5))
    mouth = path("M22 -26L40 -26L47 28L30 28Z", "#0e0906")
    card = rect(24, -22, 16, 44, 2, linear("#2c5296", "#13264d"), **edge(WHITE, 1.4))
    trim = path("M-50 22L50 22", "none", **edge(GILT, 3))
    return body + mouth + card + trim


# Each bonus: the cards of the hand, as (suit, rank), and the colour of its burst.
BONUSES = {
    "AA": ([("spade", "A"), ("heart", "A")], "#e0a526"),
    "AK": ([("clover", "A"), ("diamond", "K")], "#8b4fd6"),
    "AQAJ": ([("heart", "A"), ("spade", "Q"), ("diamond", "J")], "#2f8fd8"),
    "AKSS": ([("spade", "A"), ("spade", "K")], "#e04848"),
    "AQAJSS": ([("heart", "A"), ("heart", "Q"), ("heart", "J")], "#e0479a"),
    "PairAbove10": ([("diamond", "Q"), ("clover", "Q")], "#1fae6a"),
    "PairBelow10": ([("heart", "7"), ("spade", "7")], "#27a7a0"),
}


def bonus(cards, colour):
    ray = path(polygon([(-9, -40), (9, -40), (0, -150)]), colour, fill_opacity=0.55)
    burst = circle(0, 0, 150, glow(lighter(colour, 0.4), 0.9)) + around(16, ray) + circle(0, 0, 56, glow(WHITE, 0.8))
    spread = 26 if len(cards) == 2 else 22
    first = -spread * (len(cards) - 1) / 2
    fan = "".join(place(face(suit, rank), x=1.6 * (first + spread * index), y=8, scale=1.05, turn=first + spread * index)
                  for index, (suit, rank) in enumerate(cards))
    return burst + fan


def make():
    for trigger, (cards, colour) in BONUSES.items():
        save(f"pokerdealer/bonus_{trigger}", 320, 300, bonus(cards, colour))
    for name, colour in BEADS.items():
        save(f"baccarat/bead_{name}", 100, 100, bead(colour))
    save("baccarat/shoe", 110, 110, shoe())
