"""The domino table's sound button in its six looks, and its prize button in each language, normal and pressed.

The prize button's words are drawn from Noto Sans outlines (python3-fonttools), so the pictures need no font at run
time. Only making them anew needs the fonts and fontTools.
"""

from icons import STROKED
from svg import GOLD, GOLD_DARK, GOLD_LIGHT, INK, WHITE, circle, darker, edge, lighter, line, linear, path, place, rect, save

FONTS = "/usr/share/fonts/"
LATIN = FONTS + "truetype/noto/NotoSans-Bold.ttf"
THAI = FONTS + "truetype/noto/NotoSansThai-Bold.ttf"
CJK = FONTS + "opentype/noto/NotoSansCJK-Bold.ttc"

# The button's word, as the language table has it ("^jackpot").
WORDS = {"en": "JACKPOT", "id": "JACKPOT", "cn": "奖池", "th": "แจ็กพอต", "vn": "JACKPOT", "pt": "JACKPOT"}
# The widest that a word may be; a longer one is drawn smaller.
ROOM = 190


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


def _prize(fonts, word, pressed):
    face = linear(darker(GOLD, 0.25), darker(GOLD_DARK, 0.3)) if pressed else linear(GOLD_LIGHT, GOLD, GOLD_DARK)
    drop = 2 if pressed else 0
    return [
        rect(-117, -38, 234, 80, 40, darker(INK, 0.4)),
        rect(-115, -40 + drop, 230, 76, 38, face, **edge(GOLD_LIGHT if not pressed else GOLD_DARK, 2)),
        rect(-107, -32 + drop, 214, 60, 30, INK, **edge(darker(GOLD_DARK, 0.2), 1.5)),
        path(_outline(fonts, word, 40), GOLD_LIGHT if not pressed else GOLD, transform=f"translate(0 {-1 + drop})"),
    ]


def _sound(outline, look):
    rim, disc, ink = {
        "normal": (GOLD_DARK, darker(INK, 0.1), WHITE),
        "over": (GOLD_LIGHT, lighter(INK, 0.18), GOLD_LIGHT),
        "down": (GOLD, darker(GOLD_DARK, 0.35), GOLD_LIGHT),
    }[look]
    scale = 1.9 if look == "down" else 2
    return [circle(0, 0, 34, disc, **edge(rim, 3)), place(line(outline, ink, 2.2), x=-12 * scale, y=-12 * scale,
                                                           scale=scale)]


def make():
    for state in ("on", "off"):
        outline = STROKED[f"sound_{state}"]
        for look in ("normal", "over", "down"):
            save(f"sound/{state}_{look}", 72, 72, *_sound(outline, look))
    fonts = _fonts()
    for language, word in WORDS.items():
        for pressed in (False, True):
            save(f"prize/{language}_{'pressed' if pressed else 'normal'}", 240, 84,
                 *_prize(fonts, word, pressed))


if __name__ == "__main__":
    make()
