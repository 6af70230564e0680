"""The few characters that pictures need, as pen strokes 100 high, so that no picture depends on a font."""

from svg import GOLD, GOLD_DARK, GOLD_LIGHT, line, linear, place, save

# Each character's width and its strokes.
GLYPHS = {
    "0": (56, "M28 0C8 0 0 20 0 50S8 100 28 100S56 80 56 50S48 0 28 0Z"),
    "1": (26, "M0 17L24 0V100"),
    "2": (56, "M2 24C3 9 14 0 28 0C44 0 54 10 54 26C54 50 20 68 2 100H56"),
    "3": (56, "M3 17C7 6 16 0 28 0C42 0 52 9 52 23C52 38 40 47 24 47C44 47 56 57 56 73C56 90 44 100 28 100"
              "C14 100 4 93 0 81"),
    "4": (60, "M45 100V0L0 73H60"),
    "5": (56, "M50 0H10L5 46C12 40 20 38 28 38C45 38 56 50 56 68C56 87 45 100 27 100C14 100 5 94 1 84"),
    "6": (56, "M50 9C45 3 38 0 30 0C10 0 0 22 0 56C0 84 10 100 29 100C45 100 56 87 56 70C56 52 45 41 29 41"
              "C15 41 3 50 1 65"),
    "7": (56, "M0 0H56C38 28 24 60 20 100"),
    "8": (56, "M28 46C13 46 4 36 4 23S13 0 28 0S52 10 52 23S43 46 28 46C11 46 0 58 0 73S11 100 28 100"
              "S56 88 56 73S45 46 28 46Z"),
    "9": (56, "M6 91C11 97 18 100 26 100C46 100 56 78 56 44C56 16 46 0 27 0C11 0 0 13 0 30C0 48 11 59 27 59"
              "C41 59 53 50 55 35"),
    "A": (66, "M0 100L33 0L66 100M11 71H55"),
    "B": (56, "M0 47H27C43 47 51 37 51 23S43 0 27 0H0V100H29C47 100 56 89 56 74S47 47 27 47"),
    "D": (66, "M0 0V100H22C52 100 66 80 66 50S52 0 22 0Z"),
    "I": (0, "M0 0V100"),
    "J": (46, "M22 0H46V72C46 90 37 100 23 100C10 100 2 92 0 79"),
    "K": (58, "M0 0V100M54 0L0 62M22 40L58 100"),
    "M": (84, "M0 100V0L42 74L84 0V100"),
    "N": (66, "M0 100V0L66 100V0"),
    "P": (56, "M0 100V0H28C46 0 56 11 56 28S46 57 28 57H0"),
    "Q": (64, "M31 0C10 0 0 20 0 49S10 98 31 98S62 78 62 49S52 0 31 0ZM35 72L64 106"),
    "R": (58, "M0 100V0H28C45 0 54 11 54 26S45 53 28 53H0M28 53L58 100"),
    "$": (56, "M52 24C48 14 40 10 28 10C14 10 4 17 4 29C4 56 54 42 54 70C54 83 43 90 28 90C15 90 5 85 1 74"
              "M28 -6V106"),
}

# Runs over a character's height; a straight stroke has no box of its own to measure a gradient by.
GILT_INK = linear(GOLD_LIGHT, GOLD, GOLD_DARK, gradientUnits="userSpaceOnUse", y1=-10, y2=125)


def word(text, height, colour, weight=19, gap=32):
    """Text centred on the origin. `weight` and `gap` are in hundredths of its height."""
    width = sum(GLYPHS[character][0] + gap for character in text) - gap
    x, strokes = -width / 2, []
    for character in text:
        advance, outline = GLYPHS[character]
        strokes.append(place(line(outline, colour, weight), x=x, y=-50))
        x += advance + gap
    return place(*strokes, scale=height / 100)


def gilded(text, height, gap=32):
    return word(text, height, "#3a2606", 31, gap) + word(text, height, GILT_INK, 20, gap)


def make():
    for digit in "0123456789":
        save(f"digits/{digit}", 48, 72, gilded(digit, 52))
