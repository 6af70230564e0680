"""Rooms, tables, logos and the lights that draw the eye."""

from cards import pip
from chips import SERVER_COINS
from lettering import GILT_INK, word
from svg import (BLACK, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, WHITE, around, circle, darker, edge, glow, lighter,
                 line,
                 linear, path, place, polar, radial, rect, save, star)

ROOMS = {"midnight": "#1d2c44", "wine": "#40192a", "forest": "#143530"}
CLOTHS = {"green": "#16804f", "blue": "#1b62a6", "red": "#9a2433", "purple": "#5c3a9e", "teal": "#11777f",
"slate": "#46546a"}


def room(colour):
    return (rect(0, 0, 1280, 720, 0, colour)
            + rect(0, 0, 1280, 720, 0, radial((0, "#05080d", 0), (0.55, "#05080d", 0.45), (1, "#05080d", 0.92),
                                              cy=0.42, r=0.75)))


def _table(corner, inset, fill, drop=0, **style):
    """The table's outline drawn `inset` within its edge: a rounded rectangle whose outer corners have the radius
    `corner`, each outline within it round the same centres as far as it can."""
    height = 480 - 2 * inset
    return rect(-550 + inset, -244 + inset + drop, 1100 - 2 * inset, height, max(corner - inset, 16), fill, **style)


def felt(colour, corner=240, rail=29):
    """The cloth inside a padded rail; a stadium by default, a rounded rectangle with a smaller `corner`. A narrower
    `rail` leaves more of the table to the cloth, each line of the rail drawn as much nearer the edge."""
    def outline(inset, fill, drop=0, **style):
        return _table(corner, inset, fill, drop, **style)

    shine = rail * 13 / 29
    shadow = "".join(outline(-spread, BLACK, 4, fill_opacity=0.13) for spread in (10, 7, 4, 1))
    rail_art = (outline(0, linear("#4a3a33", "#2a1f1c", "#1b1413"), **edge("#0b0807", 2))
                + "".join(outline(shine, "none", **edge("#ffe9cf", width * rail / 29, 0.035)) for width in (18, 11, 5))
                + outline(rail, linear(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, GOLD, GOLD_DARK, x2=1, y2=0.3)))
    cloth = outline(rail + 4, radial(lighter(colour, 0.08), darker(colour, 0.14), darker(colour, 0.52), cy=0.47,
                                     r=0.62), id="cloth")
    rail_shadow = "".join(outline(rail + 4 + width / 2, "none", **edge(BLACK, width, 0.09)) for width in (4, 9, 15, 22))
    return shadow + rail_art + cloth + rail_shadow + outline(rail + 63, "none", **edge(GOLD_LIGHT, 1.5, 0.16))


def mark(metal=GILT):
    """A spade in a nimbus."""
    rays = around(12, path("M0 -52L3.2 -42H-3.2Z", metal), place(circle(0, -45, 1.5, metal), turn=15))
    return rays + circle(0, 0, 37, "#0d141f", **edge(metal, 3.5)) + pip("spade", 46, 0, -2, metal)


def logo(emblem, ink=GILT_INK):
    return place(emblem, x=-163) + place(word("NIMBRA", 48, ink, 14, 56), x=60)


def spinner():
    def segment(step):
        (x1, y1), (x2, y2) = polar(42, step * 10), polar(42, step * 10 + 10)
        return path(f"M{x1:.2f} {y1:.2f}A42 42 0 0 1 {x2:.2f} {y2:.2f}", "none", **edge(GOLD, 9, (step + 1) / 30))

    return "".join(map(segment, range(30))) + circle(*polar(42, 300), 4.5, GOLD)


def rays(radius, colour, opacity, count=14):
    beam = path(f"M0 0L{-radius * 0.11:g} {-radius}H{radius * 0.11:g}Z", linear((0, colour, 0), (1, colour, opacity)))
    return around(count, beam)


def sparkle(size):
    return circle(0, 0, size, glow(GOLD_LIGHT, 0.7)) + path(star(size, size * 0.17, 4), "#fffbea")


def ribbon():
    tail = path("M-130 -20H-198L-180 10L-198 40H-130Z", linear(GOLD_DARK, darker(GOLD_DARK, 0.35)))
    return (tail + place(tail, scale=(-1, 1)) + rect(-160, -40, 320, 66, 6, GILT, **edge(GOLD_LIGHT, 2))
            + line("M-150 -33H150M-150 19H150", GOLD_DARK, 1.2))


def logos():
    save("logos/mark", 110, 110, mark())
    save("logos/wordmark", 320, 64, word("NIMBRA", 48, GILT_INK, 14, 56))
    save("logos/nimbra", 440, 110, logo(mark()))
    # Each server's logo carries that server's own coin, as its card on the server page shows it.
    for server, coin in SERVER_COINS.items():
        save(f"logos/{server}", 440, 110, logo(mark() + place(coin(), x=33, y=33, scale=0.42)))


def make():
    for name, colour in ROOMS.items():
        save(f"rooms/{name}", 1280, 720, room(colour), centred=False)
    for name, colour in CLOTHS.items():
        save(f"felts/{name}", 1120, 500, felt(colour))
        # The banker tables' felt stands four rows of seats on its cloth between the bars: its rail is narrower and
        # its corners tighter, so that the cloth is taller and a plate stands whole on it close to its edge, and the
        # longest rows' cards and names keep clear of the gold edge.
        save(f"felts/square/{name}", 1120, 500, felt(colour, corner=40, rail=7))

    logos()

    save("effects/spinner", 100, 100, spinner())
    save("effects/halo", 100, 100, circle(0, 0, 50, radial((0.68, GOLD_LIGHT, 1), (0.8, GOLD, 0.55), (1, GOLD, 0))))
    save("effects/glow", 200, 200, circle(0, 0, 100, glow(GOLD, 0.9)))
    save("effects/rays", 400, 400, rays(198, GOLD_LIGHT, 0.9) + circle(0, 0, 130, glow(GOLD_LIGHT, 0.8)))
    save("effects/sparkle", 64, 64, sparkle(32))
    save("effects/ribbon", 400, 84, ribbon())
    save("effects/burst", 120, 120, path(star(59, 30, 11), "#ea5a1e") + path(star(42, 22, 9), "#ffc53d")
         + path(star(22, 12, 7), WHITE))
