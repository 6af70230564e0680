"""White icons on a grid of 24, to be tinted where they are used."""

from svg import WHITE, edge, line, mirrored, path, place, polar, polygon, save, star


def _ring(x, y, radius):
    return f"M{x - radius:g} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _gear():
    profile = [(7.4, -16), (10, -10), (10, 10), (7.4, 16)]
    points = (polar(radius, tooth * 45 + angle) for tooth in range(8) for radius, angle in profile)
    return polygon((x + 12, y + 12) for x, y in points) + _ring(12, 12, 3)


DISC = _ring(12, 12, 9.5)
CHAIR = "M4.5 3.5L6 14.5H15Q16.5 14.5 16.5 16V21M6 14.5L5 21"
SPEAKER = "M3 9.5H6.5L11.5 5V19L6.5 14.5H3Z"
EYE = "M2 12Q6 5.5 12 5.5T22 12Q18 18.5 12 18.5T2 12Z" + _ring(12, 12, 2.8)
TURN_BACK = "M4 12A8.3 8.3 0 1 0 6.5 6L3.5 9M3.5 4V9H8.5"

STROKED = {
    "menu": "M4 6H20M4 12H20M4 18H20",
    "close": "M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5",
    "back": "M20 12H4M11 5L4 12L11 19",
    "forward": "M4 12H20M13 5L20 12L13 19",
    "left": "M15 4.5L7.5 12L15 19.5",
    "right": "M9 4.5L16.5 12L9 19.5",
    "up": "M4.5 15L12 7.5L19.5 15",
    "down": "M4.5 9L12 16.5L19.5 9",
    "exit": "M14 4H18Q20 4 20 6V18Q20 20 18 20H14M14.5 12H3.5M8 7.5L3.5 12L8 16.5",
    "stand": CHAIR + "M17.5 11V3M14 6.5L17.5 3L21 6.5",
    "sit": CHAIR + "M15 2.5V10.5M11.5 7L15 10.5L18.5 7",
    "sound_on": SPEAKER + "M15 9Q17 12 15 15M18 6Q22.8 12 18 18",
    "sound_off": SPEAKER + "M16 9.5L21 14.5M21 9.5L16 14.5",
    "chat": "M6 4H18Q21 4 21 7V14Q21 17 18 17H11L6.5 21V17H6Q3 17 3 14V7Q3 4 6 4ZM8 8.7H16M8 12.4H13",
    "send": "M21 3L14.5 21L10.5 13.5L3 9.5ZM21 3L10.5 13.5",
    "help": DISC + "M9 9.4C9.4 6 15 6.2 15 9.5C15 11.6 12 11.6 12 13.6M12 17v0.1",
    "info": DISC + "M12 11V17M12 7.3v0.1",
    "warning": "M12 3L22 20H2ZM12 9.5V13.7M12 16.9v0.1",
    "plus": "M12 4.5V19.5M4.5 12H19.5",
    "minus": "M4.5 12H19.5",
    "check": "M4.5 12.5L9.5 17.5L19.5 6.5",
    "coin": DISC + "M14.8 9.2C14 7.4 9.3 7.4 9.3 10S14.8 11.4 14.8 14S10 16.6 9.2 14.8M12 6V7.6M12 16.4V18",
    "chip": DISC + _ring(12, 12, 4.5) + "M12 3V7M12 17V21M3 12H7M17 12H21",
    "wallet": "M18 7.5V4H5.5Q3 4 3 6V18Q3 20 5 20H19Q21 20 21 18V9.5Q21 8 19 8H5Q3 8 3 6M16.5 14h0.1",
    "user": _ring(12, 7.5, 4) + "M4.5 20.5Q5 14.5 12 14.5T19.5 20.5",
    "users": _ring(9, 8, 3.5) + "M2.5 20Q3 14.5 9 14.5T15.5 20M16 4.8C19.5 6 19.5 10 16 11.2M18.3 15Q21.3 16.3 21.5 20",
    "lock": "M6.5 10.5H17.5Q19.5 10.5 19.5 12.5V19Q19.5 21 17.5 21H6.5Q4.5 21 4.5 19V12.5Q4.5 10.5 6.5 10.5Z"
            "M8 10.5V7A4 4 0 0 1 16 7V10.5M12 14.7V16.8",
    "globe": DISC + "M2.5 12H21.5M12 2.5C6.5 8 6.5 16 12 21.5C17.5 16 17.5 8 12 2.5",
    "eye": EYE,
    "eye_off": EYE + "M4 3.5L20 20.5",
    "trophy": "M7 3.5H17V9A5 5 0 0 1 7 9ZM7 5.5H3Q3 11 7.5 11M17 5.5H21Q21 11 16.5 11M12 14V20M7.5 20.5H16.5",
    "history": TURN_BACK + "M12.3 8V12.4L15.3 14.2",
    "undo": TURN_BACK,
    "refresh": "M20 12A8.3 8.3 0 1 1 17.5 6L20.5 9M20.5 4V9H15.5",
    "repeat": "M4 11Q4 6.5 8 6.5H20M17 3L20.5 6.5L17 10M20 13Q20 17.5 16 17.5H4M7 14L3.5 17.5L7 21",
    "gear": _gear(),
    "emoji": DISC + "M8 14.3Q12 18.7 16 14.3M9 9V10M15 9V10",
    # A portrait in its frame: the player's picture.
    "portrait": "M5.5 3H18.5Q20.5 3 20.5 5V19Q20.5 21 18.5 21H5.5Q3.5 21 3.5 19V5Q3.5 3 5.5 3Z" + _ring(12, 10, 3.3)
                + "M7 20.5Q7.5 15.8 12 15.8T17 20.5",
    # A field of text with the typing caret: a name to write.
    "rename": "M10.5 7.5H4.5Q2.5 7.5 2.5 9.5V14.5Q2.5 16.5 4.5 16.5H10.5M18.5 7.5H19.5Q21.5 7.5 21.5 9.5V14.5"
              "Q21.5 16.5 19.5 16.5H18.5M6 12H9M14.5 4.5V19.5M12 4H17M12 20H17",
    "palette": "M12 2.5A9.5 9.5 0 0 0 12 21.5C15.5 21.5 12 16 16 16H17.5Q21.5 16 21.5 11.5C21.5 6.5 17 2.5 12 2.5Z"
               "M7 12.5h0.1M8.6 8h0.1M13 6.7h0.1M16.8 9.8h0.1",
    "clock": DISC + "M12 6.5V12L15.8 14.2",
    "search": _ring(10.5, 10.5, 7) + "M15.8 15.8L21 21",
    "filter": "M3.5 6H20.5M7 12H17M10 18H14",
    "list": "M9 6H21M9 12H21M9 18H21M3.8 6h0.1M3.8 12h0.1M3.8 18h0.1",
    "grid": "M4 4H10V10H4ZM14 4H20V10H14ZM4 14H10V20H4ZM14 14H20V20H14Z",
    "home": "M3 11.5L12 3.5L21 11.5M5.5 10V20.5H10V15H14V20.5H18.5V10",
    "mail": "M3 5.5H21V18.5H3ZM3.5 6.5L12 13L20.5 6.5",
    "phone": "M8 2.5H16Q18 2.5 18 4.5V19.5Q18 21.5 16 21.5H8Q6 21.5 6 19.5V4.5Q6 2.5 8 2.5ZM11 18H13",
    "gift": "M3 8H21V12H3ZM5 12V21H19V12M12 8V21M12 8C5 8 6.5 0 12 7C17.5 0 19 8 12 8",
    "trash": "M4 6.5H20M9 6V3.5H15V6M6 6.5L7 20.5H17L18 6.5M10.2 10.5V16.5M13.8 10.5V16.5",
    "cards": "M10 3.5L20.5 5.5L17.8 20.5L7.3 18.5ZM6.5 6L3 7L5 16.5",
    "shield": "M12 2.5L20 5.5V12Q20 18.5 12 21.5Q4 18.5 4 12V5.5ZM8.5 12L11 14.5L15.5 9.5",
    "tv": "M3 7.5H21V20H3ZM8 3L12 7L16 3",
    "swords": "M4 4L18.5 18.5M20 4L5.5 18.5M14 19L19 14M5 14L10 19M18.5 18.5L20.5 20.5M5.5 18.5L3.5 20.5",
}

