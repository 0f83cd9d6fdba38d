"""The strip of glyphs for the editor's own small texts.

glyphs.txt holds them in the strip's order, in blocks of a line of characters above their patterns: # is full ink and
+ softens a corner. Figures are four pixels wide so that "-36.00" fits inside a slider's label.
"""

from pathlib import Path

from canvas import Box, Canvas
from palette import BLACK, WHITE, fade

CELL_WIDTH, CELL_HEIGHT = 7, 9
INK = {"#": 1, "+": 0.42, ".": 0}


def _patterns():
    for block in Path(__file__).with_name("glyphs.txt").read_text(encoding="ascii").split("\n\n"):
        yield from zip(*(line.split() for line in block.splitlines()[1:]))


def strip():
    """White on black, each glyph at the left of its cell: the editor measures a glyph's width from its ink."""
    patterns = list(_patterns())
    canvas = Canvas(CELL_WIDTH * len(patterns), CELL_HEIGHT, opaque=True)
    canvas.rect(canvas.box, BLACK)
    for cell, pattern in enumerate(patterns):
        for y, row in enumerate(pattern):
            for x, mark in enumerate(row):
                canvas.rect(Box(cell * CELL_WIDTH + x, y, 1, 1), fade(WHITE, INK[mark]))
    return canvas
