"""The Baccarat table's own pieces: the beads of the shoe's history and the shoe that the cards come from; and the
Poker Dealer table's bonus wins, each the hand that won it fanned over a burst of its own colour."""

from cards import face
from svg import (GILT, GOLD_DARK, WHITE, around, circle, darker, edge, glow, lighter, line, linear, path, place, polygon,
                 rect, save)

BEADS = {"player": "#2668cc", "banker": "#cf2a39", "tie": "#1c9455"}


def bead(colour):
    """A plain disc: the scene writes the bead's letter on it, as text, so that it keeps the smallest legible size."""
    return (circle(0, 0, 48, linear(lighter(colour, 0.25), darker(colour, 0.2)), **edge(darker(colour, 0.5), 4))
            + circle(0, 0, 42, "none", **edge(WHITE, 3, 0.55)))


def shoe():
    """A dealing shoe from the side: a wedge, high at the back, whose cards lie along its sloping top and whose next
    card slides out of the mouth at its low front. The cards show as a block of cream edges under the top card's blue
    back, and the next card as a whole back in a white frame, so that on a phone it reads as a shoe of cards and not as
    a box of wood."""
    body = path(polygon([(-50, -20), (24, 6), (42, 30), (-50, 30)]), linear("#7a4a26", "#3a2412"),
                **edge(GOLD_DARK, 2.5))
    backs = linear("#3a66b0", "#1a3266")
    deck = path(polygon([(-47, -38), (20, -12), (20, 4), (-47, -20)]), linear("#fbf5e6", "#e6d8b8"),
                **edge("#8a6a2c", 1.4))
    edges = "".join(line(f"M-45 {-33 + step * 3.4:g}L18 {-8.4 + step * 3.4:g}", "#a88a56", 1.1, 0.9)
                    for step in range(4))
    top = path(polygon([(-47, -38), (20, -12), (20, -9), (-47, -35)]), backs, **edge(WHITE, 0.8))
    mouth = path(polygon([(24, 6), (42, 30), (31, 30), (17, 10)]), "#0e0906", **edge(GILT, 2))
    card = place(rect(-16, -10, 32, 20, 2.5, WHITE, **edge("#8a6a2c", 1.2))
                 + rect(-13, -7, 26, 14, 1.5, backs), x=36, y=22, turn=-14)
    trim = line("M-48 22L36 22", GILT, 3)
    return body + deck + edges + top + trim + mouth + card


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
