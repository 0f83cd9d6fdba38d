"""The backgrounds: the three layouts' panels with everything printed on them, and the settings page."""

from typing import NamedTuple

import bands
import brand
import header
import icons
from canvas import Box, Canvas
from controls import HORIZONTAL_CAP, HORIZONTAL_HANDLE, TOOL_KEY, VERTICAL_CAP, VERTICAL_HANDLE
from lettering import BUTTON, CAPTION, CENTRE, LEFT, RIGHT, SMALL
from palette import ACCENT, BLACK, EDGE, HEADER, LABEL, MUTED, PANEL, PAPER, RULE, SHEEN, TEXT, TICK, WELL, fade, mix

MARGIN = 54  # Where the captions left of the graph and the columns end.


class Scale(NamedTuple):
    caption: str
    marks: tuple  # The values marked, from the low end of the travel.
    shares: tuple = ()  # How far along the travel each mark stands, 0 to 1; even steps if empty.


def _cubed(values):
    """The shares of the travel where a control whose value grows as the cube of it reaches each of the values."""
    return tuple((value / values[-1]) ** (1 / 3) for value in values)


DECIBELS = ("−36", "−18", "0", "+18", "+36")
SCALES = {
    "kScale": Scale("SCALE", DECIBELS),
    "kGain": Scale("OUTPUT", DECIBELS),
    "kFShift": Scale("SHIFT", ("50%", "71%", "100%", "141%", "200%")),
    "kMusicality": Scale("GAIN/Q INTERACTION", ("0", "3", "6", "9", "12"), _cubed((0, 3, 6, 9, 12))),
}
SWITCHES = {"kGUIMeterPrePost": "Meter pre-EQ", "kAutoListenMode": "AutoListen"}
TOOLS = {"kGUISave": "Save", "kGUILoad": "Load", "kGUIUndo": "Undo", "kGUIRedo": "Redo"}

# Each row's caption, by the tag of a control in that row.
ROWS = {"kBand1Gain": "GAIN", "kBand1Frequency": "FREQ", "kBand1Q": "RES/Q", "kBand1Shift": "SLOPE/\nSHIFT"}
LINE_PITCH = 11


def _baseline(middle):
    """The baseline that centres capitals and figures, which are seven pixels high, on a row."""
    return int(middle + 4)


def _rule(canvas, left, right, y):
    canvas.rect(Box(left, y, right - left, 1), EDGE)
    canvas.rect(Box(left, y + 1, right - left, 1), SHEEN)


def _header(canvas):
    canvas.rect(Box(0, 0, canvas.box.width, header.HEIGHT), HEADER)
    _rule(canvas, 0, canvas.box.width, header.HEIGHT)
    end = brand.wordmark(canvas, 10, 17)
    canvas.rect(Box(end + 11, 7, 1, 11), RULE)
    canvas.text("Nine-band equaliser", end + 22, header.BASELINE, BUTTON, MUTED)


def _stops(scale, start, travel):
    shares = scale.shares or [i / (len(scale.marks) - 1) for i in range(len(scale.marks))]
    return [(mark, start + travel * share) for mark, share in zip(scale.marks, shares)]


def _vertical_slider(canvas, slider):
    box, scale = slider.box, SCALES[slider.tag]
    x, top = VERTICAL_CAP.moved(box.x, box.y).centre
    travel = box.height - VERTICAL_HANDLE.height
    side, align = (-1, RIGHT) if x < canvas.box.centre[0] else (1, LEFT)
    for mark, y in _stops(scale, top + travel, -travel):
        canvas.rect(Box(x - 1.5 + 5 * side, y - 0.5, 3, 1), TICK)
        canvas.text(mark, x + 10.5 * side, _baseline(y), SMALL, MUTED, align)
    canvas.sunken(Box(x - 1.5, top - 2.5, 3, travel + 5), WELL, 1.5)
    canvas.text(scale.caption, x - 1.5 * side, box.y - 4, CAPTION, LABEL, align)


