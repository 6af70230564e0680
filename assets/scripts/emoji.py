"""Twenty-five emoji in four poses each. Every feature is a function of the pose `t`, from 0 (at rest) to 1."""

from cards import pip
from lettering import word
from svg import RED, WHITE, circle, edge, ellipse, line, linear, mirrored, path, place, radial, rect, save, star

POSES = 4
BROWN, WATER, TONGUE = "#54300c", "#55b9f5", "#f0606e"
YELLOW, ANGRY, SICK, COLD, DEVIL = (("#ffe566", "#f5a623"), ("#ff9a62", "#dc3226"), ("#c9e86b", "#63a636"),
                                    ("#bfe8ff", "#4f95e0"), ("#c79bff", "#7440c4"))


def head(skin=YELLOW):
    return circle(0, 0, 40, radial(skin[0], skin[0], skin[1], cx=0.45, cy=0.33, r=0.7), **edge(skin[1], 1.2))


def eyes(figure):
    return mirrored(place(figure, x=14, y=-8))


def stroke(outline):
    return line(outline, BROWN, 3.6)


def dot(t=0):
    return ellipse(0, 0, 4.2, 6.2 - 4 * t, BROWN)


def wide(x=0, y=0):
    return circle(0, 0, 9.5, WHITE, **edge(BROWN, 1)) + circle(x, y, 4.2, BROWN)


def smile(depth):
    return stroke(f"M-17 13Q0 {13 + depth:g} 17 13")


def frown(depth):
    return stroke(f"M-13 23Q0 {23 - depth:g} 13 23")


def laugh(t):
    return (path(f"M-22 8H22Q21 {28 + 5 * t:g} 0 {28 + 5 * t:g}T-22 8Z", BROWN) + path("M-19 10H19L17 15.5H-17Z", WHITE)
            + ellipse(0, 23.5 + 4.5 * t, 9, 3.6, TONGUE))


def gape(size):
    return ellipse(0, 20, size * 0.8, size, BROWN)


def drop(x, y, size=1, turn=0):
    return place(path("M0 -9Q7 1 6 4A6.2 6.2 0 0 1 -6 4Q-7 1 0 -9Z", WATER, **edge(WHITE, 0.8)), x=x, y=y, scale=size,
                 turn=turn)


def teeth():
    return (rect(-20, 11, 40, 15, 7, WHITE, **edge(BROWN, 2.4))
            + line("M-10 12V25M0 12V25M10 12V25M-19 18.5H19", BROWN, 1.3))


def blush(t):
    return mirrored(ellipse(24, 6, 8, 5.5, TONGUE, fill_opacity=0.35 + 0.45 * t))


HAPPY, SHUT, SQUEEZED = stroke("M-7 2Q0 -8 7 2"), stroke("M-7 0Q0 6 7 0"), stroke("M6 -6L-6 0L6 5")
CROSS_BROW, SAD_BROW = stroke("M-8 -7L9 -14"), stroke("M-6 -15L9 -9")
SHADES = (mirrored(path("M2 -16H34Q34 3 19 3Q4 3 2 -11H0V-16Z", "#171c26"))
          + line("M-26 -11L-20 -3M10 -11L16 -3", WHITE, 2, 0.5))

