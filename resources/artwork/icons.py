"""Line icons. Each is drawn about the point (x, y), and is crispest when that is the centre of a pixel."""


def _strokes(canvas, x, y, colour, *paths, width=1):
    for path in paths:
        canvas.line([(x + dx, y + dy) for dx, dy in path], colour, width)


def drop_down(canvas, x, y, colour):
    canvas.polygon([(x - 2.5, y - 1.5), (x + 2.5, y - 1.5), (x, y + 1.5)], colour)


def previous(canvas, x, y, colour):
    _strokes(canvas, x, y, colour, [(1.5, -3), (-1.5, 0), (1.5, 3)], width=1.3)


def following(canvas, x, y, colour):
    _strokes(canvas, x, y, colour, [(-1.5, -3), (1.5, 0), (-1.5, 3)], width=1.3)


def close(canvas, x, y, colour):
    _strokes(canvas, x, y, colour, [(-4, -4), (4, 4)], [(-4, 4), (4, -4)], width=1.4)


def power(canvas, x, y, colour):
    canvas.arc((x, y + 0.5), 4.3, 38, 322, colour, 1.3)
    _strokes(canvas, x, y, colour, [(0, -5), (0, 0)], width=1.2)


def stereo(canvas, x, y, colour):
    for dx in (-2.5, 2.5):
        canvas.arc((x + dx, y), 4, 0, 360, colour, 1.1)


_TRAY = [(-5, 1), (-5, 4), (5, 4), (5, 1)]


def save(canvas, x, y, colour):
    _strokes(canvas, x, y, colour, _TRAY, [(0, -4), (0, 1)], [(-2.5, -1), (0, 1.5), (2.5, -1)])


def load(canvas, x, y, colour):
    _strokes(canvas, x, y, colour, [(-5, 4), (-5, -4), (-2, -4), (0, -2), (5, -2), (5, 4), (-5, 4)], [(-5, 0), (5, 0)])


def _turning_arrow(canvas, x, y, colour, side):
    canvas.arc((x - 2 * side, y + 1), 3, 90 + 90 * side, 270 + 90 * side, colour)
    _strokes(canvas, x, y, colour, [(4 * side, -2), (-2 * side, -2)], [(-2 * side, 4), (side, 4)],
             [(2 * side, -4.5), (4.5 * side, -2), (2 * side, 0.5)])


def undo(canvas, x, y, colour):
    _turning_arrow(canvas, x, y, colour, -1)


def redo(canvas, x, y, colour):
    _turning_arrow(canvas, x, y, colour, 1)
