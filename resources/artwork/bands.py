"""The nine band buttons, and the columns of knobs and values under them."""

import math
from typing import NamedTuple

from canvas import Box, Canvas, frames
from controls import KNOB_CENTRE, KNOB_SWEEP
from lettering import CENTRE, SMALL
from palette import BRIGHT, CARD, EDGE, MUTED, RAISED, RULE, TICK, WELL, band_colour, fade, mix

COLUMN_WIDTH = 58
CARD_WIDTH = 56
KNOB_CARD_HEIGHT = 256
BIPOLAR = ("Gain", "Shift")


# Each shape gives a level from 0 (bottom) to 1 (top) for a position from -1 (left) to 1 (right).
def high_pass(x):
    return 0.9 - 0.26 * math.log1p(math.exp(-7 * (x + 0.15)))


def low_pass(x):
    return high_pass(-x)


def low_shelf(x):
    return 0.1 + 0.8 / (1 + math.exp(8 * x))


def high_shelf(x):
    return low_shelf(-x)


def bell(x):
    return 0.1 + 0.9 * math.exp(-(x / 0.36) ** 2)


def notch(x):
    return 0.9 * (1 - math.exp(-abs(x) / 0.16))


class Band(NamedTuple):
    row: int  # Its number in the graph, which gives it its colour.
    types: tuple  # A caption and a shape for each value of its type parameter.


def _parametric(number, *types):
    return Band(number, tuple((f"{number}  {name}", shape) for name, shape in types))


BANDS = (
    Band(8, (("HPF 2", high_pass),)),
    Band(0, (("HPF", high_pass),)),
    _parametric(1, ("Shelf", low_shelf), ("Bell", bell)),
    *(_parametric(number, ("Bell", bell), ("Notch", notch)) for number in range(2, 6)),
    _parametric(6, ("Shelf", high_shelf), ("Bell", bell)),
    Band(7, (("LPF", low_pass),)),
)


def _response(canvas, box, shape, colour):
    positions = [step / 50 for step in range(-50, 51) if shape(step / 50) >= 0]
    middle = (positions[0] + positions[-1]) / 2
    curve = [(box.centre[0] + (x - middle) * box.width / 2, box.bottom - shape(x) * box.height) for x in positions]
    floor = [(curve[-1][0], box.bottom + 1), (curve[0][0], box.bottom + 1)]
    canvas.polygon(curve + floor, (fade(colour, 0.34), fade(colour, 0.04)))
    canvas.line(curve, colour, 1.4)


def buttons():
    """A column for each band. The rows are: bypassed, active, then the same two with the band's second type."""

    def draw(canvas, state, band):
        second_type, active = state
        caption, shape = band.types[-1 if second_type else 0]
        colour = band_colour(band.row)
        key = Box(0, 0, CARD_WIDTH, 30)
        canvas.raised(key, RAISED if active else CARD)
        _response(canvas, Box(13, 5, 30, 10), shape, colour if active else mix(TICK, colour, 0.18))
        canvas.text(caption, key.centre[0], 26, SMALL, BRIGHT if active else MUTED, CENTRE)

    states = [(second_type, active) for second_type in (False, True) for active in (False, True)]
    return frames(COLUMN_WIDTH, 30, draw, states, BANDS)


def _dial(canvas, knob, colour, selected):
    centre = knob.box.x + KNOB_CENTRE[0], knob.box.y + KNOB_CENTRE[1]
    ring = colour if selected else mix(RULE, colour, 0.48)
    if knob.tag.endswith(BIPOLAR):  # A break in the ring marks zero.
        canvas.arc(centre, 16, -KNOB_SWEEP, -10, ring, 1.5)
        canvas.arc(centre, 16, 10, KNOB_SWEEP, ring, 1.5)
    else:
        canvas.arc(centre, 16, -KNOB_SWEEP, KNOB_SWEEP, ring, 1.5)


def column(canvas, sheet, selected):
    colour = band_colour(int(sheet.attributes["band"]))
    knobs = sheet.all("CEQKnob")
    card = Box(sheet.box.x + 1, sheet.box.y, CARD_WIDTH, KNOB_CARD_HEIGHT if knobs else sheet.box.height - 1)
    face = CARD if knobs else mix(WELL, CARD, 0.3)
    canvas.sunken(card, mix(CARD, colour, 0.5) if selected else EDGE, 4)
    canvas.rect(card.inset(1, 1), mix(face, mix(TICK, colour, 0.25), 0.16) if selected else face, 3)
    for knob, value in zip(knobs, sheet.all("CEQText")):
        _dial(canvas, knob, colour, selected)
        canvas.sunken(Box(card.x + 4, value.box.y, card.width - 8, value.box.height))


def highlights(panel, page, width):
    """Every column as it looks while its band is selected, on the piece of the panel that lies behind it."""
    sheets = page.all("nHighlightSheet")
    origin = sheets[0].box
    canvas = Canvas(width, origin.height, opaque=True)
    canvas.context.translate(-origin.x, -origin.y)
    canvas.paste(panel, 0, 0)
    for sheet in sheets:
        column(canvas, sheet, selected=True)
    return canvas
