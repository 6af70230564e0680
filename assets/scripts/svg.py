"""A small vocabulary for SVG Tiny 1.2, which is all that Qt draws: no filters, masks, clip paths or patterns.

Every function returns a fragment of markup. Figures are drawn round the origin and moved with `place`.
"""

import math
import re
import zlib
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "art"

GOLD, GOLD_LIGHT, GOLD_DARK = "#ebc46c", "#fbe6a8", "#b8872f"
INK, RED, IVORY, WHITE, BLACK = "#171c26", "#d01f32", "#fbf7ec", "#ffffff", "#000000"

_gradients = {}


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def rect(x, y, width, height, radius, fill, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill, **style):
    return tag("path", d=outline, fill=fill, **style)


def edge(colour, width, opacity=1):
    """The style of an outline, to be spread into a figure with **."""
    style = {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}
    return style if opacity == 1 else {**style, "stroke_opacity": opacity}


def line(outline, colour, width, opacity=1):
    return path(outline, "none", stroke_linecap="round", **edge(colour, width, opacity))


def place(*children, x=0, y=0, scale=1, turn=0):
    """Scales (by one factor or a pair), turns clockwise by degrees, then moves."""
    factors = scale if isinstance(scale, tuple) else (scale,)
    steps = [f"translate({number(x)} {number(y)})" if x or y else "",
             f"rotate({number(turn)})" if turn else "",
             f"scale({' '.join(map(number, factors))})" if scale != 1 else ""]
    transform = " ".join(filter(None, steps))
    return tag("g", *children, transform=transform) if transform else "".join(children)


def mirrored(*children):
    """The figure and its reflection in the upright axis."""
    return "".join(children) + place(*children, scale=(-1, 1))


def around(count, *children):
    """The figure repeated at even turns round the origin."""
    return "".join(place(*children, turn=360 * step / count) for step in range(count))


def polar(radius, degrees):
    """A point at an angle clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(outer, inner, points=5):
    return polygon(polar(inner if step % 2 else outer, 180 * step / points) for step in range(2 * points))


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, BLACK, share)


def _gradient(kind, stops, geometry):
    """A stop is a colour, spaced evenly, or (offset, colour, opacity)."""
    marks = []
    for index, stop in enumerate(stops):
        offset, colour, opacity = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop, 1)
        marks.append(tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    name = f"g{zlib.crc32(repr((kind, stops, geometry)).encode()):08x}"
    _gradients[name] = tag(kind, *marks, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, **geometry):
    """A fill that runs from top to bottom unless `geometry` says otherwise."""
    return _gradient("linearGradient", stops, {"x1": 0, "y1": 0, "x2": 0, "y2": 1, **geometry})


def radial(*stops, cx=0.5, cy=0.5, r=0.5):
    return _gradient("radialGradient", stops, {"cx": cx, "cy": cy, "fx": cx, "fy": cy, "r": r})


def glow(colour, opacity):
    return radial((0, colour, opacity), (0.5, colour, opacity * 0.4), (1, colour, 0))


GILT = linear(GOLD_LIGHT, GOLD, GOLD_DARK)


def save(name, width, height, *children, centred=True):
    """Writes art/<name>.svg. The origin is the picture's centre, or else its top left corner."""
    body = "\n".join(children)
    used = "".join(_gradients[key] for key in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
                    f'height="{height}" viewBox="{left:g} {top:g} {width} {height}">\n'
                    + (f"<defs>{used}</defs>\n" if used else "") + f"{body}\n</svg>\n")
