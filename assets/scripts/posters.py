"""A poster for each game, 300 x 400, without words. A crown marks a game in which a player holds the bank.

The bottom fifth is kept dark and calm, for the game's name.
"""

import random

import cards
import chips
import tiles
from lettering import gilded, word
from scenery import rays, sparkle
from svg import (BLACK, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, RED, WHITE, circle, darker, edge, ellipse, glow, lighter,
                 line,
                 linear, mirrored, path, place, polar, radial, rect, save)

SUIT_LETTERS = {"s": "spade", "h": "heart", "c": "clover", "d": "diamond"}


def _shadow(width, height):
    return "".join(rect(-width / 2 - spread, -height / 2 - spread + 3, width + 2 * spread, height + 2 * spread, 9
                        + spread,
                        BLACK, fill_opacity=0.11) for spread in (5, 3, 1))


def card(code):
    """A card such as "10h", or "?" for one face down."""
    return _shadow(100, 140) + (cards.back() if code == "?" else cards.face(SUIT_LETTERS[code[-1]], code[:-1]))


def tile(code):
    return _shadow(64, 128) + (tiles.back() if code == "?" else tiles.tile(int(code[0]), int(code[1])))


def fan(piece, codes, step, x=0, y=0, scale=1, turn=0, reach=150):
    """Pieces `step` degrees apart, as if held `reach` below their centres."""
    codes = codes.split()
    spread = (place(place(piece(code), y=-reach), y=reach, turn=(index - (len(codes) - 1) / 2) * step)
              for index, code in enumerate(codes))
    return place(*spread, x=x, y=y, scale=scale, turn=turn)


def stacks(*piles):
    """Piles of (colour, count, x, y), from the back to the front."""
    return "".join(place(ellipse(0, 18, 68, 34, glow(BLACK, 0.9)), chips.stack(colour, count), x=x, y=y, scale=0.66)
                   for colour, count, x, y in piles)


def crown(y=-140, scale=1):
    points = (mirrored(circle(48, -22, 5, GOLD_LIGHT), circle(24, -31, 4.5, GOLD_LIGHT))
              + circle(0, -40, 5.5, GOLD_LIGHT))
    return place(circle(0, 0, 62, glow(GOLD_LIGHT, 0.5)),
                 path("M-38 22L-48 -20L-28 -1L-24 -29L-11 -5L0 -38L11 -5L24 -29L28 -1L48 -20L38 22Z", GILT,
                      **edge("#6e4a0e", 1.5)),
                 rect(-40, 18, 80, 12, 4, GILT, **edge("#6e4a0e", 1.5)), points, cards.pip("diamond", 17, 0, 6, RED),
                 mirrored(circle(22, 9, 3.5, "#2668cc")), y=y, scale=scale)


def medal(figure, x, y, colour="#151d29", scale=1):
    return place(circle(0, 3, 50, glow(BLACK, 0.9)), circle(0, 0, 40, GILT),
                 circle(0, 0, 35, linear(lighter(colour, 0.12), darker(colour, 0.3))), figure, x=x, y=y, scale=scale)


def padlock(x, y):
    return place(line("M-22 -18V-36A22 22 0 0 1 22 -36V-18", "#5d6675", 13),
                 line("M-22 -18V-36A22 22 0 0 1 22 -36V-18", "#dfe4ec", 9),
                 rect(-40, -22, 80, 66, 12, GILT, **edge("#6e4a0e", 2)), circle(0, 4, 9, "#3a2606"),
                 path("M-4 8L-6 28H6L4 8Z", "#3a2606"), x=x, y=y)


def swords(y):
    sword = (path("M-7 50V-78L0 -96L7 -78V50Z", linear(WHITE, "#8f9bad", x2=1, y2=0), **edge("#3d4656", 1))
             + rect(-5, 54, 10, 28, 3, "#4a2a1c") + rect(-22, 47, 44, 9, 4, GILT) + circle(0, 85, 7, GILT))
    return place(mirrored(place(sword, turn=38)), y=y)


def laurel(y):
    leaf = path("M0 0Q-9 -13 0 -28Q9 -13 0 0Z", GILT)
    branch = (place(place(leaf, turn=-115), place(leaf, turn=-55), x=polar(112, angle)[0], y=polar(112, angle)[1],
                    turn=angle)
              for angle in range(50, 170, 12))
    return place(mirrored(*branch), y=y)


def bow_tie(y):
    wing = (path("M0 0L44 -22Q52 0 44 22Z", linear("#39404f", "#0d1016"), **edge(GOLD, 2))
            + line("M12 -2L32 -8M12 2L32 8", GOLD_DARK, 1.2))
    return place(mirrored(wing), rect(-10, -11, 20, 22, 6, GILT), y=y)


def stage(name, colour, subject):
    chance = random.Random(name)
    motes = "".join(circle(chance.randint(-135, 135), chance.randint(-185, 30), chance.randint(4, 14),
                           glow(GOLD_LIGHT, 0.4))
                    for _ in range(14))
    sparkles = "".join(place(sparkle(chance.randint(9, 16)), x=side * chance.randint(95, 128),
                             y=chance.randint(-175, -120))
                       for side in (-1, 1))
    table_edge = "M-150 66Q0 18 150 66"
    return (rect(-150, -200, 300, 400, 0, radial(lighter(colour, 0.22), darker(colour, 0.2), darker(colour, 0.78),
                                                 cy=0.38, r=0.75))
            + place(rays(149, WHITE, 0.35), y=-45) + motes
            + path(table_edge + "V200H-150Z", radial(darker(colour, 0.25), darker(colour, 0.8), cy=0.1, r=0.8))
            + path(table_edge, "none", **edge(GOLD, 2, 0.7)) + subject + sparkles
            + rect(-150, 100, 300, 100, 0, linear((0, "#05080d", 0), (0.55, "#05080d", 0.75), (1, "#05080d", 0.92))))


