"""Draws every image of the editor into the folder given, as <resource id>-<name>.png. Run it with scripts/artwork."""

import os
import sys
from pathlib import Path

import bands
import brand
import controls
import header
import icons
import layout
import panels
import pixelfont


def images():
    full, graph, knobs = (layout.load(name) for name in ("ui", "uigraph", "uiknobs"))
    full_panel, graph_panel = panels.panel(full), panels.panel(graph)
    return {
        "101-font": pixelfont.strip(),
        "103-maker": brand.maker(),
        "201-panel-full": full_panel,
        "202-panel-graph": graph_panel,
        "203-panel-knobs": panels.panel(knobs),
        "210-settings": panels.settings_page(full),
        "300-columns-knobs": bands.highlights(full_panel, full, 522),
        "301-columns-values": bands.highlights(graph_panel, graph, 525),
        "400-handle-vertical": controls.vertical_handle(),
        "401-handle-horizontal": controls.horizontal_handle(),
        "402-band-buttons": bands.buttons(),
        "500-switch": controls.switch(),
        "501-save": controls.tool_button(icons.save),
        "502-load": controls.tool_button(icons.load),
        "503-redo": controls.tool_button(icons.redo),
        "504-undo": controls.tool_button(icons.undo),
        "505-program-previous": controls.program_step(icons.previous),
        "506-program-menu": controls.program_menu(),
        "507-program-next": controls.program_step(icons.following),
        "600-track": controls.track(),
        "700-knob": controls.knob(),
        "800-analyser": header.analyser_switch(),
        "801-clip": header.clip_light(),
        "802-slot-menu": header.slot_menu(),
        "803-copy-menu": header.copy_menu(),
        "804-bypass": header.bypass_switch(),
        "805-flat": header.push_button(40, "Flat"),
        "806-stereo-menu": header.stereo_menu(),
        "807-process-menu": header.process_menu(),
        "808-setup": header.push_button(46, "Setup"),
        "809-layout": header.layout_indicator(),
    }


def main(folder):
    os.environ["FONTCONFIG_FILE"] = str(Path(__file__).resolve().with_name("fonts.conf"))
    for name, canvas in images().items():
        canvas.surface.write_to_png(str(Path(folder) / f"{name}.png"))


if __name__ == "__main__":
    main(sys.argv[1])
