"""The domino table's sound button in its six looks, and its prize button in each language, normal and pressed.

They look as the other tables' bars do: the sound button as a round icon button, the prize button as the jackpot's
pill, dark with a gold rim and a trophy before the word; since it holds no amount, a chevron after the word says that
it opens the prize list (down), or closes it (up, pressed).

The prize button's words are drawn from Noto Sans outlines (python3-fonttools), so the pictures need no font at run
time. Only making them anew needs the fonts and fontTools.
"""

from icons import STROKED
from svg import GOLD, GOLD_DARK, GOLD_LIGHT, circle, darker, edge, lighter, line, path, place, rect, save

FONTS = "/usr/share/fonts/"
LATIN = FONTS + "truetype/noto/NotoSans-Bold.ttf"
THAI = FONTS + "truetype/noto/NotoSansThai-Bold.ttf"
CJK = FONTS + "opentype/noto/NotoSansCJK-Bold.ttc"

# The button's word, as the language table has it ("^jackpot").
WORDS = {"en": "Jackpot", "id": "Jackpot", "cn": "奖池", "th": "แจ็กพอต", "vn": "Jackpot", "pt": "Jackpot"}
# The widest that a word may be, between the trophy and the chevron; a longer one is drawn smaller.
ROOM = 126
# The look's colours, as the scene's theme has them.
SURFACE_RAISED, SURFACE_SUNKEN, OUTLINE, TEXT = "#222e3f", "#0b111a", "#35455c", "#f4f1e9"


def _fonts():
    from fontTools.ttLib import TTCollection, TTFont

    latin, thai = TTFont(LATIN), TTFont(THAI)
    cjk = next(font for font in TTCollection(CJK).fonts if "SC" in font["name"].getDebugName(1))
    return [latin, thai, cjk]


def _outline(fonts, text, size):
    """The text as one path, centred on the origin, `size` units to the em, or less where it would pass `ROOM`."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    pieces, x = [], 0.0
    for character in text:
        font = next((font for font in fonts if ord(character) in font.getBestCmap()), fonts[0])
        name = font.getBestCmap().get(ord(character), ".notdef")
        glyphs, scale = font.getGlyphSet(), size / font["head"].unitsPerEm
        pieces.append((glyphs, name, x, scale))
        x += glyphs[name].width * scale
    fit = min(1.0, ROOM / x)
    width, outline = x * fit, ""
    for glyphs, name, left, scale in pieces:
        left, scale = left * fit, scale * fit
        pen = SVGPathPen(glyphs)
        # Font units go up; the picture's go down.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, left - width / 2, size * fit * 0.36)))
        outline += pen.getCommands()
    return outline


# What the picture is drawn larger than it is shown, and its size as drawn.
PRIZE_SCALE = 84 / 60
PRIZE_WIDTH, PRIZE_HEIGHT = round(190 * PRIZE_SCALE), 84


def _prize(fonts, word, pressed):
    """Drawn at 266 x 84 and shown at 190 x 60, as wide as every table's jackpot pill: a rim of 2.8 here is one of 2
    there. The trophy stands where the pill's does, 36 across and 12 in from its top left corner, as thick; the
    chevron keeps as far from the right end."""
    fill = darker(SURFACE_SUNKEN, 0.3) if pressed else SURFACE_SUNKEN
    rim = GOLD_DARK if pressed else GOLD
    half = PRIZE_WIDTH / 2
    return [
        rect(1.4 - half, -40.6, PRIZE_WIDTH - 2.8, 81.2, 40.6, fill, **edge(rim, 2.8)),
        place(line(STROKED["trophy"], rim, 2.2), x=12 * PRIZE_SCALE - half, y=12 * PRIZE_SCALE - 42,
              scale=36 / 24 * PRIZE_SCALE),
        path(_outline(fonts, word, 36), GOLD_LIGHT if not pressed else GOLD, transform="translate(5 0)"),
        place(line(STROKED["up" if pressed else "down"], rim, 2.6), x=half - 57, y=-18, scale=1.5),
    ]


def _sound(outline, look):
    """Drawn at 72 x 72 and shown at 60 x 60, as an icon button: a raised disc with a grey rim, a light icon."""
    disc = {"normal": SURFACE_RAISED, "over": lighter(SURFACE_RAISED, 0.12), "down": darker(SURFACE_RAISED, 0.3)}[look]
    rim = lighter(OUTLINE, 0.25) if look == "over" else OUTLINE
    scale = 1.55 if look == "down" else 1.68
    return [circle(0, 0, 34.8, disc, **edge(rim, 2.4)),
            place(line(outline, TEXT, 2.2), x=-12 * scale, y=-12 * scale, scale=scale)]


def make():
    for state in ("on", "off"):
        outline = STROKED[f"sound_{state}"]
        for look in ("normal", "over", "down"):
            save(f"sound/{state}_{look}", 72, 72, *_sound(outline, look))
    fonts = _fonts()
    for language, word in WORDS.items():
        for pressed in (False, True):
            save(f"prize/{language}_{'pressed' if pressed else 'normal'}", PRIZE_WIDTH, PRIZE_HEIGHT,
                 *_prize(fonts, word, pressed))


if __name__ == "__main__":
    make()
