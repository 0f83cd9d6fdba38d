"""The product's emblem and wordmark, and the maker's name."""

import math

import lettering
from canvas import Box, Canvas
from lettering import CENTRE, Font
from palette import ACCENT, BRIGHT, LABEL, fade

WORDMARK = Font("Inter Semi Bold", 12.4, 2.6)
MAKER = Font("Inter Medium", 9.6, 2)


def emblem(canvas, box, colour):
    """Nine standing stones, one for each band, whose tops trace a bell. Crisp at widths of 26, 52, 78 and so on."""
    unit = box.width / 26
    for stone in range(9):
        swell = math.exp(-((stone - 4) / 2.1) ** 2)
        height = round(box.height * (0.14 + 0.86 * swell))
        shape = Box(box.x + 3 * unit * stone, box.bottom - height, 2 * unit, height)
        canvas.rect(shape, fade(colour, colour[3] * (0.45 + 0.55 * swell)))


def wordmark(canvas, x, baseline):
    """Draws the emblem and the name, and returns where they end."""
    emblem(canvas, Box(x, baseline - 12, 26, 13), ACCENT)
    canvas.text("TONALITH", x + 35, baseline, WORDMARK, BRIGHT)
    return round(x + 35 + lettering.width("TONALITH", WORDMARK))


def maker():
    canvas = Canvas(71, 21)
    canvas.text("QUORVANE", canvas.box.centre[0], 14, MAKER, LABEL, CENTRE)
    return canvas
