"""The vocabulary in which the glyphs are drawn.

A shape is a Shapely geometry: join shapes with | and cut with -. Coordinates are pixels at a font height of 16,
with y downwards; paths use SVG's syntax.
"""

import functools
import math

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

EM = 16
MIDDLE = (EM / 2, EM / 2)
STROKE = 1.2
CURVE_SEGMENTS = 16

FORK_AWESOME = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"
OPEN_SANS_BOLD = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"


class _FlatteningPen(BasePen):
    def __init__(self, glyph_set=None):
        super().__init__(glyph_set)
        self.lines = []

    def _moveTo(self, point):
        self.lines.append([point])

    def _lineTo(self, point):
        self.lines[-1].append(point)

    def _curveToOne(self, *controls):
        points = (self._getCurrentPoint(), *controls)
        for step in range(1, CURVE_SEGMENTS + 1):
            t = step / CURVE_SEGMENTS
            weights = [math.comb(3, i) * t**i * (1 - t) ** (3 - i) for i in range(4)]
            self._lineTo(tuple(sum(w * p[axis] for w, p in zip(weights, points)) for axis in (0, 1)))

    def _closePath(self):
        self._lineTo(self.lines[-1][0])


def _lines(path):
    pen = _FlatteningPen()
    parse_path(path, pen)
    return pen.lines


def _even_odd(lines):
    areas = (Polygon(line).buffer(0) for line in lines if len(line) > 3)
    return functools.reduce(lambda a, b: a ^ b, areas)


def union(shapes):
    return unary_union(list(shapes))


def fill(path):
    return _even_odd(_lines(path))


def stroke(path, width=STROKE):
    return union(LineString(line).buffer(width / 2) for line in _lines(path))


def plot(function, left=1, right=15):
    """The graph of y = function(t) for t from 0 to 1."""
    steps = [i / 200 for i in range(201)]
    return LineString((left + (right - left) * t, function(t)) for t in steps).buffer(STROKE / 2)


def rect(left, top, right, bottom, radius=0):
    return box(left + radius, top + radius, right - radius, bottom - radius).buffer(radius)


def disc(x, y, radius, y_radius=None):
    return affinity.scale(Point(x, y).buffer(radius), 1, (y_radius or radius) / radius)


def hollow(shape, width=STROKE):
    return shape - shape.buffer(-width)


def ring(x, y, radius, width=STROKE):
    return hollow(disc(x, y, radius), width)


def over(front, back, gap=0.8):
    """Both shapes, with a gap cut into the one behind."""
    return front | (back - front.buffer(gap))


def moved(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def turned(shape, degrees, centre=MIDDLE):
    """Clockwise."""
    return affinity.rotate(shape, degrees, centre)


def mirrored(shape, centre=MIDDLE):
    return affinity.scale(shape, -1, 1, origin=centre)


def fitted(shape, size=14, centre=MIDDLE):
    """Scaled until its longer side is `size`, and centred."""
    left, top, right, bottom = shape.bounds
    factor = size / max(right - left, bottom - top)
    centred = moved(shape, centre[0] - (left + right) / 2, centre[1] - (top + bottom) / 2)
    return affinity.scale(centred, factor, factor, origin=centre)


@functools.cache
def _glyph_set(path):
    return TTFont(path).getGlyphSet()


def _borrowed(path, name, size, centre):
    pen = _FlatteningPen(_glyph_set(path))
    _glyph_set(path)[name].draw(pen)
    return fitted(affinity.scale(_even_odd(pen.lines), 1, -1), size, centre)


def icon(name, size=14, centre=MIDDLE):
    """A picture from Fork Awesome."""
    return _borrowed(FORK_AWESOME, name, size, centre)


def letter(name, size=12, centre=MIDDLE):
    """A character of Open Sans Bold."""
    return _borrowed(OPEN_SANS_BOLD, name, size, centre)
