"""Every colour of the artwork, as red, green, blue and opacity from 0 to 1."""

import colorsys


def rgb(code):
    return ((code >> 16) / 255, (code >> 8 & 255) / 255, (code & 255) / 255, 1.0)


def fade(colour, opacity):
    return (*colour[:3], opacity)


def mix(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


BLACK = rgb(0x000000)
WHITE = rgb(0xFFFFFF)

# Surfaces. A pair is a gradient from top to bottom.
HEADER = (rgb(0x161D26), rgb(0x11171F))
PANEL = (rgb(0x242E3A), rgb(0x1B232D))
CARD = rgb(0x171E27)
WELL = rgb(0x090D12)  # Nearly black, because the graph's grid and the meter's unlit stripes are dark greys.
RAISED = (rgb(0x364352), rgb(0x2B3643))
PRESSED = (rgb(0x15303F), rgb(0x1A3C50))
KNOB = (rgb(0x536375), rgb(0x28323E))
KNOB_CAP = (rgb(0x3F4D5D), rgb(0x303B49))
METAL = (rgb(0xDDE5ED), rgb(0x9DABBA))
PAPER = (rgb(0xB3BFCC), rgb(0xC8D1DB))  # Light enough for black text, dark enough for white lines.

# Lines.
EDGE = rgb(0x0C1117)
RULE = rgb(0x323F4D)
TICK = rgb(0x55657A)
SHEEN = fade(WHITE, 0.07)

# Lettering and lights.
BRIGHT = rgb(0xEEF3F8)
TEXT = rgb(0xCBD6E1)
LABEL = rgb(0x9FB0C2)
MUTED = rgb(0x7F91A5)
ACCENT = rgb(0x62C0F0)
WARNING = (rgb(0xF7BB52), rgb(0xE59A2B))
ALARM = rgb(0xFF4A3D)


def band_colour(band):
    """The hue that the graph gives a band, paled so that even its blue reads on a dark panel."""
    return (*colorsys.hsv_to_rgb(band * 30 / 360, 0.5 if band == 8 else 0.62, 0.96), 1.0)
