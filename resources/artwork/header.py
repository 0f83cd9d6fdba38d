"""The buttons, menus and lights of the header strip."""

import math

import icons
from canvas import Box, frames, two_states
from lettering import BUTTON, CENTRE, SMALL
from palette import ACCENT, ALARM, BRIGHT, EDGE, MUTED, PRESSED, RAISED, TEXT, TICK, WARNING, WELL, fade, mix

HEIGHT = 25
BASELINE = 16
MIDDLE = 12.5
CLOSED_AND_OPEN = (False, True)
MENU = BUTTON._replace(tracking=-0.15)


def _key(canvas, down):
    """Draws an empty button, and returns the colour for what goes on it."""
    canvas.raised(canvas.box.inset(0, 3), PRESSED if down else RAISED)
    return ACCENT if down else TEXT


def _label(canvas, text, colour):
    canvas.text(text, canvas.box.centre[0], BASELINE, BUTTON, colour, CENTRE)


def _arrow(canvas, is_open):
    icons.drop_down(canvas, canvas.box.right - 7.5, MIDDLE + 1, ACCENT if is_open else MUTED)


def _menu(canvas, text, is_open):
    canvas.text(text, canvas.box.centre[0] - 3.5, BASELINE, MENU, _key(canvas, is_open), CENTRE)
    _arrow(canvas, is_open)


def push_button(width, text):
    return two_states(width, HEIGHT, lambda canvas, down: _label(canvas, text, _key(canvas, down)))


def analyser_switch():
    def draw(canvas, on):
        _key(canvas, on)
        if on:
            canvas.disc((10.5, MIDDLE), 4.5, fade(ACCENT, 0.2))
        canvas.disc((10.5, MIDDLE), 2.5, ACCENT if on else EDGE)
        canvas.text("Analyser", 17, BASELINE, BUTTON, BRIGHT if on else TEXT)

    return two_states(66, HEIGHT, draw)


def bypass_switch():
    def draw(canvas, bypassed):
        canvas.raised(canvas.box.inset(0, 3), WARNING if bypassed else RAISED)
        if bypassed:
            canvas.text("BYP", canvas.box.centre[0], BASELINE, SMALL._replace(family="Inter Extra Bold"), EDGE, CENTRE)
        else:
            icons.power(canvas, *canvas.box.centre, ACCENT)

    return two_states(31, HEIGHT, draw)


def clip_light():
    def draw(canvas, clipped):
        lamp = Box(2, 6, 5, 13)
        canvas.rect(lamp.inset(-2, -2) if clipped else lamp.inset(-1, -1), fade(ALARM, 0.3) if clipped else WELL, 3)
        canvas.rect(lamp, ALARM if clipped else mix(WELL, ALARM, 0.24), 2)

    return two_states(11, HEIGHT, draw)


def slot_menu():
    return frames(27, HEIGHT, _menu, "ABCDEFGH", CLOSED_AND_OPEN)


def copy_menu():
    return two_states(59, HEIGHT, lambda canvas, is_open: _menu(canvas, "Copy to", is_open))


def stereo_menu():
    def draw(canvas, mode, is_open):
        colour = _key(canvas, is_open)
        if mode == "Stereo":  # The word is wider than the button.
            icons.stereo(canvas, 13, MIDDLE, colour)
            _arrow(canvas, is_open)
        else:
            _label(canvas, mode, ACCENT)  # Lit, as a reminder that only part of the signal is treated.

    return frames(35, HEIGHT, draw, ("Stereo", "Mid", "Side", "Left", "Right", "Solo"), CLOSED_AND_OPEN)


def process_menu():
    modes = ("Digital", "Digital+", "Minimum Phase", "Analogue Phase", "Linear Phase")
    return frames(92, HEIGHT, _menu, modes, CLOSED_AND_OPEN)


def layout_indicator():
    """A curve above a row of knobs, each lit while the layout shows it."""

    def draw(canvas, shown):
        _key(canvas, False)
        canvas.rect(Box(1, 12, 24, 1), EDGE)
        curve = [(13 + dx / 2, 10 - 4 * math.exp(-(dx / 6) ** 2)) for dx in range(-15, 16)]
        canvas.line(curve, ACCENT if "graph" in shown else TICK, 1.2)
        for x in (7, 13, 19):
            canvas.disc((x, 17), 2, ACCENT if "knobs" in shown else TICK)

    return frames(26, HEIGHT, draw, ({"graph", "knobs"}, {"knobs"}, {"graph"}))
