"""Reads the editor's layouts, so that what is printed on a panel follows the controls that lie on it."""

import re
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from canvas import Box

FOLDER = Path(__file__).resolve().parent.parent / "layouts"


class View(NamedTuple):
    kind: str
    box: Box  # In the window's coordinates.
    attributes: dict
    children: list

    @property
    def tag(self):
        return self.attributes.get("tag")

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def all(self, kind):
        return [view for view in self.walk() if view.kind == kind]

    def find(self, tag):
        return next((view for view in self.walk() if view.tag == tag), None)


def load(name):
    """The root page of a layout."""
    quoted = re.sub(r"=(\w+)", r'="\1"', (FOLDER / f"{name}.xml").read_text(encoding="utf-8"))
    return _view(ElementTree.fromstring(quoted)[0], 0, 0)


def _view(element, left, top):
    box = Box(*(int(element.get(name)) for name in Box._fields)).moved(left, top)
    return View(element.tag, box, element.attrib, [_view(child, box.x, box.y) for child in element])
