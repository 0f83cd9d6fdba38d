"""The knob, the slider handles, the switch and the program section's buttons."""

from canvas import Box, Canvas, frames, polar, two_states
from palette import (ACCENT, BLACK, BRIGHT, EDGE, KNOB, KNOB_CAP, METAL, MUTED, PRESSED, RAISED, TEXT, WELL, WHITE,
                     fade, mix)

KNOB_CENTRE = (14, 15)
KNOB_SWEEP = 135

# The part of each handle's image that the cap fills. The value labels line up with these; the rest is for the shadow.
VERTICAL_CAP = Box(3, 0, 13, 9)
HORIZONTAL_CAP = Box(3, 0, 9, 15)
VERTICAL_HANDLE = Box(0, 0, 19, 16)
HORIZONTAL_HANDLE = Box(0, 0, 15, 23)

TOOL_KEY = Box(0, 0, 23, 17)


def knob():
    """One frame for each degree clockwise from twelve o'clock."""

    def draw(canvas, degrees):
        x, y = KNOB_CENTRE
        for radius in (12, 12.8, 13.5):
            canvas.disc((x, y + 1.5), radius, fade(BLACK, 0.2))
        canvas.disc(KNOB_CENTRE, 13, EDGE)
        canvas.disc(KNOB_CENTRE, 12, KNOB)
        canvas.disc(KNOB_CENTRE, 10.6, KNOB_CAP)
        canvas.line([polar(KNOB_CENTRE, radius, degrees) for radius in (4.5, 10.2)], BRIGHT, 2)

    return frames(30, 30, draw, range(360))


def _handle(image, cap, groove):
    canvas = Canvas(image.width, image.height)
    canvas.shadow(cap, 2, 4)
    canvas.rect(cap, METAL, 2)
    canvas.rect(Box(cap.x + 1, cap.y, cap.width - 2, 1), fade(WHITE, 0.5))
    canvas.rect(groove, RAISED[1])
    return canvas


def vertical_handle():
    return _handle(VERTICAL_HANDLE, VERTICAL_CAP, VERTICAL_CAP.inset(2, 4))


def horizontal_handle():
    return _handle(HORIZONTAL_HANDLE, HORIZONTAL_CAP, HORIZONTAL_CAP.inset(4, 3))


def track():
    """A free-standing track for a vertical slider. The present layouts print theirs on the panel."""
    canvas = Canvas(17, 235)
    canvas.sunken(canvas.box.inset(7, 1), WELL, 1.5)
    return canvas


def switch():
    def draw(canvas, on):
        canvas.sunken(Box(0, 5, 21, 12), mix(WELL, ACCENT, 0.75) if on else WELL, 6)
        canvas.disc((15 if on else 6, 11), 4, WHITE if on else MUTED)

    return two_states(21, 22, draw)


def _icon_button(width, height, key, icon):
    def draw(canvas, down):
        canvas.raised(key, PRESSED if down else RAISED)
        icon(canvas, *key.centre, ACCENT if down else TEXT)

    return two_states(width, height, draw)


def tool_button(icon):
    """Its caption is printed on the panel, below the key."""
    return _icon_button(24, 27, TOOL_KEY, icon)


def program_step(icon):
    return _icon_button(15, 16, Box(0, 0, 15, 16), icon)


def program_menu():
    """Opaque, because the name is drawn on a copy of it."""
    canvas = Canvas(114, 16, opaque=True)
    canvas.rect(canvas.box, WELL)
    return canvas
