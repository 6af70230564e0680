"""The picture of a player who has none, eight portraits and the dealer's. They are square; the seat crops them round."""

from svg import GOLD, INK, WHITE, circle, darker, edge, ellipse, lighter, line, linear, mirrored, path, rect, save

SHOULDERS = "M-42 50Q-40 26 -12 22H12Q40 26 42 50Z"

# Hair behind the head, and over it.
CROP = ("", "M-19 -8Q-25 -36 0 -36Q25 -37 19 -8Q17 -20 11 -23Q-4 -17 -15 -22Z")
QUIFF = ("", "M-19 -8Q-24 -28 -13 -32Q0 -44 21 -34Q21 -20 19 -8L15 -21Q0 -26 -15 -21Z")
LONG = ("M0 -36C-30 -36 -23 -4 -29 26H29C23 -4 30 -36 0 -36Z",
        "M-20 -6Q-22 -33 0 -33Q22 -33 20 -6Q14 -16 7 -24Q-4 -12 -20 -6Z")
BOB = ("M0 -36C-28 -36 -29 0 -23 14H23C29 0 28 -36 0 -36Z", "M-20 -14Q-18 -33 0 -33T20 -14Q0 -18 -20 -14Z")
BUN = ("M0 -47A10 10 0 1 0 0.1 -47Z", "M-19 -5Q-24 -33 0 -33T19 -5Q14 -20 0 -24Q-14 -20 -19 -5Z")

GLASSES = mirrored(circle(8.5, -7, 6.5, "none", **edge(INK, 1.6))) + line("M-2 -8H2", INK, 1.6)
SHADES = mirrored(path("M0 -12H18Q18 0 9 0Q2 0 1.5 -9H0Z", INK))
EARRINGS = mirrored(circle(18.5, 4, 2.6, GOLD))
BEARD = path("M-18 -3Q-14 6 -7 4Q0 2 7 4Q14 6 18 -3Q18 21 0 21T-18 -3Z", "#2a1d16") + line("M-5 9Q0 12 5 9", WHITE, 1.8)
HAT = (path("M-18 -22L-15 -40Q0 -36 15 -40L18 -22Z", "#2b303b") + rect(-18, -27, 36, 5, 0, GOLD)
       + ellipse(0, -20, 30, 4, INK))
BOW_TIE = mirrored(path("M0 30L-11 24V36Z", "#b52a3c")) + circle(0, 30, 2.6, "#7d1826")

# Wall, skin, hair colour, hair style, jacket, accessory.
PORTRAITS = [
    ("#2f74c9", "#f1c7a0", "#2a1d16", QUIFF, "#1b2638", ""),
    ("#c4456f", "#f6d3b3", "#1c1720", LONG, "#f0e7d8", EARRINGS),
    ("#23935c", "#9c6642", "#17120f", CROP, "#e9e2d2", BEARD),
    ("#d98a2b", "#e9b98d", "#3d2217", BOB, "#1f5a63", GLASSES),
    ("#7d52c7", "#dca77a", "#17120f", CROP, "#20242e", SHADES),
    ("#149ca6", "#b57a50", "#1c1412", BUN, "#b52a3c", EARRINGS),
    ("#a8323c", "#efc4a0", "#c9ccd2", CROP, "#39404f", HAT),
    ("#3e5a8f", "#f8d9bd", "#d29a43", LONG, "#1f6b4c", SHADES),
]


def portrait(wall, skin, hair, style, jacket, accessory):
    behind, over = style
    return (rect(-50, -50, 100, 100, 0, linear(lighter(wall, 0.15), darker(wall, 0.35)))
            + (path(behind, hair) if behind else "") + path(SHOULDERS, jacket) + path("M-13 22L0 47L13 22Z", WHITE)
            + path("M-8 10V23L0 33L8 23V10Z", darker(skin, 0.14)) + mirrored(circle(18, -4, 4, darker(skin, 0.07)))
            + ellipse(0, -6, 18, 23, skin)
            + mirrored(ellipse(7.5, -6.5, 1.8, 2.2, INK), line("M4 -12Q8 -14 12 -12", darker(hair, 0.2), 1.5))
            + line("M0 -3L-1.5 2H1", darker(skin, 0.22), 1.2) + line("M-5.5 7.5Q0 11.5 5.5 7.5", "#9c3f38", 1.8)
            + path(over, hair) + accessory)


def make():
    save("avatars/default", 100, 100, rect(-50, -50, 100, 100, 0, linear("#3c4e68", "#1e2939")),
         circle(0, -10, 19, "#93a3ba"), path("M-36 50Q-34 15 0 15T36 50Z", "#93a3ba"))
    for index, features in enumerate(PORTRAITS):
        save(f"avatars/{index}", 100, 100, portrait(*features))
    save("avatars/dealer", 100, 100, portrait("#1f5a48", "#f1c7a0", "#2a1d16", BUN, INK, EARRINGS + BOW_TIE))
