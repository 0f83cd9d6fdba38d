"""Sets small text so that it stays crisp without losing its even spacing."""

import functools
from typing import NamedTuple

import cairo


class Font(NamedTuple):
    family: str
    size: float
    tracking: float = 0


CAPTION = Font("Inter Medium", 9.3, 0.5)
SMALL = Font("Inter Medium", 9.2)
BUTTON = Font("Inter Medium", 9.7)

LEFT, CENTRE, RIGHT = 0, 0.5, 1

STEPS_PER_PIXEL = 10
FURTHEST_NUDGE = 2  # In steps.
PROOF_SIZE = 32


def trace(context, text, x, baseline, font, align):
    """Makes the text the context's path, aligned by its ink."""
    glyphs = _set(font, text)
    left, right = _ink(font, glyphs)
    start = round(x - (right - left) * align) - left
    _outline(context, font, [(index, _sharpest(font, index, start + offset), baseline) for index, offset, _ in glyphs])


def width(text, font):
    left, right = _ink(font, _set(font, text))
    return right - left


def _select(context, font):
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face(font.family)
    context.set_font_size(font.size)


def _outline(context, font, glyphs):
    _select(context, font)
    context.glyph_path(glyphs)


def _proof():
    return cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, PROOF_SIZE, PROOF_SIZE))


def _set(font, text):
    context = _proof()
    _select(context, font)
    glyphs = context.get_scaled_font().text_to_glyphs(0, 0, text, False)
    return [(glyph.index, glyph.x + i * font.tracking, 0) for i, glyph in enumerate(glyphs)]


def _ink(font, glyphs):
    context = _proof()
    _outline(context, font, glyphs)
    left, _, right, _ = context.path_extents()
    return left, right


def _sharpest(font, index, x):
    """Hinting fits a glyph to the pixel rows only, so each is also nudged sideways until its stems fill columns."""
    nearest = round(x * STEPS_PER_PIXEL)
    candidates = range(nearest - FURTHEST_NUDGE, nearest + FURTHEST_NUDGE + 1)
    return max(candidates, key=lambda step: _contrast(font, index, step % STEPS_PER_PIXEL)) / STEPS_PER_PIXEL


@functools.cache
def _contrast(font, index, step):
    context = _proof()
    _outline(context, font, [(index, PROOF_SIZE // 4 + step / STEPS_PER_PIXEL, PROOF_SIZE * 3 // 4)])
    context.fill()
    return sum(coverage * coverage for coverage in context.get_target().get_data())
