"""A small drawing surface over Cairo. Whole coordinates lie between pixels, so a crisp line is centred on a half."""

import math
from typing import NamedTuple

import cairo

import lettering
from palette import BLACK, EDGE, RAISED, SHEEN, WELL, fade


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def inset(self, dx, dy):
        return Box(self.x + dx, self.y + dy, self.width - 2 * dx, self.height - 2 * dy)

    def moved(self, dx, dy):
        return Box(self.x + dx, self.y + dy, self.width, self.height)


class Canvas:
    """One image. A paint is a colour, or a pair of colours that runs from the top of a shape to its bottom."""

    def __init__(self, width, height, opaque=False):
        self.box = Box(0, 0, width, height)
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32, width, height)
        self.context = cairo.Context(self.surface)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)

    def paste(self, other, x, y):
        self.context.set_source_surface(other.surface, x, y)
        self.context.paint()

    def rect(self, box, paint, radius=0):
        inner = box.inset(radius, radius)
        corners = ((inner.right, inner.bottom), (inner.x, inner.bottom), (inner.x, inner.y), (inner.right, inner.y))
        for quarter, corner in enumerate(corners):
            self.context.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self._fill(paint)

    def disc(self, centre, radius, paint):
        self.context.arc(*centre, radius, 0, 2 * math.pi)
        self._fill(paint)

    def polygon(self, points, paint):
        self._trace(points)
        self._fill(paint)

    def line(self, points, colour, width=1):
        self._trace(points)
        self._stroke(colour, width)

    def arc(self, centre, radius, start, end, colour, width=1):
        """Angles are degrees clockwise from twelve o'clock."""
        self.context.arc(*centre, radius, math.radians(start - 90), math.radians(end - 90))
        self._stroke(colour, width)

    def raised(self, box, paint=RAISED, radius=3):
        """A face that stands out of the panel. Its dark edge lies inside the box."""
        self.rect(box, EDGE, radius + 1)
        face = box.inset(1, 1)
        self.rect(face, paint, radius)
        self.rect(Box(face.x + radius - 1, face.y, face.width - 2 * radius + 2, 1), SHEEN)

    def sunken(self, box, paint=WELL, radius=3):
        """A hollow in the panel, whose lower lip catches the light."""
        self.rect(box.moved(0, 1), SHEEN, radius)
        self.rect(box, paint, radius)

    def shadow(self, box, radius, depth):
        for step in range(depth):
            self.rect(box.inset(-step / 2, -step / 2).moved(0, 1 + step / 2), fade(BLACK, 0.16), radius + step / 2)

    def text(self, text, x, baseline, font, colour, align=lettering.LEFT):
        lettering.trace(self.context, text, x, baseline, font, align)
        self._fill(colour)

    def _trace(self, points):
        for point in points:
            self.context.line_to(*point)

    def _fill(self, paint):
        if len(paint) == 2:
            _, top, _, bottom = self.context.path_extents()
            gradient = cairo.LinearGradient(0, top, 0, bottom)
            for offset, colour in enumerate(paint):
                gradient.add_color_stop_rgba(offset, *colour)
            self.context.set_source(gradient)
        else:
            self.context.set_source_rgba(*paint)
        self.context.fill()

    def _stroke(self, colour, width):
        self.context.set_source_rgba(*colour)
        self.context.set_line_width(width)
        self.context.stroke()


def frames(width, height, draw, rows, columns=None):
    """A grid of frames, each made by draw(canvas, row), or by draw(canvas, row, column) when there are columns."""
    across = [(column,) for column in columns] if columns else [()]
    sheet = Canvas(width * len(across), height * len(rows))
    for y, row in enumerate(rows):
        for x, column in enumerate(across):
            frame = Canvas(width, height)
            draw(frame, row, *column)
            sheet.paste(frame, x * width, y * height)
    return sheet


def two_states(width, height, draw):
    """Off above on, or released above pressed."""
    return frames(width, height, draw, (False, True))


def polar(centre, radius, degrees):
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)