FACES = [
    lambda t: head() + eyes(dot()) + smile(14 + 8 * t),
    lambda t: head() + eyes(HAPPY) + laugh(t),
    lambda t: head() + eyes(SQUEEZED) + laugh(t) + mirrored(drop(33 + 5 * t, 2 + 5 * t, 1.1, -45)),
    lambda t: (head() + place(dot(), x=-14, y=-8) + place(HAPPY if t > 0.5 else dot(t), x=14, y=-8)
               + stroke("M-15 16Q4 28 19 10")),
    lambda t: head() + eyes(pip("heart", 21 + 7 * t, fill=RED)) + laugh(0),
    lambda t: head() + place(SHADES, y=-3 * t) + stroke("M-12 19Q6 26 18 13"),
    lambda t: head() + eyes(dot(t)) + rect(-8, 16, 16, 15 + 6 * t, 7, TONGUE) + stroke("M-18 13Q0 22 18 13"),
    lambda t: (head() + eyes(HAPPY) + stroke("M-3 11Q9 14 0 18Q9 22 -3 25")
               + pip("heart", 17 + 8 * t, 24 + 8 * t, 18 - 8 * t)),
    lambda t: head() + blush(t) + eyes(SHUT) + stroke("M-9 17Q0 24 9 17"),
    lambda t: head() + eyes(place(path(star(12 + 2 * t, 5.5), "#e0501a"), turn=20 * t)) + laugh(t),
    lambda t: (head() + "".join(place(word("$", 19 + 4 * t, "#15743f", 17), x=x, y=-11) for x in (-14, 14)) + laugh(0)
               + rect(-8, 20, 16, 15 + 5 * t, 6, "#2fae66")),
    lambda t: (head() + eyes(dot()) + stroke(f"M-22 -19H-8M7 {-21 - 3 * t:g}Q15 {-27 - 3 * t:g} 23 -20M-9 17L11 20")
               + line("M-20 37V27M-18 34L4 29M-17 39H-7", "#d98612", 7.5)),
    lambda t: head() + eyes(stroke("M-7 0H7")) + stroke(f"M{-14 + 4 * t:g} 19H{14 - 4 * t:g}"),
    lambda t: head() + place(wide(4 - 8 * t, -4), x=-14, y=-8) + place(wide(4 - 8 * t, -4), x=14, y=-8) + frown(3),
    lambda t: head() + eyes(wide() + stroke(f"M-6 {-15 - 2 * t:g}Q1 -21 8 -14")) + gape(7 + 4 * t),
    lambda t: head(COLD) + eyes(wide(0, t) + SAD_BROW) + place(teeth(), x=3 * t - 1.5),
    lambda t: head() + eyes(dot() + SAD_BROW) + frown(10 + 7 * t),
    lambda t: head() + mirrored(rect(10, -5, 10, 30 + 12 * t, 4, WATER)) + eyes(SHUT + SAD_BROW) + gape(8 + 2 * t),
    lambda t: head() + eyes(dot()) + teeth() + drop(29, -24 + 12 * t, 1.3),
    lambda t: head(ANGRY) + eyes(place(dot(0.3), CROSS_BROW, y=2 + 2 * t)) + frown(12 + 5 * t),
    lambda t: (mirrored(path("M16 -34Q30 -36 33 -47Q43 -32 33 -19Z", DEVIL[1])) + head(DEVIL)
               + eyes(dot(0.4) + CROSS_BROW)
               + smile(16 + 8 * t)),
    lambda t: (head(SICK) + eyes(SQUEEZED)
               + stroke(f"M-17 20Q-11 {13 + 12 * t:g} -6 20T6 20T17 20")),
    lambda t: head() + eyes(place(stroke("M-6 -6L6 6M6 -6L-6 6"), turn=35 * t)) + gape(7),
    lambda t: (head() + eyes(SHUT) + gape(4 + 3 * t)
               + place(line("M0 0H11L0 12H11M15 -9H22L15 -1H22", "#2f74c9", 3.2), x=20, y=-30 - 5 * t)),
    lambda t: (head() + eyes(HAPPY) + smile(22) + place(
        path("M-20 0L-25 -20L-11 -11L0 -23L11 -11L25 -20L20 0Z", linear("#ffd65a", "#d98612"), **edge("#8a5a10", 1.5))
        + circle(0, -7, 3, RED), y=-24, turn=-8 + 16 * t)),
]


def make():
    for index, face in enumerate(FACES):
        for pose in range(POSES):
            t = pose / (POSES - 1)
            sway = 6 * t if index % 2 else -6 * t
            save(f"emoji/{index}_{pose}", 100, 100, place(face(t), y=3 - 2 * t, turn=sway))