FILLED = {
    "crown": "M4.5 16L2.5 7L8 11L12 4.5L16 11L21.5 7L19.5 16ZM5 19.3H19V19.8H5Z",
    "play": "M7.5 4.5L19.5 12L7.5 19.5Z",
    "bolt": "M13.5 2.5L5 13.5H11.5L10.5 21.5L19 10.5H12.5Z",
}


def _laurel():
    """A wreath of two leafy branches, open at the top: a round won."""
    radius = 7.2
    stem = line("M{:.2f} {:.2f}A{r} {r} 0 0 1 {:.2f} {:.2f}".format(*polar(radius, 186), *polar(radius, 312), r=radius),
                WHITE, 1.5)

    def leaf(length, width):
        return path(f"M0 {-length}Q{width} 0 0 {length}Q{-width} 0 0 {-length}Z", WHITE)

    leaves = [place(leaf(3, 1.9), x=x, y=y, turn=degrees + 50)
              for degrees in (200, 230, 260, 290) for x, y in [polar(radius + 1.2, degrees)]]
    end_x, end_y = polar(radius + 0.3, 318)
    leaves.append(place(leaf(2.8, 1.8), x=end_x, y=end_y - 1.6, turn=12))
    return place(mirrored(stem, *leaves), x=12, y=11.4)


def make():
    def icon(name, figure):
        save(f"icons/{name}", 48, 48, place(figure, scale=2), centred=False)

    for name, outline in STROKED.items():
        icon(name, line(outline, WHITE, 3.2 if name == "check" else 2.2))
    for name, outline in FILLED.items():
        icon(name, path(outline, WHITE, **edge(WHITE, 1.5)))
    icon("star", place(path(star(10, 4.6), WHITE, **edge(WHITE, 1.5)), x=12, y=12.8))
    icon("laurel", _laurel())