POSTERS = {
    "Poker": ("#169657", fan(card, "Ah As", 22, y=-48, scale=1.32)
              + stacks(("black", 7, -92, 76), ("red", 5, 92, 76), ("blue", 3, -34, 94), ("yellow", 2, 36, 96))),
    "OmahaPoker": ("#1f6fd0", fan(card, "Ad Kd Ks As", 16, y=-52, scale=1.1, reach=130)
                   + stacks(("orange", 5, -62, 80), ("white", 4, 62, 82), ("black", 6, 0, 96))),
    "PrivatePoker": ("#4a5266", fan(card, "? Ks", 24, y=-58, scale=1.22)
                     + stacks(("purple", 4, -94, 84), ("black", 5, 94, 84)) + padlock(0, 56)),
    "SuperTen": ("#e2701c", fan(card, "Jh Qs Kd", 19, y=-64, scale=1.14)
                 + stacks(("blue", 4, -96, 84), ("red", 4, 96, 84))
                 + medal(gilded("10", 34), 0, 56, "#8a1626", 1.4)),
    "BandarSakong": ("#c4243a", crown(-146, 0.9) + fan(card, "Ac Ah As", 19, y=-26, scale=1.06)
                     + stacks(("yellow", 4, -80, 88), ("black", 3, 0, 100), ("yellow", 5, 80, 88))),
    "DominoPlayer": ("#0f9aa0", fan(tile, "13 14 36 55", 17, y=-58, scale=1.12, reach=170)
                     + stacks(("red", 4, -98, 84), ("yellow", 3, 98, 86))
                     + medal(gilded("99", 30), 0, 64, "#0b3a44", 1.2)),
    "DominoDealer": ("#7444cc", crown() + fan(tile, "45 66", 24, y=-20, scale=1.24, reach=170)
                     + stacks(("green", 5, -92, 84), ("orange", 5, 92, 84), ("black", 2, 0, 102))),
    "Ceme": ("#6f9c1e", fan(tile, "14 13", 22, y=-58, scale=1.48, reach=170)
             + stacks(("blue", 5, -88, 84), ("white", 3, -28, 100))
             + medal(gilded("9", 40), 72, 64, "#1d3a12", 1.15)),
    "CemeAdu": ("#d23f1c", place(swords(-62), scale=1.25) + fan(tile, "36", 0, -66, 22, 1.15, -14)
                + fan(tile, "45", 0, 66, 22, 1.15, 14)
                + stacks(("black", 4, 0, 98))),
    "ThreeCardPokerPlayer": ("#c42f86", fan(card, "Qh Kh Ah", 20, y=-58, scale=1.18)
                             + stacks(("teal", 5, 86, 84), ("white", 3, 26, 100))
                             + medal(gilded("3", 40), -72, 66, "#4a0f34", 1.15)),
    "ThreeCardPokerDealer": ("#3c45b8", crown(-146, 0.9) + fan(card, "Qc Kc Ac", 20, y=-28, scale=1.04)
                             + stacks(("pink", 4, -92, 88), ("yellow", 4, 92, 88))
                             + medal(gilded("3", 40), 0, 76, "#141a52")),
    "CapsaPlayer": ("#1594c9", fan(card, "Qs Qh Qd", 9, y=-116, scale=0.72, reach=260)
                    + fan(card, "5c 6d 7s 8h 9c", 8, y=-46, scale=0.72, reach=270)
                    + fan(card, "10s 10d Kc Kh Kd", 8, y=34, scale=0.78, reach=270)),
    "CapsaDealer": ("#b5841c", crown(-132, 1.05) + fan(card, "2s 3h 4c 5d 6s 7h 8c 9d 10s Jh Qc Kd As", 9, y=-18,
                                                       scale=0.78, reach=120)
                    + stacks(("red", 4, -40, 94), ("black", 5, 36, 96))),
    "Baccarat": ("#8f1d4a", fan(card, "Kd 9s", 20, y=-62, scale=1.22)
                 + medal(place(word("P", 36, WHITE), x=2), -66, 68, "#2668cc", 1.1)
                 + medal(place(word("B", 36, WHITE), x=1), 66, 68, "#cf2a39", 1.1) + stacks(("green", 3, 0, 102))),
    "BaccaratDealer": ("#0e7462", laurel(-34) + crown(-146, 0.85) + fan(card, "Qs 8h", 18, y=-26)
                       + stacks(("blue", 4, -90, 92), ("red", 4, 90, 92))
                       + medal(place(word("B", 36, WHITE), x=1), 0, 78, "#cf2a39")),
    "PokerDealer": ("#2b5687", bow_tie(-150) + fan(card, "10s Js Qs Ks As", 13, y=-36, scale=0.98, reach=150)
                    + stacks(("red", 5, -84, 86), ("green", 3, -22, 100))
                    + place(chips.dealer_button(), x=72, y=80, scale=0.8)),
    "BigTwo": ("#9b2fc0", fan(card, "2d 2c 2h 2s", 16, y=-70, scale=1.05, reach=140)
               + ellipse(0, 104, 80, 18, glow(BLACK, 0.9))
               + place(gilded("2", 104), y=42, turn=-6)),
}


def make():
    for name, (colour, subject) in POSTERS.items():
        save(f"games/{name}", 300, 400, stage(name, colour, subject))
