"""Domino tiles, 64 x 128, standing with the lower half on top."""

from svg import (GILT, GOLD, GOLD_DARK, INK, RED, WHITE, circle, edge, line, linear, path, place, radial, rect,
                 save, star)

_CORNERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
DOTS = [[], [(0, 0)], [(1, -1), (-1, 1)], [(1, -1), (0, 0), (-1, 1)], _CORNERS, _CORNERS + [(0, 0)],
        _CORNERS + [(-1, 0), (1, 0)]]


def _half(count):
    radius = 11 if count == 1 else 6.8
    colour = RED if count in (1, 4) else INK
    return "".join(circle(column * 14.5, row * 16.5, radius, colour) for column, row in DOTS[count])


def _body(fill, side):
    return rect(-31.5, -63.5, 63, 127, 9, side, **edge("#4d4535", 1)) + rect(-31, -63, 62, 122, 8.5, fill)


def tile(top, bottom):
    return (_body(linear(WHITE, "#f1e9d3"), "#c2b48f") + line("M-24 -2H24", "#94866a", 2)
            + circle(0, -2, 3.2, GILT, **edge(GOLD_DARK, 0.6)) + place(_half(top), y=-32.5)
            + place(_half(bottom), y=28.5))


def back():
    emblem = path(star(19, 7, 4), GILT) + circle(0, 0, 13, "none", **edge(GOLD, 1))
    return (_body(radial("#2c5296", "#13264d", r=0.8), "#c2b48f")
            + rect(-25, -57, 50, 110, 5, "none", **edge(GOLD, 1.4))
            + place(emblem, y=-2) + "".join(place(path(star(7, 2.6, 4), GOLD), y=y) for y in (-38, 34)))


def folded_back():
    """The back of a folded hand's tile: the same back in the colours of the night, so that it reads as out of play
    while it stays whole and opaque."""
    dull = "#8a7648"
    emblem = path(star(19, 7, 4), dull) + circle(0, 0, 13, "none", **edge(dull, 1))
    return (_body(radial("#1c2638", "#0b111d", r=0.8), "#6b6350")
            + rect(-25, -57, 50, 110, 5, "none", **edge(dull, 1.4))
            + place(emblem, y=-2) + "".join(place(path(star(7, 2.6, 4), dull), y=y) for y in (-38, 34)))


def make():
    for low in range(7):
        for high in range(low, 7):
            save(f"tiles/{low}_{high}", 64, 128, tile(low, high))
    save("tiles/back", 64, 128, back())
    save("tiles/back_folded", 64, 128, folded_back())
