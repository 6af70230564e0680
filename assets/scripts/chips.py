"""Chips (face on, lying and stacked), coins and the dealer's button. A chip's centre is left pale for its value: its
inner disc, of radius `INNER` in a chip 100 across, holds the longest denomination the tables show."""

import math

from cards import pip
from lettering import word
from svg import (BLACK, GILT, GOLD_DARK, INK, IVORY, WHITE, around, circle, darker, edge, lighter,
                 linear, path, place, save, star)

COLOURS = {"white": "#c9cfd8", "red": "#cf2a39", "blue": "#2668cc", "green": "#1c9455", "black": "#2a2f3a",
           "purple": "#7b45c4", "orange": "#ea7a1e", "teal": "#149ca6", "pink": "#dd4b96", "yellow": "#e2b21f"}

TILT = 0.5  # How far a lying chip's face is squashed.
THICKNESS = 12
INNER = 37


def _stripe_colour(name):
    return "#2a4a8c" if name == "white" else IVORY


def face(name):
    colour = COLOURS[name]
    stripe = path("M-8.5 -47.7A48.5 48.5 0 0 1 8.5 -47.7L7.4 -40.8A41.5 41.5 0 0 0 -7.4 -40.8Z", _stripe_colour(name))
    return (circle(0, 0, 49, linear(lighter(colour, 0.12), darker(colour, 0.15)), **edge(darker(colour, 0.45), 1.4))
            + around(8, stripe) + circle(0, 0, 39.5, darker(colour, 0.3))
            + circle(0, 0, INNER, linear(WHITE, lighter(colour, 0.8))))


def _rim(start, end):
    """The stretch of a lying chip's edge between two angles from the front."""
    (x1, y1), (x2, y2) = ((49 * math.sin(math.radians(a)), 49 * TILT * math.cos(math.radians(a))) for a in (start, end))
    arc = f"A49 {49 * TILT} 0 0"
    return f"M{x1:.1f} {y1:.1f}{arc} 0 {x2:.1f} {y2:.1f}v{THICKNESS}{arc} 1 {x1:.1f} {y1 + THICKNESS:.1f}Z"


def lying(name, spin=0, covered=False):
    colour = COLOURS[name]
    stripes = "".join(_rim(max(-90, angle - 10), min(90, angle + 10))
                      for angle in range(-90 - spin, 100, 45) if angle > -100)
    shading = linear((0, BLACK, 0.45), (0.35, BLACK, 0.03), (1, BLACK, 0.5), x2=1, y2=0)
    top = (circle(0, 0, 49, colour) if covered else place(face(name), turn=spin) + circle(0, 0, 24, colour)
           + pip("spade", 28, fill=IVORY))
    return (path(_rim(-90, 90), colour) + path(stripes, _stripe_colour(name))
            + path(_rim(-90, 90), shading, **edge(darker(colour, 0.6), 1)) + place(top, scale=(1, TILT)))


def stack(name, count):
    """Chips piled upwards from the origin."""
    return "".join(place(lying(name, level * 17 % 45, level < count - 1), y=-level * THICKNESS)
                   for level in range(count))


def coin(emblem, metal=GILT, shade=GOLD_DARK):
    return (circle(0, 0, 48, metal, **edge(darker(shade, 0.3), 2)) + circle(0, 0, 37, "none", **edge(shade, 3))
            + path("M-40 -14A42 42 0 0 1 14 -40A60 60 0 0 0 -40 -14Z", WHITE, fill_opacity=0.6) + emblem)


# Each currency server's coin, which its card on the server page, its money and its logo show.
SERVER_COINS = {
    "global": lambda: coin(pip("spade", 46, 0, -2, "#7d5612")),
    "casual": lambda: coin(path(star(27, 12), "#3c2378"), linear("#e6d8ff", "#a07fea"), "#6c49bb"),
    "usd": lambda: coin(word("$", 44, "#0d4a2b", 17), linear("#c6f5d9", "#4fbd82"), "#238553"),
}


def dealer_button():
    return (circle(0, 0, 48, linear(WHITE, "#ddd6c3"), **edge("#6f6650", 2))
            + circle(0, 0, 39, "none", **edge(GOLD_DARK, 4))
            + place(word("D", 38, INK, 24), x=2))


def make():
    for name in COLOURS:
        save(f"chips/{name}", 100, 100, face(name))
        save(f"chips/{name}_side", 100, 64, place(lying(name), y=-THICKNESS / 2))
        save(f"chips/{name}_stack", 100, 100, place(stack(name, 4), y=THICKNESS))
    save("chips/dealer", 100, 100, dealer_button())
    save("chips/coin", 100, 100, SERVER_COINS["global"]())
    save("chips/coin_casual", 100, 100, SERVER_COINS["casual"]())
    save("chips/coin_usd", 100, 100, SERVER_COINS["usd"]())
    for frame in range(12):
        width = max(0.12, abs(math.cos(math.pi * frame / 12)))
        save(f"poker/coin_{frame}", 100, 100, place(coin(path(star(26, 11), GOLD_DARK)), scale=(width, 1)))