def _horizontal_slider(canvas, slider):
    box, scale = slider.box, SCALES[slider.tag]
    left, y = HORIZONTAL_CAP.moved(box.x, box.y).centre
    travel = box.width - HORIZONTAL_HANDLE.width
    track = Box(left - 2.5, y - 1.5, travel + 5, 3)
    stops = _stops(scale, left, travel)
    baseline = box.y + 27
    canvas.sunken(track, WELL, 1.5)
    for _, x in stops:
        canvas.rect(Box(int(x), y + 3.5, 1, 3), TICK)
    canvas.text(scale.marks[0], track.x, baseline, SMALL, MUTED)
    canvas.text(scale.marks[-1], track.right, baseline, SMALL, MUTED, RIGHT)
    if box.width > canvas.box.width / 2:
        canvas.text(scale.caption, MARGIN, _baseline(y), CAPTION, LABEL, RIGHT)
        for mark, x in stops[1:-1]:
            canvas.text(mark, x, baseline, SMALL, MUTED, CENTRE)
    else:
        canvas.text(scale.caption, track.centre[0], baseline, CAPTION, LABEL, CENTRE)


def _displays(canvas, page):
    canvas.sunken(page.find("kGUIEQGraph").box.inset(-1, -1), WELL, 2)
    meter, readout = page.find("kGUIVU").box, page.find("kGUIMeterReadout").box
    well = Box(meter.x - 3, meter.y - 1, meter.width + 6, readout.bottom - meter.y + 2)
    canvas.sunken(well)
    canvas.rect(Box(meter.x + 2, readout.y - 3, meter.width - 4, 1), fade(RULE, 0.6))
    canvas.text("LEVEL", well.centre[0], meter.y - 4, CAPTION, LABEL, CENTRE)
    for name, x in (("L", meter.x + 20), ("R", meter.right - 19)):
        canvas.text(name, x, meter.bottom + 2, SMALL, MUTED, CENTRE)


def _programs(canvas, page):
    first, last = page.find("kGUIPresetPrev").box, page.find("kGUIPresetNext").box
    _rule(canvas, first.x, last.right, first.y - 9)
    canvas.sunken(Box(first.x, first.y, last.right - first.x, first.height), WELL, 4)
    for tag, caption in TOOLS.items():
        box = page.find(tag).box
        canvas.text(caption, box.x + TOOL_KEY.centre[0], box.bottom, SMALL, LABEL, CENTRE)


def _row_captions(canvas, page):
    for tag, caption in ROWS.items():
        baseline = _baseline(page.find(tag).box.centre[1])
        for i, line in enumerate(caption.splitlines()):
            canvas.text(line, MARGIN, baseline + i * LINE_PITCH, CAPTION, LABEL, RIGHT)


def _badge(canvas, name):
    brand.emblem(canvas, Box(int(name.centre[0]) - 26, name.y - 25, 52, 24), mix(TICK, ACCENT, 0.3))


def panel(page):
    """Opaque, because controls draw on copies of what lies behind them."""
    canvas = Canvas(page.box.width, page.box.height, opaque=True)
    canvas.rect(canvas.box, PANEL)
    _header(canvas)
    if page.find("kGUIEQGraph"):
        _displays(canvas, page)
    _programs(canvas, page)
    _row_captions(canvas, page)
    for view in page.walk():
        if view.kind == "CEQVSlider":
            _vertical_slider(canvas, view)
        elif view.kind == "CEQHSlider":
            _horizontal_slider(canvas, view)
        elif view.kind == "nHighlightSheet":
            bands.column(canvas, view, selected=False)
        elif view.tag in SWITCHES:
            canvas.text(SWITCHES[view.tag], view.box.right + 6, _baseline(view.box.centre[1]), BUTTON, LABEL)
        elif view.attributes.get("background") == "103":
            _badge(canvas, view.box)
    return canvas


def settings_page(page):
    frame = page.all("nDraggablePage")[0]
    close, sheet = (child.box.moved(-frame.box.x, -frame.box.y) for child in frame.children)
    canvas = Canvas(frame.box.width, frame.box.height, opaque=True)
    canvas.rect(canvas.box, BLACK)
    canvas.rect(canvas.box.inset(1, 1), TICK)
    canvas.rect(canvas.box.inset(2, 2), PANEL)
    canvas.text("SETUP", sheet.x + 10, 19, brand.MAKER, TEXT)
    icons.close(canvas, close.centre[0], 15, TEXT)
    canvas.rect(sheet, PAPER, 3)
    brand.emblem(canvas, Box(sheet.right - 98, sheet.bottom - 54, 78, 36), fade(TICK, 0.25))
    return canvas
