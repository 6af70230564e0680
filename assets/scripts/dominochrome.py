"""The domino table's sound button in its six looks, and its prize button's fold mark in each language, normal and
pressed.

The sound button looks as the other tables' bars do, a round icon button. The prize button is the jackpot's pill of
every table, with the jackpot's name in the pill's own text; where the other tables name the amount, a chevron says
that it opens the prize list (down) or closes it (up, pressed). The table picks the chevron's picture by language;
since the word is the pill's text, the pair is the same in every language.
"""

from icons import STROKED
from svg import GOLD, circle, darker, edge, lighter, line, place, save

LANGUAGES = ("en", "id", "cn", "th", "vn", "pt")
# The look's colours, as the scene's theme has them.
SURFACE_RAISED, OUTLINE, TEXT = "#222e3f", "#35455c", "#f4f1e9"


def _fold(pressed):
    """Drawn at 48 x 48, as the icons are, and shown at 32 x 32: the chevron in the jackpot's gold."""
    return [place(line(STROKED["up" if pressed else "down"], GOLD, 2.6), x=-24, y=-24, scale=2)]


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
    for language in LANGUAGES:
        for pressed in (False, True):
            save(f"prize/{language}_{'pressed' if pressed else 'normal'}", 48, 48, *_fold(pressed))


if __name__ == "__main__":
    make()
